/*
 * Reads a JSON value under strict checks and turns whatever does not fit into a
 * display::ContentError that names its place. Each step down makes a child entry that points into
 * the same JSON and adds a slash and a key or index to the place, so the second hit of the first
 * view is found at room.json/views/0/hits/1. The typed readers, such as number(), check the value
 * before they convert it.
 */
#include "fetched/entry.hpp"

#include "display/library.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tallowby::fetched {

namespace {

constexpr std::size_t maxListLength = 30;
constexpr std::size_t maxNameLength = 64;
constexpr std::string_view nameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

} // namespace

void Entry::require(bool holds, const std::string& complaint) const {
    if (!holds)
        throw display::ContentError(place_ + ": " + complaint);
}

void Entry::allowOnly(std::initializer_list<std::string_view> keys) const {
    require(value_->is_object(), "must be an object");
    for (const auto& member : value_->items())
        require(std::ranges::count(keys, member.key()) > 0, "unknown key " + member.key());
}

std::optional<Entry> Entry::find(const char* key) const {
    // On a value that is not an object, contains() is false, so the key just counts as missing.
    return value_->contains(key) ? std::optional(Entry(value_->at(key), place_ + "/" + key)) : std::nullopt;
}

Entry Entry::operator[](const char* key) const {
    require(value_->contains(key), std::string("lacks the key ") + key);
    return {value_->at(key), place_ + "/" + key};
}

std::vector<Entry> Entry::list(const char* key) const {
    std::vector<Entry> entries;
    if (const auto list = find(key)) {
        list->require(list->value_->is_array() && list->value_->size() <= maxListLength,
                      "must be a list of at most " + std::to_string(maxListLength));
        for (const nlohmann::json& value : *list->value_)
            entries.emplace_back(value, list->place_ + "/" + std::to_string(entries.size()));
    }
    return entries;
}

std::string Entry::name() const {
    // A value of another type becomes empty text, which the next check refuses.
    std::string text = value_->is_string() ? value_->get<std::string>() : "";
    require(!text.empty() && text.size() <= maxNameLength && text.find_first_not_of(nameCharacters) == text.npos,
            "must be a name of letters, digits and underscores");
    return text;
}

int Entry::number(int least, int most) const {
    // Compared as a double, so that a whole number too large for an int is refused before it is
    // converted.
    require(value_->is_number_integer() && value_->get<double>() >= least && value_->get<double>() <= most,
            "must be a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return value_->get<int>();
}

bool Entry::isTrue() const {
    require(value_->is_boolean(), "must be true or false");
    return value_->get<bool>();
}

} // namespace tallowby::fetched
