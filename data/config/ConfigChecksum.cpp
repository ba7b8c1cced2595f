/*
 * Hashes a byte span through OpenSSL's EVP interface and spells the digest out as text, the form
 * in which ConfigBuildID returns it too.
 */
#include "data/config/ConfigChecksum.h"

#include "platform/engine/system/Assert.h"

#include <memory>
#include <openssl/evp.h>

namespace game {

std::string ConfigChecksum(std::span<const uint8_t> bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    // The && chain stops at the first failing step, so a null context is never passed to OpenSSL.
    const bool ok = context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1 &&
                    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1 &&
                    EVP_DigestFinal_ex(context.get(), digest, &digestLength) == 1;
    FPS_ASSERT(ok && digestLength == 16, "the MD5 digest is always available in libcrypto");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(digestLength * 2, '0');
    for (unsigned int i = 0; i < digestLength; ++i) {
        // High nibble first: byte 0xA7 becomes "a7".
        text[2 * i] = digits[digest[i] >> 4];
        text[2 * i + 1] = digits[digest[i] & 0x0F];
    }
    return text;
}

} // namespace game
