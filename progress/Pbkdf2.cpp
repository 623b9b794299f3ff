#include "progress/Pbkdf2.h"

#include <openssl/evp.h>

namespace Kestrel {

Bytes Pbkdf2::DeriveHmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length) {
    // PKCS5_PBKDF2_HMAC runs OpenSSL's PBKDF2 without the lower-bound checks of
    // its provider, which would refuse the store's 8-byte salt.
    Bytes derived(length);
    const int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                     static_cast<int>(salt.size()), iterations, EVP_sha1(),
                                     static_cast<int>(length), derived.data());
    if (ok != 1) return {};
    return derived;
}

}  // namespace Kestrel
