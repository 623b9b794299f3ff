/*
 * Tests whether a light touches a world point, and packs its settings, world pose and layer into a
 * LightData. Enabling adds the light to the runtime's RenderWorld and disabling takes it out
 * again.
 */
#include "engine/render/Light.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Light::SetSpotAngle(float degrees) { m_SpotAngle = Mathf::Clamp(degrees, 1.0f, 179.0f); }

bool Light::Reaches(Vector3 point) const {
    if (!IsActiveAndEnabled() || m_Intensity <= 0.0f) return false;
    if (m_Type == LightType::Directional) return true;
    const Transform& t = GetTransform();
    const Vector3 offset = point - t.Position();
    const float distance = offset.Magnitude();
    if (distance > m_Range) return false;
    // This close to the light the offset has no dependable direction, so a spot accepts the point
    // without the angle test.
    if (m_Type == LightType::Point || distance < 1e-5f) return true;
    // The stored angle spans the whole cone, so a 30 degree spot reaches points up to 15 degrees
    // off forward.
    return Vector3::Angle(t.Forward(), offset) <= m_SpotAngle * 0.5f;
}

LightData Light::MakeData() const {
    const Transform& t = GetTransform();
    LightData data;
    data.id = InstanceId();
    data.type = m_Type;
    data.position = t.Position();
    data.direction = t.Forward();
    data.color = m_Color;
    data.intensity = m_Intensity;
    data.range = m_Range;
    data.spotAngle = m_SpotAngle;
    data.layer = GetGameObject().Layer();
    return data;
}

void Light::OnEnable() { GetGameObject().GetRuntime().Module<RenderWorld>().Add(*this); }

void Light::OnDisable() { GetGameObject().GetRuntime().Module<RenderWorld>().Remove(*this); }

}  // namespace engine
