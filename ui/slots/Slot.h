// An interactive slot view: it tracks the pointer's press, hover and the
// slot's selection, tints its graphic to match (cross-fading on the unscaled
// clock, so an inventory opened at time scale 0 still answers), and re-sends
// every pointer and drag event as a message for its container and group.
#pragma once

#include "core/audio/SoundPlayer.h"
#include "core/events/Message.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"
#include "ui/HudBehaviour.h"

namespace engine {
class Graphic;
}

namespace Kestrel::UserInterface {

enum class SlotState { Normal = 0, Highlighted = 1, Pressed = 2 };

class Slot : public HudBehaviour,
             public engine::IPointerEnterHandler,
             public engine::IPointerExitHandler,
             public engine::IPointerDownHandler,
             public engine::IPointerUpHandler,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler {
public:
    struct Transition {
        engine::Color NormalColor{0.5f, 0.5f, 0.5f, 1.0f};
        engine::Color HighlightedColor{0.5f, 0.5f, 0.5f, 1.0f};
        engine::Color PressedColor{0.5f, 0.5f, 0.5f, 1.0f};
        // Seconds of unscaled time.
        float FadeDuration = 0.1f;
    };

    // Sent by the subclass after it redrew itself.
    Message<Slot&> Refresh;
    Message<Slot&, engine::PointerEventData&> PointerDown;
    Message<Slot&, engine::PointerEventData&> PointerUp;
    Message<engine::PointerEventData&, Slot&> BeginDrag;
    Message<engine::PointerEventData&, Slot&> Drag;
    Message<engine::PointerEventData&, Slot&> EndDrag;
    Message<SlotState> StateChanged;

    SlotState State() const { return m_State; }
    bool IsSelected() const { return m_Selected; }
    bool IsPointerInside() const { return m_PointerInside; }
    bool IsPointerPressed() const { return m_PointerPressed; }

    virtual void Select();
    virtual void Deselect();

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // The tinted graphic: by default the slot's own.
    engine::Graphic* GetGraphic() const { return m_Graphic.Get(); }
    void SetGraphic(engine::Graphic* graphic);
    Transition& GetTransition() { return m_Transition; }
    SoundPlayer& PointerDownAudio() { return m_PointerDownAudio; }
    // The tint the slot is fading to.
    engine::Color TargetTint() const { return m_FadeTo; }

protected:
    Slot() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void SetState(SlotState state);
    // Whether a white tint is put back when the slot goes.
    virtual bool ResetsTintOnDestroy() const { return true; }

private:
    void ApplyTint(engine::Color tint, bool instant);

    engine::Handle<engine::Graphic> m_Graphic;
    Transition m_Transition;
    SoundPlayer m_PointerDownAudio;
    SlotState m_State = SlotState::Normal;
    bool m_PointerPressed = false;
    bool m_Selected = false;
    bool m_PointerInside = false;
    engine::Color m_FadeFrom = engine::Color::White();
    engine::Color m_FadeTo = engine::Color::White();
    float m_FadeElapsed = 0.0f;
};

}  // namespace Kestrel::UserInterface
