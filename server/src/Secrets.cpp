/*
 * Makes random hex strings and hashes, and compares texts, on top of OpenSSL. The hashing and
 * random functions share one hex encoder, and an OpenSSL failure throws instead of giving a weak
 * or empty value.
 */
#include "Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace server {

namespace {

// High four bits first: the byte 0x3f becomes "3f".
std::string hex(const unsigned char* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

}  // namespace

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> buf(bytes);
    if (RAND_bytes(buf.data(), static_cast<int>(buf.size())) != 1)
        throw std::runtime_error("the random generator failed");
    return hex(buf.data(), buf.size());
}

std::string sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return hex(digest, size);
}

std::string secretHash(std::string_view salt, std::string_view secret) {
    // Salt first, then secret, with nothing between. Stored hashes depend on this order.
    std::string salted(salt);
    salted += secret;
    return sha256Hex(salted);
}

bool sameInConstantTime(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same count from both, so the lengths must match first.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
