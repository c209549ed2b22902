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
/// Far more than the progress of every room needs.
constexpr std::size_t largestFile = 1 << 20;

/// An empty object when there is no file, and nothing when it is refused or what it holds is not sound, with the
/// reason in `why`. Throws std::system_error when the file is there but cannot be read.
std::optional<json> readObject(const fs::path& file, std::string& why) {
    std::string bytes;
    try {
        bytes = readFile(file, largestFile);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            return json::object();
        if (error.code() != FileRefusal::NotRegular && error.code() != FileRefusal::TooLarge)
            throw;
        why = error.code().message();
        return std::nullopt;
    }
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > maxDepth;
        return true;
    };
    json values = json::parse(bytes, watchDepth, /*allow_exceptions=*/false);
    if (values.is_object() && !tooDeep)
        return values;
    why = "not a progress file";
    return std::nullopt;
}

fs::path unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".unreadable-" + std::to_string(number);
        if (std::error_code ignored; fs::symlink_status(name, ignored).type() == fs::file_type::not_found)
            return name;
    }
}

/// The file that a link leads to, so that a save goes where the values came from and the link stays.
fs::path followed(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error))
        return file;
    fs::path target = fs::canonical(file, error);
    return error ? file : target;
}

class FileStore final : public Store {
public:
    FileStore(const fs::path& folder, fs::path name, std::ostream& log)
        : lock_(folder), name_(std::move(name)), file_(followed(name_)), log_(log) {
        removeDrafts(file_);
        try {
            std::string why;
            if (auto values = readObject(file_, why))
                values_ = std::move(*values);
            else
                setAside(why);
        } catch (const std::system_error& error) {
            // A file that cannot be read now may be sound, so it is neither set aside nor written over.
            mayWrite_ = false;
            log_ << "tallowby: cannot read the progress in " << file_.string() << ": " << error.code().message()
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
            refusal_.clear();
        } catch (const std::system_error& error) {
            // Said once for each cause, since every completion saves.
            if (error.code() != refusal_)
                log_ << "tallowby: cannot save the progress in " << file_.string() << ": " << error.code().message()
                     << "; play goes on, and each save tries again\n";
            refusal_ = error.code();
        }
    }

private:
    /// Only the name in the folder is moved, never what a link leads to.
    void setAside(const std::string& why) {
        const fs::path aside = unusedNameBeside(name_);
        std::error_code error;
        fs::rename(name_, aside, error);
        mayWrite_ = !error;
        log_ << "tallowby: cannot read the progress in " << name_.string() << " (" << why << "); "
             << (error ? "it is left alone, and nothing will be saved"
                       : "it is kept as " + aside.string() + ", and the game starts afresh")
             << '\n';
        if (!error)
            file_ = name_;
    }

    FolderLock lock_;
    fs::path name_; ///< The progress file's place in the folder.
    fs::path file_; ///< Where the values are read and saved: the same, or what the link there leads to.
    std::ostream& log_;
    json values_ = json::object(); ///< Keys that this version does not know are written back as they came.
    bool mayWrite_ = true;
    std::error_code refusal_; ///< Of the last save, if it failed.
};

} // namespace

std::unique_ptr<Store> openStore(const fs::path& folder, const std::string& name, std::ostream& log) {
    return std::make_unique<FileStore>(folder, folder / (name + ".json"), log);
}

} // namespace tallowby::platform
