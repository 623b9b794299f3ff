// Base64 in the standard alphabet with padding, on one line, through OpenSSL.
// Decoding is strict: anything but whole, padded groups of the alphabet is
// refused, so a damaged file is noticed here rather than decrypted as noise.
#pragma once

#include <string>
#include <string_view>

#include "progress/Bytes.h"
#include "progress/Outcome.h"

namespace Kestrel {

class Base64 {
public:
    static std::string Encode(const Bytes& bytes);
    static Outcome<Bytes> Decode(std::string_view text);
};

}  // namespace Kestrel
