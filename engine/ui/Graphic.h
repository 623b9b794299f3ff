// Something an interface element draws: the shared part of images and texts.
// Its colour is what content sets; the tint is what a control's colour
// transition sets, and the two multiply. A raycast target catches pointers.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UiDirty.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { SetContent(m_Color, color); }
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { SetContent(m_Tint, tint); }
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    RectTransform* GetRectTransform() const;

protected:
    Graphic() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sets a field of what is drawn, marking the element when it differs.
    template <typename T>
    void SetContent(T& field, std::type_identity_t<T> value) {
        if (SameValue(field, value)) return;
        field = std::move(value);
        MarkUiDirty(*this, UiDirty::Content);
    }

private:
    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    bool m_RaycastTarget = true;
};

}  // namespace engine
