// OpenSSL's AES block functions are deprecated in favour of EVP, but they are the part of
// the library that compiles on its own, without the provider machinery EVP needs.
#define OPENSSL_SUPPRESS_DEPRECATED 1

#include <openssl/aes.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "records/AesCbc.h"

namespace aes {

namespace {

// The block functions take bare pointers and cannot tell how long the key or IV is, so both are
// checked before a byte of them is read. The 16-byte IV then also fits the chain buffer exactly.
void checkSizes(const Bytes& key, const Bytes& iv) {
    if (iv.size() != blockSize)
        throw std::runtime_error("the IV must be 16 bytes, not " + std::to_string(iv.size()));
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw std::runtime_error("the key must be 16, 24 or 32 bytes, not " +
                                 std::to_string(key.size()));
}

// Shared by the length check and the padding check, so both failures read the same.
const char* const kBadCipherText = "decryption failed (wrong key, length or padding)";

}  // namespace

Bytes cbcPortable(bool encrypt, const std::uint8_t* input, std::size_t size, const Bytes& key,
                  const Bytes& iv) {
    checkSizes(key, iv);
    const int bits = static_cast<int>(key.size() * 8);
    AES_KEY schedule;
    // The two directions need different key schedules: AES_decrypt works only with one made by
    // AES_set_decrypt_key.
    const int scheduled = encrypt ? AES_set_encrypt_key(key.data(), bits, &schedule)
                                  : AES_set_decrypt_key(key.data(), bits, &schedule);
    if (scheduled != 0) throw std::runtime_error("could not set up the cipher");

    std::uint8_t chain[blockSize];
    // The first block has no ciphertext before it, so the IV takes that place.
    std::copy(iv.begin(), iv.end(), chain);
    if (encrypt) {
        // PKCS#7: 1 to 16 bytes, each holding the count, so a whole block when none is missing.
        const std::size_t padding = blockSize - size % blockSize;
        Bytes output(input, input + size);
        // For 20 input bytes, 20 % 16 = 4 leaves a padding of 12 and 32 bytes to encrypt in place.
        output.insert(output.end(), padding, static_cast<std::uint8_t>(padding));
        for (std::size_t at = 0; at < output.size(); at += blockSize) {
            for (std::size_t i = 0; i < blockSize; ++i) output[at + i] ^= chain[i];
            AES_encrypt(&output[at], &output[at], &schedule);
            // The ciphertext just made is mixed into the next plain block.
            std::copy_n(&output[at], blockSize, chain);
        }
        return output;
    }
    // Even an empty message encrypts to one block of padding, so no valid ciphertext is empty.
    // This also guarantees that output.back() below has a byte to read.
    if (size == 0 || size % blockSize != 0) throw std::runtime_error(kBadCipherText);
    Bytes output(size);
    for (std::size_t at = 0; at < size; at += blockSize) {
        AES_decrypt(input + at, &output[at], &schedule);
        for (std::size_t i = 0; i < blockSize; ++i) output[at + i] ^= chain[i];
        // The chain is taken from the input because output now holds plain text.
        std::copy_n(input + at, blockSize, chain);
    }
    const std::uint8_t padding = output.back();
    // The range test must come first: a last byte of 200 in a 16-byte output would make all_of
    // start before the beginning of the buffer.
    const bool padded = padding >= 1 && padding <= blockSize &&
                        std::all_of(output.end() - padding, output.end(),
                                    [padding](std::uint8_t b) { return b == padding; });
    if (!padded) throw std::runtime_error(kBadCipherText);
    output.resize(size - padding);
    return output;
}

#ifdef TRIPEAKS_PORTABLE_AES
Bytes cbc(bool encrypt, const std::uint8_t* input, std::size_t size, const Bytes& key,
          const Bytes& iv) {
    return cbcPortable(encrypt, input, size, key, iv);
}
#endif

}  // namespace aes
