/*
 * Finds the packages, settings and key among the resources and readies them for the shell.
 * Overrides are laid on first, so that the addresses and the key they bring go through the same
 * steps as the built-in ones.
 */
#include "app/resources.hpp"

#include "platform/download.hpp"
#include "platform/files.hpp"
#include "platform/package.hpp"

namespace tallowby::app {

namespace {

/// A key is 64 hexadecimal digits; this leaves room for white space around it.
constexpr std::size_t publicKeyFile = 4096;

} // namespace

std::shared_ptr<const display::Library> loadPackage(const std::string& name) {
    return platform::loadLibrary(platform::resourceDirectory() / (name + ".pack"));
}

shell::Settings settingsWith(const std::optional<std::filesystem::path>& overrides) {
    const std::filesystem::path resources = platform::resourceDirectory();
    shell::Settings settings = shell::loadSettings(resources / "settings.json", overrides);
    for (auto& [room, address] : settings.roomAddresses)
        if (address.find("://") == std::string::npos) {
            const std::filesystem::path file = std::filesystem::absolute(resources / address).lexically_normal();
            // With resources in /g, "rooms/a" stays "rooms/a" relative to them and is rewritten,
            // while "../b" becomes /b, whose relative path starts with ".." and is left alone. The
            // relative path is empty when the two have no common root, such as two drives.
            const std::filesystem::path inside =
                file.lexically_relative(std::filesystem::absolute(resources).lexically_normal());
            if (!inside.empty() && *inside.begin() != "..")
                address = platform::fileAddress(file);
        }
    if (const auto ownKey = resources / "public.key"; settings.publicKey.empty() && exists(ownKey))
        settings.publicKey = platform::readFile(ownKey, publicKeyFile);
    return settings;
}

} // namespace tallowby::app
