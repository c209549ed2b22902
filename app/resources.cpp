#include "app/resources.hpp"

#include "platform/files.hpp"
#include "platform/package.hpp"

namespace tallowby::app {

std::shared_ptr<const display::Library> loadPackage(const std::string& name) {
    return platform::loadLibrary(platform::resourceDirectory() / (name + ".pack"));
}

shell::Settings settingsWith(const std::optional<std::filesystem::path>& overrides) {
    return shell::loadSettings(platform::resourceDirectory() / "settings.json", overrides);
}

} // namespace tallowby::app
