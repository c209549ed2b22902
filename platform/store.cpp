#include "platform/store.hpp"

#include "platform/files.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

namespace tallowby::platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// Far more than any file of ours has. Writing JSON back recurses once for each level.
constexpr int maxDepth = 32;

/// An empty object when there is no file, and nothing when what it holds is not sound. Throws std::system_error
/// when the file is there but cannot be read.
std::optional<json> readObject(const fs::path& file) {
    std::string bytes;
    try {
        bytes = readFile(file);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            return json::object();
        throw;
    }
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > maxDepth;
        return true;
    };
    json values = json::parse(bytes, watchDepth, /*allow_exceptions=*/false);
    return values.is_object() && !tooDeep ? std::optional(std::move(values)) : std::nullopt;
}

fs::path unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".unreadable-" + std::to_string(number);
        if (std::error_code ignored; !fs::exists(name, ignored))
            return name;
    }
}

class FileStore final : public Store {
public:
    FileStore(fs::path file, std::ostream& log) : file_(std::move(file)), log_(log) {
        try {
            if (auto values = readObject(file_))
                values_ = std::move(*values);
            else
                setAside();
        } catch (const std::system_error& error) {
            // A file that cannot be read now may be sound, so it is neither set aside nor written over.
            mayWrite_ = false;
            log_ << "tallowby: cannot read " << file_.string() << ": " << error.code().message()
                 << "; nothing will be saved\n";
        }
    }

    std::optional<double> find(const std::string& key) const override {
        const auto found = values_.find(key);
        return found != values_.end() && found->is_number() ? std::optional(found->get<double>()) : std::nullopt;
    }

    void set(const std::string& key, int value) override { values_[key] = value; }

    void flush() override {
        if (!mayWrite_)
            return;
        try {
            replaceFile(file_, values_.dump(2) + '\n');
        } catch (const std::system_error& error) {
            log_ << "tallowby: cannot save " << file_.string() << ": " << error.code().message() << '\n';
        }
    }

private:
    void setAside() {
        const fs::path aside = unusedNameBeside(file_);
        std::error_code error;
        fs::rename(file_, aside, error);
        mayWrite_ = !error;
        log_ << "tallowby: cannot read " << file_.string() << "; "
             << (error ? "it is left alone, and nothing will be saved" : "it is kept as " + aside.string()) << '\n';
    }

    fs::path file_;
    std::ostream& log_;
    json values_ = json::object(); ///< Keys that this version does not know are written back as they came.
    bool mayWrite_ = true;
};

} // namespace

std::unique_ptr<Store> openStore(const fs::path& folder, const std::string& name, std::ostream& log) {
    return std::make_unique<FileStore>(folder / (name + ".json"), log);
}

} // namespace tallowby::platform
