// A run of raw bytes: key material, salts and cipher text.
#pragma once

#include <cstdint>
#include <vector>

namespace Kestrel {

using Bytes = std::vector<std::uint8_t>;

}  // namespace Kestrel
