/*
 * Compares two AES-CBC implementations, aes::cbc as the reference and aes::cbcPortable, byte by
 * byte. Inputs are fixed patterns from counting, so each run sees the same data. Accepted input is
 * compared directly; for refused input, outcome turns a throw into an empty optional so that both
 * results can be compared as values.
 */
#include "records/AesCbc.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

aes::Bytes counting(std::size_t size, std::uint8_t from) {
    aes::Bytes bytes(size);
    // The cast wraps modulo 256: from 40, index 31 gives 40 + 217 = 257, stored as 1.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(from + i * 7);
    return bytes;
}

// The outcome of one call: its bytes, or nothing when it threw.
std::optional<aes::Bytes> outcome(decltype(&aes::cbc) cipher, bool encrypt, const aes::Bytes& in,
                                  const aes::Bytes& key, const aes::Bytes& iv) {
    // Another kind of exception, such as std::invalid_argument, is not caught here and fails the
    // test.
    try {
        return cipher(encrypt, in.data(), in.size(), key, iv);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// The browser build's cipher must read and write exactly what the native one does.
TEST(AesCbc, PortableCodeGivesThePlatformCiphersBytesForEveryKeySizeAndLength) {
    const aes::Bytes iv = counting(16, 3);
    for (std::size_t keySize : {16u, 24u, 32u}) {
        const aes::Bytes key = counting(keySize, 11);
        // Up to three blocks of 16, so empty, partly filled and exactly full last blocks all
        // occur.
        for (std::size_t length = 0; length <= 48; ++length) {
            const aes::Bytes plain = counting(length, 40);
            const aes::Bytes sealed = aes::cbc(true, plain.data(), plain.size(), key, iv);
            EXPECT_EQ(aes::cbcPortable(true, plain.data(), plain.size(), key, iv), sealed)
                << keySize << " " << length;
            EXPECT_EQ(aes::cbcPortable(false, sealed.data(), sealed.size(), key, iv), plain)
                << keySize << " " << length;
        }
    }
}

TEST(AesCbc, PortableCodeRefusesWhatThePlatformCipherRefuses) {
    const aes::Bytes key = counting(32, 1), iv = counting(16, 2);
    const aes::Bytes plain = counting(21, 5);
    const aes::Bytes sealed = aes::cbc(true, plain.data(), plain.size(), key, iv);
    aes::Bytes badPadding = sealed;
    // The 21 bytes pad to 32, so this is index 15, the end of the first block. CBC carries the
    // flipped bit into the last plaintext byte of the second block, which is padding.
    badPadding[sealed.size() - 17] ^= 0x01;
    aes::Bytes otherKey = key;
    otherKey[0] ^= 0x80;
    struct Case {
        const char* name;
        bool encrypt;
        aes::Bytes input, key, iv;
    } cases[] = {
        {"short IV", true, plain, key, counting(15, 2)},
        {"key of 20 bytes", true, plain, counting(20, 1), iv},
        {"no key", false, sealed, {}, iv},
        {"odd length", false, aes::Bytes(sealed.begin(), sealed.end() - 1), key, iv},
        {"no bytes", false, {}, key, iv},
        {"bad padding", false, badPadding, key, iv},
        {"wrong key", false, sealed, otherKey, iv},
    };
    for (const Case& c : cases) {
        const auto platform = outcome(&aes::cbc, c.encrypt, c.input, c.key, c.iv);
        const auto portable = outcome(&aes::cbcPortable, c.encrypt, c.input, c.key, c.iv);
        EXPECT_EQ(portable, platform) << c.name;
    }
}

}  // namespace
