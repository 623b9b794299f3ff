// A trail: the path the object has moved along, as points that each live for
// Time seconds of game clock. While emitting, a point is added whenever the
// object has moved MinVertexDistance from the last one; with emitting off
// no points are added and the trail shrinks away.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class TrailRenderer : public Behaviour {
public:
    struct Point {
        Vector3 position;  // world space
        double birthTime = 0.0;
    };

    TrailRenderer() = default;

    bool IsEmitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    // Seconds each point lives.
    float Time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds < 0.0f ? 0.0f : seconds; }
    float MinVertexDistance() const { return m_MinVertexDistance; }
    void SetMinVertexDistance(float distance) { m_MinVertexDistance = distance; }
    // Widths and colours run from the newest point (start) to the oldest (end).
    void SetWidths(float start, float end) { m_StartWidth = start; m_EndWidth = end; }
    void SetColors(Color start, Color end) { m_StartColor = start; m_EndColor = end; }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    // Oldest first.
    const std::vector<Point>& Points() const { return m_Points; }
    int PositionCount() const { return static_cast<int>(m_Points.size()); }
    void Clear() { m_Points.clear(); }

    // Adds and expires points as of game time `now` (RenderWorld calls this once a frame).
    void Step(double now);
    PolylineDraw MakeDraw() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Point> m_Points;
    bool m_Emitting = true;
    float m_Time = 5.0f;
    float m_MinVertexDistance = 0.1f;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 0.0f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
    std::shared_ptr<Material> m_Material;
    double m_Now = 0.0;
};

}  // namespace engine
