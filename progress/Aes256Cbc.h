// AES with a 256-bit key in CBC mode with PKCS#7 padding, through OpenSSL's EVP.
#pragma once

#include <cstddef>

#include "progress/Bytes.h"
#include "progress/Outcome.h"

namespace Kestrel {

class Aes256Cbc {
public:
    static constexpr std::size_t KeyLength = 32;
    static constexpr std::size_t BlockLength = 16;

    static Outcome<Bytes> Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
    // Fails on a key or vector of the wrong length, a cipher text that is not
    // whole blocks, and bad padding.
    static Outcome<Bytes> Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);
};

}  // namespace Kestrel
