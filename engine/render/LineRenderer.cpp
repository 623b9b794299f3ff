/*
 * Keeps the editable points of a line and turns them into a PolylineDraw of world-space points,
 * with width and colour blended along it. RenderWorld holds the component only between OnEnable
 * and OnDisable.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { m_Positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer on '{}': position {} out of range (it has {})", Name(), index, PositionCount());
        return;
    }
    m_Positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3::Zero();
    return m_Positions[static_cast<std::size_t>(index)];
}

PolylineDraw LineRenderer::MakeDraw() const {
    PolylineDraw draw;
    draw.id = InstanceId();
    draw.material = m_Material;
    draw.loop = m_Loop;
    draw.layer = GetGameObject().Layer();
    const Transform& t = GetTransform();
    // At least 1, so a lone point gives 0 / 1 and takes the start width and colour instead of
    // dividing by zero. With five points last is 4, and index 1 lies at 0.25.
    const std::size_t last = m_Positions.size() > 1 ? m_Positions.size() - 1 : 1;
    for (std::size_t i = 0; i < m_Positions.size(); ++i) {
        // The blend goes by index, not by distance, so unevenly spaced points still get equal
        // steps of width and colour.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const Vector3 p = m_WorldSpace ? m_Positions[i] : t.TransformPoint(m_Positions[i]);
        draw.points.push_back({p, Mathf::Lerp(m_StartWidth, m_EndWidth, along), Color::Lerp(m_StartColor, m_EndColor, along)});
    }
    return draw;
}

void LineRenderer::OnEnable() { GetGameObject().GetRuntime().Module<RenderWorld>().Add(*this); }

void LineRenderer::OnDisable() { GetGameObject().GetRuntime().Module<RenderWorld>().Remove(*this); }

}  // namespace engine
