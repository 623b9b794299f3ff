// Layer names and masks. Layers are 0..31, each a bit in a mask; names are a
// process-wide table (the game names its layers once at start-up). Layers 0,
// 1, 2, 4 and 5 start as "Default", "TransparentFX", "Ignore Raycast",
// "Water" and "UI".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    static constexpr int LayerCount = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && (static_cast<unsigned>(value) >> layer) & 1u;
    }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Out-of-range layers are refused with a log line; an empty name unnames.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
