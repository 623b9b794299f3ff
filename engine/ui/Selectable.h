// A control a pointer can press: interactable or not (by itself and by every
// canvas group above it), and tinting its target graphic by state. The tint
// cross-fades on the unscaled clock, so a pause menu at time scale 0 still
// answers a press.
//
// States, first match wins: disabled (not interactable), pressed (down and the
// pointer over it), highlighted (the pointer over it), selected (the last
// control pressed), normal.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color selected{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    // Seconds of unscaled time; 0 switches at once.
    float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above.
    bool IsInteractable() const;

    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    // The graphic tinted; by default the first graphic on this object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState State() const { return m_State; }
    bool IsPointerInside() const { return m_PointerInside; }
    bool IsPointerDown() const { return m_PointerDown; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Re-reads the state and starts a fade when it changed.
    void RefreshState(bool instant = false);

private:
    SelectionState Evaluate() const;
    Color TargetColor(SelectionState state) const;

    bool m_Interactable = true;
    ColorBlock m_Colors;
    Handle<Graphic> m_Target;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    SelectionState m_State = SelectionState::Normal;
    Color m_FadeFrom = Color::White();
    Color m_FadeTo = Color::White();
    float m_FadeElapsed = 0.0f;
};

}  // namespace engine
