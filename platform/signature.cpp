/*
 * Makes keys, signs, verifies and hashes with libsodium, passing keys and hashes as hexadecimal
 * text and signatures as raw bytes. Each public function starts the library first, so callers need
 * no set-up of their own. Keys are parsed afresh on each call, and a malformed one throws.
 */
#include "platform/signature.hpp"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace tallowby::platform {

namespace {

static_assert(signatureSize == crypto_sign_BYTES);

using PrivateKey = std::array<unsigned char, crypto_sign_SECRETKEYBYTES>;
using PublicKey = std::array<unsigned char, crypto_sign_PUBLICKEYBYTES>;

void startLibrary() {
    // A repeated start returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

template <std::size_t size>
std::string toHex(const std::array<unsigned char, size>& key) {
    // Two digits for each byte, and one more for the terminating zero that sodium_bin2hex writes.
    std::array<char, 2 * size + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), key.data(), size);
}

template <class Key>
Key fromHex(std::string_view hex, const std::string& kind) {
    Key key{};
    std::size_t length = 0;
    // With no end pointer given, sodium_hex2bin fails on any text left over, so too long a key is
    // caught there and too short a one by its length.
    if (hex.empty() ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), " \t\r\n", &length, nullptr) != 0 ||
        length != key.size())
        throw std::invalid_argument("the " + kind + " key is not " + std::to_string(2 * key.size()) +
                                    " hexadecimal digits");
    return key;
}

} // namespace

KeyPair makeKeyPair() {
    startLibrary();
    PrivateKey privateKey{};
    PublicKey publicKey{};
    crypto_sign_keypair(publicKey.data(), privateKey.data());
    return {toHex(privateKey), toHex(publicKey)};
}

std::string sign(std::string_view message, std::string_view privateKey) {
    startLibrary();
    std::array<unsigned char, signatureSize> signature{};
    crypto_sign_detached(signature.data(), nullptr, bytesOf(message), message.size(),
                         fromHex<PrivateKey>(privateKey, "private").data());
    return {signature.begin(), signature.end()};
}

std::string contentHash(std::string_view bytes) {
    startLibrary();
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), bytesOf(bytes), bytes.size(), nullptr, 0);
    return toHex(hash);
}

bool verify(std::string_view signature, std::string_view message, std::string_view publicKey) {
    startLibrary();
    const auto key = fromHex<PublicKey>(publicKey, "public");
    // The size is compared first, because libsodium reads 64 bytes whatever the view holds.
    return signature.size() == signatureSize &&
           crypto_sign_verify_detached(bytesOf(signature), bytesOf(message), message.size(), key.data()) == 0;
}

} // namespace tallowby::platform
