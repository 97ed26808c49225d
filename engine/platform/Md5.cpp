/*
 * Hashes text with OpenSSL's one-call digest function and spells the 16 bytes as hexadecimal; a
 * failed digest gives 32 zeros.
 */
#include "engine/platform/Md5.h"

#include "engine/core/Assert.h"

#include <openssl/evp.h>

namespace engine {

std::string Md5Hex(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const int ok = EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    ENGINE_ASSERT(ok == 1 && length == 16 && "OpenSSL's default provider must offer MD5");
    if (ok != 1 || length != 16)
        return std::string(32, '0');

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(32, '0');
    for (unsigned int i = 0; i < 16; ++i) {
        // The high half of each byte comes first: 0x3c becomes '3', then 'c'.
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return hex;
}

} // namespace engine
