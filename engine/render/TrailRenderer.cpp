/*
 * Samples the object's position into timed points and turns the live ones into a polyline.
 * Enabling registers the trail with RenderWorld and disabling removes it. MakeDraw measures ages
 * against the time stored by the latest Step.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void TrailRenderer::Step(double now) {
    m_Now = now;
    // Expiry comes before the emitting check, so a trail that has stopped emitting still fades.
    std::erase_if(m_Points, [&](const Point& p) { return now - p.birthTime >= m_Time; });
    if (!m_Emitting) return;
    const Vector3 here = GetTransform().Position();
    if (m_Points.empty() || Vector3::Distance(m_Points.back().position, here) >= m_MinVertexDistance) {
        m_Points.push_back({here, now});
    }
}

PolylineDraw TrailRenderer::MakeDraw() const {
    PolylineDraw draw;
    draw.id = InstanceId();
    draw.material = m_Material;
    draw.layer = GetGameObject().Layer();
    for (const Point& p : m_Points) {
        // Age 0 is the newest point: the start of the widths and colours.
        const float age = m_Time > 0.0f ? Mathf::Clamp01(static_cast<float>((m_Now - p.birthTime) / m_Time)) : 1.0f;
        // With a lifetime of 5, a point 2.5 seconds old has age 0.5 and gets the midpoint width
        // and colour.
        draw.points.push_back({p.position, Mathf::Lerp(m_StartWidth, m_EndWidth, age),
                               Color::Lerp(m_StartColor, m_EndColor, age)});
    }
    return draw;
}

void TrailRenderer::OnEnable() { GetGameObject().GetRuntime().Module<RenderWorld>().Add(*this); }

void TrailRenderer::OnDisable() { GetGameObject().GetRuntime().Module<RenderWorld>().Remove(*this); }

}  // namespace engine
