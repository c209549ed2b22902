// The device's key-value store for numbers.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tallowby::platform {

class Store {
public:
    virtual ~Store() = default;

    /// Nothing when the key is absent or holds no number. The number itself is unchecked.
    virtual std::optional<double> find(const std::string& key) const = 0;
    virtual void set(const std::string& key, int value) = 0;
    /// Makes the values outlive the game. If the device refuses, what it held before stays whole, and the values
    /// wait for the next flush.
    virtual void flush() = 0;
};

/// The store kept as `name`.json in the folder, which it holds for as long as it lives: a second store on the same
/// folder throws FolderInUse. A file that is not sound, too large or not a regular file is set aside, never
/// overwritten, and the store starts empty; a link there is followed, and what it leads to is saved in its place.
/// No other trouble with the file is thrown: each is one line in the log.
std::unique_ptr<Store> openStore(const std::filesystem::path& folder, const std::string& name, std::ostream& log);

struct MemoryStore final : Store {
    using Values = std::map<std::string, double>;

    std::optional<double> find(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void set(const std::string& key, int value) override { values[key] = value; }
    void flush() override {
        flushed = values;
        ++flushes;
    }

    Values values;
    Values flushed; ///< What a restart would find.
    int flushes = 0;
};

} // namespace tallowby::platform
