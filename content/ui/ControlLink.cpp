/*
 * Ties on-screen controls to scene content. ControlLink finds its control by name in Start and
 * runs the stored operation on each click, while PressedLook polls the button on its own object
 * and restyles it when the held state changes.
 */
#include "content/ui/ControlLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenButton.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace Kestrel::Content {
namespace {

constexpr engine::Color kPressedTint{0.6f, 0.6f, 0.6f, 1.0f};

}  // namespace

void ControlLink::Start() {
    // A control of another type gives null as well, so it is reported like a missing one and the
    // link stays unlinked.
    auto* button = dynamic_cast<engine::OnScreenButton*>(engine::Input::System().FindControl(m_Control));
    if (button == nullptr) {
        engine::Log::Warning("Control link on '{}': no on-screen button '{}' in the scene", GetGameObject().Name(),
                             m_Control);
        return;
    }
    // The listener points at the member instead of copying it, so it must not outlive this link,
    // which is passed as its owner.
    const std::function<void()>* operation = &m_Operation;
    button->Clicked().AddListener(*this, [operation] { (*operation)(); });
    m_Linked = true;
}

PressedLook::PressedLook(engine::Graphic& face) : m_Face(&face) {}

void PressedLook::LateUpdate() {
    // Without a button here, the state simply counts as released.
    const auto* button = GetComponent<engine::OnScreenButton>();
    const bool pressed = button != nullptr && button->IsHeld();
    // Tint and scale are written only on a change, not every frame.
    if (pressed == m_Pressed) return;
    m_Pressed = pressed;
    if (engine::Graphic* face = m_Face.Get()) face->SetTint(pressed ? kPressedTint : engine::Color::White());
    const float scale = pressed ? PressedScale : 1.0f;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

ControlLink& AddControlLink(engine::GameObject& object, std::string control, std::function<void()> operation) {
    return object.AddComponent<ControlLink>(std::move(control), std::move(operation));
}

PressedLook& AddPressedLook(engine::GameObject& control, engine::Graphic& face) {
    return control.AddComponent<PressedLook>(face);
}

}  // namespace Kestrel::Content
