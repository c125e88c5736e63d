#pragma once
// The cipher of "/save1.json": AES in CBC mode with PKCS#7 padding, keyed by the
// ASCII bytes of a key text (32 characters give AES-256) and a fixed IV text of 16
// characters. Nothing but the ciphertext is stored, so files written with one pair
// of texts are readable only with the same pair. Neither text is ever logged.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/Settings.h"

class Rijndael {
  public:
    using Bytes = std::vector<std::uint8_t>;

    /// Name of the setting that holds the IV text, and its value when unset.
    static constexpr const char* ivSetting = "JSON_ENCRYPTED_IV";
    static constexpr const char* defaultIvText = "4071839265517402";

    /// Failures go to `log` (kept by reference); the IV text comes from `settings`.
    Rijndael(engine::Log& log, const engine::Settings& settings);

    /// The ciphertext of `text` under `keyText`; no bytes (and an "Error: ..." log
    /// line) when encryption fails, e.g. for an empty text or a key of the wrong size.
    Bytes Encrypt(std::string_view text, std::string_view keyText) const;
    /// The plain text of `cipherText` under `keyText`, without a leading byte-order
    /// mark; the empty text (and an "Error: ..." log line) when it cannot be decrypted.
    std::string Decrypt(const Bytes& cipherText, std::string_view keyText) const;

    /// Encrypts the UTF-8 bytes of `plainText`. Throws std::invalid_argument naming the
    /// empty argument, std::runtime_error when the key or IV size is wrong or the
    /// cipher fails.
    static Bytes EncryptStringToBytes(std::string_view plainText, const Bytes& Key,
                                      const Bytes& IV);
    /// Decrypts and strips the padding. Throws as EncryptStringToBytes, and
    /// std::runtime_error for a wrong length or bad padding.
    static std::string DecryptStringFromBytes(const Bytes& cipherText, const Bytes& Key,
                                              const Bytes& IV);

    /// The ASCII bytes of a text: every non-ASCII character becomes '?'.
    static Bytes asciiBytes(std::string_view text);

  private:
    engine::Log& log_;
    std::string ivText_;
};
