// What a container is for, as a bit set. Item operations name the containers
// they want by a mask; a container answers when all of its own flags are in
// the mask, so a container without flags answers every mask.
#pragma once

#include <cstdint>

namespace Kestrel {

enum class ItemContainerFlags : std::uint32_t {
    None = 0,
    Storage = 1,
    Equipment = 2,
    Hotbar = 4,
    External = 8,
    AmmoPouch = 16,
};

constexpr ItemContainerFlags operator|(ItemContainerFlags a, ItemContainerFlags b) {
    return static_cast<ItemContainerFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr ItemContainerFlags operator&(ItemContainerFlags a, ItemContainerFlags b) {
    return static_cast<ItemContainerFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

// Whether a container with `flags` answers `mask`.
constexpr bool MatchesFlags(ItemContainerFlags flags, ItemContainerFlags mask) { return (flags & mask) == flags; }

}  // namespace Kestrel
