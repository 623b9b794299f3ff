// Which parts of a CharacterController touched something during its last
// move: Below (ground), Sides (walls) and Above (ceilings), as bit flags.
#pragma once

#include <cstdint>

namespace engine {

enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
// True when `flags` holds every bit of `bits`.
constexpr bool HasFlags(CollisionFlags flags, CollisionFlags bits) { return (flags & bits) == bits; }

}  // namespace engine
