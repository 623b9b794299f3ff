// How an interface element tells the UiSystem it changed, so layout and the
// draw lists are brought up to date for what changed alone. Setters mark only
// when a value really differs (to the bit), since content sets the same text,
// fill or tint every frame.
//
// Content: the element's own images and texts (a colour, a text, a sprite).
// Placement: where it and everything below it land, or how they are faded
// and clipped (a rectangle, a turn or scale, a canvas group's alpha).
// Layout: a layout group or fitter at it or above it must run again.
// Structure: what its canvas draws changed (something shown or hidden, added,
// removed or reordered): that canvas's list is made again from scratch.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

class Component;
class GameObject;

namespace UiDirty {
enum : std::uint8_t {
    Content = 1,
    Placement = 2,
    Layout = 4,
    Structure = 8,
};
}  // namespace UiDirty

// Marks `object` in the UiSystem of its runtime; nothing when there is none
// yet (a system made later builds everything afresh).
void MarkUiDirty(GameObject& object, std::uint8_t dirt);
void MarkUiDirty(const Component& component, std::uint8_t dirt);

// Plain values of floats (vectors, colours, rectangles) compared to the bit:
// a NaN set again is no change, and 0 after -0 is one.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Plain values by their bits, the rest (texts, sprites) by equality.
template <typename T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        return SameBits(a, b);
    } else {
        return a == b;
    }
}

// Sets a field that layout reads, marking the element's layout when it differs.
template <typename T>
void SetLayoutValue(const Component& owner, T& field, T value) {
    if (SameValue(field, value)) return;
    field = value;
    MarkUiDirty(owner, UiDirty::Layout);
}

}  // namespace engine
