/*
 * Encrypts and decrypts texts with aes::cbc, taking the key and IV as texts too. Encrypt and
 * Decrypt turn those into bytes with asciiBytes, call the static functions, which throw, and
 * change an exception into a log line and an empty result. An empty result from Encrypt always
 * means failure, because empty text is refused; Decrypt also returns an empty text, without
 * logging, for ciphertext that holds only padding.
 */
#include "records/Rijndael.h"

#include <stdexcept>

#include "records/AesCbc.h"

namespace {

void require(bool present, const char* argument) {
    if (!present) throw std::invalid_argument(std::string("missing argument: ") + argument);
}

}  // namespace

// The IV text is read once, here, so a later change of the setting does not reach this object.
Rijndael::Rijndael(engine::Log& log, const engine::Settings& settings)
    : log_(log), ivText_(settings.text(ivSetting, defaultIvText)) {}

Rijndael::Bytes Rijndael::Encrypt(std::string_view text, std::string_view keyText) const {
    try {
        return EncryptStringToBytes(text, asciiBytes(keyText), asciiBytes(ivText_));
    } catch (const std::exception& e) {
        log_.error(std::string("Error: ") + e.what());
        return {};
    }
}

std::string Rijndael::Decrypt(const Bytes& cipherText, std::string_view keyText) const {
    try {
        return DecryptStringFromBytes(cipherText, asciiBytes(keyText), asciiBytes(ivText_));
    } catch (const std::exception& e) {
        log_.error(std::string("Error: ") + e.what());
        return {};
    }
}

Rijndael::Bytes Rijndael::EncryptStringToBytes(std::string_view plainText, const Bytes& Key,
                                               const Bytes& IV) {
    // These checks run before the size checks in aes::cbc, so an empty key is reported as missing
    // and not as a wrong size.
    require(!plainText.empty(), "plainText");
    require(!Key.empty(), "Key");
    require(!IV.empty(), "IV");
    return aes::cbc(true, reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size(),
                    Key, IV);
}

std::string Rijndael::DecryptStringFromBytes(const Bytes& cipherText, const Bytes& Key,
                                             const Bytes& IV) {
    require(!cipherText.empty(), "cipherText");
    require(!Key.empty(), "Key");
    require(!IV.empty(), "IV");
    Bytes plain = aes::cbc(false, cipherText.data(), cipherText.size(), Key, IV);
    std::string text(plain.begin(), plain.end());
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

Rijndael::Bytes Rijndael::asciiBytes(std::string_view text) {
    // One '?' per UTF-8 character outside ASCII: its lead byte becomes the '?',
    // its continuation bytes are dropped.
    Bytes bytes;
    bytes.reserve(text.size());
    // For the bytes C3 A9 (one character), C3 gives '?' and A9, whose top two bits are 10, is
    // skipped. The result thus has one byte per character, and a 32-character key text gives 32
    // bytes.
    for (unsigned char c : text) {
        if (c < 0x80)
            bytes.push_back(c);
        else if ((c & 0xC0) != 0x80)
            bytes.push_back('?');
    }
    return bytes;
}
