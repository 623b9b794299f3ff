// Keeps a marker or label turned toward the view camera while its player is active.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Kestrel {

class LookAtPlayer final : public engine::Behaviour {
public:
    engine::Handle<engine::Image> DistanceImage;
    engine::Handle<engine::Text> DistanceText;
    float TotatDistance = 1.0f;
    engine::Handle<engine::GameObject> player;

protected:
    void LateUpdate() override;
};

}  // namespace Kestrel
