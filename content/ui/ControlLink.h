// Small content pieces for the on-screen controls: a link that runs an
// operation when a named control (found by name once the scene has started)
// is clicked, and the pressed look of a control's face (darker and smaller
// while a finger holds it).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Graphic;
class OnScreenButton;
}  // namespace engine

namespace Kestrel::Content {

class ControlLink final : public engine::Behaviour {
public:
    ControlLink(std::string control, std::function<void()> operation)
        : m_Control(std::move(control)), m_Operation(std::move(operation)) {}

    bool IsLinked() const { return m_Linked; }

protected:
    void Start() override;

private:
    std::string m_Control;
    std::function<void()> m_Operation;
    bool m_Linked = false;
};

class PressedLook final : public engine::Behaviour {
public:
    explicit PressedLook(engine::Graphic& face);

    static constexpr float PressedScale = 0.9f;

protected:
    void LateUpdate() override;

private:
    engine::Handle<engine::Graphic> m_Face;
    bool m_Pressed = false;
};

ControlLink& AddControlLink(engine::GameObject& object, std::string control, std::function<void()> operation);
// On the control's own object.
PressedLook& AddPressedLook(engine::GameObject& control, engine::Graphic& face);

}  // namespace Kestrel::Content
