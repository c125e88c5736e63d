#pragma once
// Player ids and secrets: random bytes from OpenSSL, kept on the server only as a salted
// SHA-256 hash and compared in constant time.

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// `bytes` random bytes from OpenSSL's generator, as lower-case hex (2 * bytes digits).
/// Throws when the generator fails.
std::string randomHex(std::size_t bytes);
/// SHA-256 of `text`, as lower-case hex.
std::string sha256Hex(std::string_view text);
/// SHA-256 of salt and secret, as lower-case hex.
std::string secretHash(std::string_view salt, std::string_view secret);
/// Whether two texts are equal, in a time that does not depend on where they differ.
bool sameInConstantTime(std::string_view a, std::string_view b);

}  // namespace server
