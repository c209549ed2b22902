// One value in a room's description. It knows its own place there, so that a complaint can name it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace tallowby::fetched {

/// Whatever is not as asked for throws display::ContentError. The JSON must outlive its entries.
class Entry {
public:
    Entry(const nlohmann::json& value, std::string place) : value_(&value), place_(std::move(place)) {}

    /// Refuses any other key, since a misspelt one would silently leave a rule out.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    Entry operator[](const char* key) const;
    std::optional<Entry> find(const char* key) const;
    /// Empty if the key is missing.
    std::vector<Entry> list(const char* key) const;

    /// Letters, digits and underscores.
    std::string name() const;
    int number(int least, int most) const;
    bool isTrue() const;

    void require(bool holds, const std::string& complaint) const;

private:
    const nlohmann::json* value_;
    std::string place_;
};

} // namespace tallowby::fetched
