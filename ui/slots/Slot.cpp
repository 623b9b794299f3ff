/*
 * Turns pointer events and selection into a SlotState and a target tint. The pointer handlers
 * update their flags, then call SetState, which picks the colour, hands it to ApplyTint and sends
 * StateChanged. Update carries the fade on frame by frame. Press and release send their own
 * message last, so its listeners already see the new state; drag events are passed on without
 * touching it.
 */
#include "ui/slots/Slot.h"

#include "core/lists/SelectionMethod.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Kestrel::UserInterface {

void Slot::SetGraphic(engine::Graphic* graphic) { m_Graphic = engine::Handle<engine::Graphic>(graphic); }

void Slot::Awake() { engine::RequireRectTransform(*this); }

void Slot::OnEnable() {
    // A graphic set before enabling is kept; the slot's own is only the fallback.
    if (!m_Graphic) SetGraphic(GetComponent<engine::Graphic>());
    ApplyTint(m_Transition.NormalColor, true);
}

void Slot::OnDisable() { ApplyTint(engine::Color::White(), true); }

void Slot::OnDestroy() {
    if (ResetsTintOnDestroy()) ApplyTint(engine::Color::White(), true);
}

// Each fade starts from the tint on screen, so a change in mid-fade continues without a jump. An
// instant change also moves the start to the target.
void Slot::ApplyTint(engine::Color tint, bool instant) {
    engine::Graphic* graphic = m_Graphic.Get();
    m_FadeFrom = graphic == nullptr ? tint : graphic->Tint();
    m_FadeTo = tint;
    m_FadeElapsed = 0.0f;
    if (graphic != nullptr && (instant || m_Transition.FadeDuration <= 0.0f)) {
        graphic->SetTint(tint);
        m_FadeFrom = tint;
    }
}

void Slot::Update() {
    engine::Graphic* graphic = m_Graphic.Get();
    if (graphic == nullptr || graphic->Tint() == m_FadeTo) return;
    m_FadeElapsed += engine::Time::UnscaledDeltaTime();
    // With a duration of 0.1 and 0.025 seconds elapsed, t is 0.25; a duration of 0 or less goes
    // straight to 1 and avoids the division.
    const float t = m_Transition.FadeDuration <= 0.0f ? 1.0f : m_FadeElapsed / m_Transition.FadeDuration;
    graphic->SetTint(engine::Color::Lerp(m_FadeFrom, m_FadeTo, t));
}

void Slot::SetState(SlotState state) {
    m_State = state;
    engine::Color tint = m_Transition.NormalColor;
    if (state == SlotState::Pressed) tint = m_Transition.PressedColor;
    if (state == SlotState::Highlighted) tint = m_Transition.HighlightedColor;
    // Tested last so that selection wins over the pressed colour; m_State still records the press.
    if (m_Selected) tint = m_Transition.HighlightedColor;
    ApplyTint(tint, false);
    StateChanged.Send(state);
}

void Slot::OnPointerDown(engine::PointerEventData& data) {
    // The engine routes fingers and the primary mouse button only, so every press here is primary.
    m_PointerPressed = true;
    SetState(SlotState::Pressed);
    m_PointerDownAudio.Play2D(SelectionMethod::RandomExcludeLast, 1.0f);
    PointerDown.Send(*this, data);
}

void Slot::OnPointerUp(engine::PointerEventData& data) {
    m_PointerPressed = false;
    const engine::GameObject* under = data.current.Get();
    // The object under the pointer may be a child of the slot, so the search goes up through its
    // parents.
    const bool overThis = under != nullptr && under->GetComponentInParent<Slot>() == this;
    SetState(overThis ? SlotState::Highlighted : SlotState::Normal);
    PointerUp.Send(*this, data);
}

void Slot::OnPointerEnter(engine::PointerEventData& /*data*/) {
    m_PointerInside = true;
    SetState(m_PointerPressed ? SlotState::Pressed : SlotState::Highlighted);
}

void Slot::OnPointerExit(engine::PointerEventData& /*data*/) {
    m_PointerInside = false;
    // A held press keeps the slot Pressed outside its bounds until the release.
    SetState(m_PointerPressed ? SlotState::Pressed : SlotState::Normal);
}

void Slot::OnBeginDrag(engine::PointerEventData& data) { BeginDrag.Send(data, *this); }
void Slot::OnDrag(engine::PointerEventData& data) { Drag.Send(data, *this); }
void Slot::OnEndDrag(engine::PointerEventData& data) { EndDrag.Send(data, *this); }

void Slot::Select() {
    m_Selected = true;
    // The state is unchanged; setting it again picks the tint anew with the selection flag on.
    SetState(m_State);
}

void Slot::Deselect() {
    m_Selected = false;
    SetState(m_PointerInside ? SlotState::Highlighted : SlotState::Normal);
}

}  // namespace Kestrel::UserInterface
