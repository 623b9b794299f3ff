/*
 * Translates between layer names, layer indices and bit masks through a single table. Lookups scan
 * that table on each call, so a name set with SetLayerName is seen by the next NameToLayer or
 * GetMask, while masks computed earlier keep their bits.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The one table of layer names, shared by every runtime of the process.
struct LayerNames {
    std::array<std::string, LayerMask::LayerCount> names;

    static LayerNames& Instance() {
        static LayerNames table = [] {
            LayerNames t;
            t.names[0] = "Default";
            t.names[1] = "TransparentFX";
            t.names[2] = "Ignore Raycast";
            t.names[4] = "Water";
            t.names[5] = "UI";
            return t;
        }();
        return table;
    }
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings; without this test an empty name would match the first of
    // them, layer 3 at the start.
    if (name.empty()) return -1;
    const auto& names = LayerNames::Instance().names;
    for (int layer = 0; layer < LayerCount; ++layer) {
        // If two layers share a name, the lower index wins.
        if (names[layer] == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return LayerNames::Instance().names[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unknown names add no bit: "Default" and "Water" give 1 | 16 = 17 with the initial names.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Warning("LayerMask: layer {} is outside 0..31; name '{}' not set", layer, name);
        return;
    }
    LayerNames::Instance().names[layer] = std::move(name);
}

}  // namespace engine
