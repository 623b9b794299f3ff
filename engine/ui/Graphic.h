// Something an interface element draws: the shared part of images and texts.
// Its colour is what content sets; the tint is what a control's colour
// transition sets, and the two multiply. A raycast target catches pointers.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    RectTransform* GetRectTransform() const;

protected:
    Graphic() = default;
    void Awake() override;

private:
    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    bool m_RaycastTarget = true;
};

}  // namespace engine
