// Holds the renderer a customised character would wear its look on. Kept for
// scenes that carry it; nothing reads it yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Kestrel {

class PlayerCustomizer final : public engine::Component {
public:
    engine::Handle<engine::SkinnedMeshRenderer> itemRenderer;

    engine::SkinnedMeshRenderer* ItemRenderer() const { return itemRenderer.Get(); }
};

}  // namespace Kestrel
