// PBKDF2 with HMAC-SHA1 (RFC 2898) through OpenSSL: the key stretching that
// turns the store's password and salt into its AES key and vector.
#pragma once

#include <string_view>

#include "progress/Bytes.h"

namespace Kestrel {

class Pbkdf2 {
public:
    // `length` bytes of the derived stream; empty when OpenSSL refuses.
    static Bytes DeriveHmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length);
};

}  // namespace Kestrel
