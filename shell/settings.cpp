/*
 * Reads the default settings, lays any overrides over them and turns the merged JSON into a
 * `Settings`. Shapes are checked while merging, so the conversions afterwards can read the values
 * straight into their fields.
 */
#include "shell/settings.hpp"

#include "platform/files.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tallowby::shell {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// Far more than every key with long addresses needs.
constexpr std::size_t largestFile = 1 << 20;

// Being marked as never returning, it lets the handlers in `readObject` end without a value.
[[noreturn]] void refuse(const fs::path& file, const std::string& complaint) {
    throw SettingsError(file.string() + ": " + complaint);
}

json readObject(const fs::path& file) {
    try {
        json settings = json::parse(platform::readFile(file, largestFile));
        // The `SettingsError` thrown here is neither a `system_error` nor a JSON exception, so it
        // passes both handlers below unchanged.
        if (!settings.is_object())
            refuse(file, "the settings must be a JSON object");
        return settings;
    } catch (const std::system_error& error) {
        refuse(file, error.code().message());
    } catch (const json::exception& error) {
        refuse(file, error.what());
    }
}

bool isListOfTexts(const json& value, std::size_t length) {
    return value.is_array() && value.size() == length &&
           std::all_of(value.begin(), value.end(), [](const json& entry) { return entry.is_string(); });
}

/// The defaults are the schema: an override must have the shape of the value that it replaces.
void applyOverrides(json& settings, const json& overrides, const fs::path& file, const std::string& prefix = "") {
    for (const auto& [name, value] : overrides.items()) {
        const std::string key = prefix + name;
        // This must come before `settings[name]`, which would add a null entry for an unknown key.
        if (!settings.contains(name))
            refuse(file, "unknown key " + key);
        json& setting = settings[name];
        if (setting.is_object() && !value.is_object())
            refuse(file, key + " must be an object");
        if (setting.is_string() && !value.is_string())
            refuse(file, key + " must be a text");
        if (setting.is_array() && !isListOfTexts(value, setting.size()))
            refuse(file, key + " must be a list of " + std::to_string(setting.size()) + " texts");

        // Objects merge key by key, while texts and lists are replaced whole. Overriding {"ads":
        // {"provider": "sample"}} recurses with the prefix "ads." and leaves the ad unit IDs at
        // their defaults.
        if (setting.is_object())
            applyOverrides(setting, value, file, key + ".");
        else
            setting = value;
    }
}

AdSettings adsFrom(const json& ads, const fs::path& file) {
    const std::string provider = ads.at("provider");
    // With all other names refused here, whatever is not "sample" below can only be "none".
    if (provider != "none" && provider != "sample")
        refuse(file, R"(ads.provider must be "none" or "sample")");
    return {.provider = provider == "sample" ? AdProvider::Sample : AdProvider::None,
            .bannerID = ads.at("bannerID"),
            .fullID = ads.at("fullID"),
            .videoID = ads.at("videoID")};
}

LinkSettings linksFrom(const json& links) {
    return {.storeListing = links.at("storeListing"),
            .developerPage = links.at("developerPage"),
            .storeSearch = links.at("storeSearch"),
            .socialPage = links.at("socialPage"),
            .otherGames = links.at("otherGames"),
            .walkthroughs = links.at("walkthroughs")};
}

} // namespace

Settings loadSettings(const fs::path& defaults, const std::optional<fs::path>& overrides) {
    json values = readObject(defaults);
    if (overrides)
        applyOverrides(values, readObject(*overrides), *overrides);

    const json& fetchedRooms = values.at("fetchedRooms");
    // The merged values no longer tell which file they came from, so a bad provider is blamed on
    // the overrides whenever there are any.
    Settings settings{.ads = adsFrom(values.at("ads"), overrides.value_or(defaults)),
                      .links = linksFrom(values.at("links")),
                      .publicKey = fetchedRooms.at("publicKey")};
    // JSON keys are texts, so "18" becomes room 18. As unknown keys are refused, overrides can
    // change a room's address but not add a room.
    for (const auto& [room, address] : fetchedRooms.at("addresses").items())
        settings.roomAddresses[std::stoi(room)] = address;
    return settings;
}

} // namespace tallowby::shell
