// A light: directional (sun, shining along the object's forward), point
// (from the object's position out to its range) or spot (a cone of
// SpotAngle degrees along forward, out to its range).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Light : public Behaviour {
public:
    Light() = default;
    explicit Light(LightType type) : m_Type(type) {}

    LightType Type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    // Not below zero.
    void SetIntensity(float intensity) { m_Intensity = intensity < 0.0f ? 0.0f : intensity; }
    float Range() const { return m_Range; }
    void SetRange(float range) { m_Range = range < 0.0f ? 0.0f : range; }
    // Full cone angle in degrees, kept within 1..179.
    float SpotAngle() const { return m_SpotAngle; }
    void SetSpotAngle(float degrees);

    // Whether a world point receives this light at all (ignores occluders).
    bool Reaches(Vector3 point) const;

    LightData MakeData() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType m_Type = LightType::Point;
    Color m_Color = Color::White();
    float m_Intensity = 1.0f;
    float m_Range = 10.0f;
    float m_SpotAngle = 30.0f;
};

}  // namespace engine
