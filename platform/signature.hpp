// Ed25519 signatures, and hashes of content. Keys are written in hexadecimal, and white space around them is
// ignored.
#pragma once

#include <string>
#include <string_view>

namespace tallowby::platform {

inline constexpr std::size_t signatureSize = 64;

struct KeyPair {
    std::string privateKey;
    std::string publicKey;
};

KeyPair makeKeyPair();

// Both throw std::invalid_argument for a text that is not a key of the right kind.
std::string sign(std::string_view message, std::string_view privateKey);
bool verify(std::string_view signature, std::string_view message, std::string_view publicKey);

/// A short hash of the bytes, in hexadecimal, that tells contents apart but proves nothing.
std::string contentHash(std::string_view bytes);

} // namespace tallowby::platform
