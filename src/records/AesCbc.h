#pragma once
// AES in CBC mode with PKCS#7 padding, one whole message at a time. Two builds of it: the
// platform's cipher (OpenSSL's EVP) natively, and OpenSSL's portable AES block code where the
// whole library cannot come along (the browser build, which defines TRIPEAKS_PORTABLE_AES);
// both give the same bytes and refuse the same inputs.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace aes {

using Bytes = std::vector<std::uint8_t>;

/// Encrypts (padding added) or decrypts (padding checked and removed) `size` bytes at
/// `input`. Throws std::runtime_error when the IV is not 16 bytes, the key not 16, 24 or 32,
/// or a ciphertext's length or padding is wrong (the message says which).
Bytes cbc(bool encrypt, const std::uint8_t* input, std::size_t size, const Bytes& key,
          const Bytes& iv);

/// The same as cbc, from OpenSSL's portable AES block functions with the chaining and
/// padding done here; cbc itself where the platform's cipher is not built.
Bytes cbcPortable(bool encrypt, const std::uint8_t* input, std::size_t size, const Bytes& key,
                  const Bytes& iv);

/// Bytes in one block of the cipher.
inline constexpr std::size_t blockSize = 16;

}  // namespace aes
