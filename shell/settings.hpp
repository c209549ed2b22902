// What whoever ships the game may change without building it. content/settings.json holds every key.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallowby::shell {

enum class AdProvider { None, Sample };

struct AdSettings {
    AdProvider provider = AdProvider::None;
    // The ad units of the banner, the interstitial and the rewarded video.
    std::string bannerID;
    std::string fullID;
    std::string videoID;
};

struct LinkSettings {
    std::string storeListing;
    std::string developerPage;
    std::string storeSearch;
    std::string socialPage;
    std::vector<std::string> otherGames;   ///< In the order of the more-games panel.
    std::vector<std::string> walkthroughs; ///< One for each room, room 1 first.
};

struct Settings {
    AdSettings ads;
    LinkSettings links;
    std::map<int, std::string> roomAddresses; ///< The addresses of the fetched rooms, by room number.
    std::string publicKey;                    ///< Of the key pair that signs the fetched rooms.
};

/// Its message names the file and, where there is one to blame, the key.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The overrides may give any of the defaults' keys, each in the same shape. Each file must be a regular file, or a
/// link to one, of at most 1 MiB. Throws SettingsError.
Settings loadSettings(const std::filesystem::path& defaults, const std::optional<std::filesystem::path>& overrides);

} // namespace tallowby::shell
