// The files that come with the game.
#pragma once

#include "shell/services.hpp"
#include "shell/settings.hpp"

namespace tallowby::app {

/// The game's own shell::ContentLoader.
std::shared_ptr<const display::Library> loadPackage(const std::string& name);
/// The built-in settings, with those of a file laid over them. A fetched room's address without a scheme becomes
/// that of a file among the resources; one that would lead out of them stays as it is, and is refused when it is
/// fetched. An empty public key becomes the one that came with them. Throws shell::SettingsError.
shell::Settings settingsWith(const std::optional<std::filesystem::path>& overrides);

} // namespace tallowby::app
