// A screen shake broadcast: where it comes from, how far it reaches, how
// strong it is at its centre and what kind it is.
#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Kestrel {

// Settings store the number.
enum class ShakeType : std::int32_t { Explosion = 0 };

class ShakeEventData {
public:
    ShakeEventData(engine::Vector3 position, float radius, float scale, Kestrel::ShakeType shakeType)
        : m_Position(position), m_Radius(radius), m_Scale(scale), m_ShakeType(shakeType) {}

    // World position.
    engine::Vector3 Position() const { return m_Position; }
    float Radius() const { return m_Radius; }
    float Scale() const { return m_Scale; }
    Kestrel::ShakeType ShakeType() const { return m_ShakeType; }

private:
    engine::Vector3 m_Position;
    float m_Radius;
    float m_Scale;
    Kestrel::ShakeType m_ShakeType;
};

}  // namespace Kestrel
