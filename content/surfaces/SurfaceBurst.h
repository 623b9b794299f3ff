// The small puff a surface throws up where it is stepped on or hit: a
// template of one particle system that fires a single burst along the
// object's forward axis (the hit normal, as the surface manager places it)
// and waits to be played again by its pooled effect.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Template.h"

namespace Kestrel::Content {

struct SurfaceBurstSettings {
    engine::Color Color = engine::Color::Gray();
    int Count = 6;
    // Seconds each bit stays in the air.
    float Lifetime = 0.4f;
    // Metres per second, along the hit normal within the cone.
    float Speed = 1.5f;
    float Size = 0.05f;
    // Degrees either side of the normal.
    float ConeAngle = 35.0f;
};

engine::TemplateRef SurfaceBurst(std::string name, const SurfaceBurstSettings& settings);

}  // namespace Kestrel::Content
