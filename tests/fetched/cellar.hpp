// The room in tests/fetched/cellar, as the files of its package, and a game that fetches it.
#pragma once

#include "platform/package.hpp"
#include "platform/signature.hpp"
#include "tools/drive/driver.hpp"

#include <nlohmann/json.hpp>

namespace tallowby::test {

inline constexpr int cellarRoom = 17;

platform::ArchiveFiles cellarFiles();
/// The cellar with the value at a JSON pointer in one of its files replaced or added.
platform::ArchiveFiles cellarWith(const std::string& file, const std::string& pointer, const nlohmann::json& value);

/// The cellar with `copies` more symbols of the class noteLook, which has a link in the last of them. Each holds
/// one clip of `layers` layers.
platform::ArchiveFiles crowdedCellar(int copies, int layers);

const platform::KeyPair& testKeys();
std::string signedPackage(const platform::ArchiveFiles& files);

/// A game in which the player has just chosen the cellar's room, to be fetched from this address. The public key is
/// that of testKeys() unless given.
std::unique_ptr<drive::Driver> chooseRoomAt(const std::string& address,
                                            fetched::Delivery delivery = fetched::Delivery::Awaited,
                                            const std::optional<std::string>& publicKey = std::nullopt);

} // namespace tallowby::test
