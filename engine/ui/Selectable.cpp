/*
 * Turns pointer flags, interactability and the current selection into one state, and that state
 * into a tint on the target graphic. Pointer handlers and setters only change a flag or field and
 * call RefreshState, which evaluates the state and sets up the fade. Update then advances the fade
 * each frame, and also refreshes the state itself to catch changes that no handler reports.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    // Instant, because the state is probably unchanged and a plain refresh would return early,
    // leaving the old colours on the graphic.
    RefreshState(true);
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* target = m_Target.Get()) return target;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_Target = graphic;
    RefreshState(true);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_PointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_PointerInside = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_PointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not gated by interactability as the press is, so a control disabled while held still lets
    // go.
    m_PointerDown = false;
    RefreshState();
}

void Selectable::Awake() { RequireRectTransform(*this); }

void Selectable::OnEnable() { RefreshState(true); }

void Selectable::OnDisable() {
    // Forgets the pointer, so a control disabled while held does not come back pressed when
    // enabled again.
    m_PointerInside = false;
    m_PointerDown = false;
    m_State = SelectionState::Normal;
    if (Graphic* target = TargetGraphic()) target->SetTint(Color::White());
}

void Selectable::Update() {
    // Group changes (a panel switched off) arrive without an event.
    RefreshState();
    Graphic* target = TargetGraphic();
    if (!target) return;
    const float duration = m_Colors.fadeDuration;
    m_FadeElapsed += Time::UnscaledDeltaTime();
    // A zero duration counts as finished and avoids the division; with 0.1 seconds, 0.025 elapsed
    // gives 0.25 of the way.
    const float t = duration > 0.0f ? m_FadeElapsed / duration : 1.0f;
    target->SetTint(Color::Lerp(m_FadeFrom, m_FadeTo, t));
}

SelectionState Selectable::Evaluate() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The press is kept while the pointer is outside, so sliding off drops the pressed look and
    // sliding back restores it.
    if (m_PointerDown && m_PointerInside) return SelectionState::Pressed;
    if (m_PointerInside) return SelectionState::Highlighted;
    const UiSystem* ui = GetGameObject().GetRuntime().FindModule<UiSystem>();
    if (ui && ui->SelectedObject() == &GetGameObject()) return SelectionState::Selected;
    return SelectionState::Normal;
}

Color Selectable::TargetColor(SelectionState state) const {
    Color color = m_Colors.normal;
    switch (state) {
        case SelectionState::Normal: color = m_Colors.normal; break;
        case SelectionState::Highlighted: color = m_Colors.highlighted; break;
        case SelectionState::Pressed: color = m_Colors.pressed; break;
        case SelectionState::Selected: color = m_Colors.selected; break;
        case SelectionState::Disabled: color = m_Colors.disabled; break;
    }
    return color * m_Colors.colorMultiplier;
}

void Selectable::RefreshState(bool instant) {
    const SelectionState state = Evaluate();
    Graphic* target = TargetGraphic();
    if (instant) {
        m_State = state;
        m_FadeTo = TargetColor(state);
        // Both ends equal, so later updates keep this colour whatever the elapsed time.
        m_FadeFrom = m_FadeTo;
        m_FadeElapsed = 0.0f;
        if (target) target->SetTint(m_FadeTo);
        return;
    }
    // Update calls this every frame; without the early return the elapsed time would restart each
    // time and no fade would progress.
    if (state == m_State) return;
    m_State = state;
    // From wherever the tint is now, so a fade cut short turns back smoothly.
    m_FadeFrom = target ? target->Tint() : m_FadeTo;
    m_FadeTo = TargetColor(state);
    m_FadeElapsed = 0.0f;
    // Shows the colour now, without waiting for the next Update.
    if (target && m_Colors.fadeDuration <= 0.0f) target->SetTint(m_FadeTo);
}

}  // namespace engine
