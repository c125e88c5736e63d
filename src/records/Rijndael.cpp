#include "records/Rijndael.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace {

constexpr int blockSize = 16;

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

void require(bool present, const char* argument) {
    if (!present) throw std::invalid_argument(std::string("missing argument: ") + argument);
}

// The reason OpenSSL gives for its latest failure (e.g. "bad decrypt"), so the
// log says why a file could not be read; the queue is emptied for the next call.
[[noreturn]] void fail(const char* what) {
    std::string message = what;
    if (unsigned long code = ERR_get_error()) {
        if (const char* reason = ERR_reason_error_string(code))
            message += std::string(": ") + reason;
    }
    ERR_clear_error();
    throw std::runtime_error(message);
}

// AES key sizes as the platform's cipher accepts them: 128, 192 or 256 bits.
const EVP_CIPHER* cipherFor(const Rijndael::Bytes& key, const Rijndael::Bytes& iv) {
    if (iv.size() != blockSize)
        throw std::runtime_error("the IV must be 16 bytes, not " + std::to_string(iv.size()));
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw std::runtime_error("the key must be 16, 24 or 32 bytes, not " +
                                     std::to_string(key.size()));
    }
}

// Runs one direction of the cipher over `input`; PKCS#7 padding is added when
// encrypting and checked and removed when decrypting.
Rijndael::Bytes run(bool encrypt, const std::uint8_t* input, std::size_t size,
                    const Rijndael::Bytes& key, const Rijndael::Bytes& iv) {
    const EVP_CIPHER* cipher = cipherFor(key, iv);
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max() - blockSize))
        throw std::runtime_error("the input is too large");
    Context context(EVP_CIPHER_CTX_new());
    if (!context) fail("could not make a cipher context");
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) !=
        1)
        fail("could not set up the cipher");
    Rijndael::Bytes output(size + blockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) !=
        1)
        fail(encrypt ? "encryption failed" : "decryption failed");
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        fail(encrypt ? "encryption failed" : "decryption failed (wrong key, length or padding)");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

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
    require(!plainText.empty(), "plainText");
    require(!Key.empty(), "Key");
    require(!IV.empty(), "IV");
    return run(true, reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size(), Key,
               IV);
}

std::string Rijndael::DecryptStringFromBytes(const Bytes& cipherText, const Bytes& Key,
                                             const Bytes& IV) {
    require(!cipherText.empty(), "cipherText");
    require(!Key.empty(), "Key");
    require(!IV.empty(), "IV");
    Bytes plain = run(false, cipherText.data(), cipherText.size(), Key, IV);
    std::string text(plain.begin(), plain.end());
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

Rijndael::Bytes Rijndael::asciiBytes(std::string_view text) {
    // One '?' per UTF-8 character outside ASCII: its lead byte becomes the '?',
    // its continuation bytes are dropped.
    Bytes bytes;
    bytes.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80)
            bytes.push_back(c);
        else if ((c & 0xC0) != 0x80)
            bytes.push_back('?');
    }
    return bytes;
}
