/*
 * Encrypts or decrypts one whole message through OpenSSL's EVP interface. cbc picks the cipher
 * from the key and IV sizes, then runs EVP's init, update and final steps in that order on a
 * context made for the call, so no cipher state outlives it. A step that fails goes through fail,
 * which throws std::runtime_error with OpenSSL's reason added when the error queue holds one.
 */
#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "records/AesCbc.h"

namespace aes {

namespace {

struct ContextFree {
    // Frees the context on the paths that leave by exception as well.
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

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
const EVP_CIPHER* cipherFor(const Bytes& key, const Bytes& iv) {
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

}  // namespace

Bytes cbc(bool encrypt, const std::uint8_t* input, std::size_t size, const Bytes& key,
          const Bytes& iv) {
    const EVP_CIPHER* cipher = cipherFor(key, iv);
    // EVP counts bytes in int and the output can be a block longer than the input, so the limit is
    // 2147483647 - 16 = 2147483631 bytes.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max() - blockSize))
        throw std::runtime_error("the input is too large");
    Context context(EVP_CIPHER_CTX_new());
    if (!context) fail("could not make a cipher context");
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) !=
        1)
        fail("could not set up the cipher");
    // Padding adds 1 to 16 bytes: 20 bytes of plain text become 32, and 32 become 48.
    Bytes output(size + blockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) !=
        1)
        fail(encrypt ? "encryption failed" : "decryption failed");
    int last = 0;
    // For 20 bytes of plain text the update writes 16 and this step appends the last 16. When
    // decrypting, the padding is checked here.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        fail(encrypt ? "encryption failed" : "decryption failed (wrong key, length or padding)");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace aes
