// A line: a strip through a list of points set by game code (a laser sight,
// a tracer, a path preview), in world space or relative to the object.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class LineRenderer : public Behaviour {
public:
    LineRenderer() = default;

    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    // Growing adds points at the origin.
    void SetPositionCount(int count);
    const std::vector<Vector3>& Positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }
    // Out-of-range indexes are logged and ignored / read as the origin.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    bool UsesWorldSpace() const { return m_WorldSpace; }
    void SetUseWorldSpace(bool worldSpace) { m_WorldSpace = worldSpace; }
    bool IsLoop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    // Widths and colours run from the first point (start) to the last (end).
    void SetWidths(float start, float end) { m_StartWidth = start; m_EndWidth = end; }
    void SetColors(Color start, Color end) { m_StartColor = start; m_EndColor = end; }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    PolylineDraw MakeDraw() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector3> m_Positions;
    bool m_WorldSpace = true;
    bool m_Loop = false;
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
    std::shared_ptr<Material> m_Material;
};

}  // namespace engine
