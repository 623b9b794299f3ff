// The scene's short-message list (inventory full, item picked up): each
// pushed message is a new row built from the message template under the
// message parent, shown after the existing rows, held for a while and then
// faded out and removed.
//
// The template is a recipe (the engine copies no live objects): a row with
// a Text in its tree and a CanvasGroup on its root. A row without either
// shows as built and never fades.
#pragma once

#include <string>

#include "core/entity/Singleton.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace Kestrel {

class MessageDisplayer : public Singleton<MessageDisplayer> {
public:
    struct Settings {
        engine::TemplateRef MessageTemplate;
        // Where the rows live (a layout group); the displayer's own object when unset.
        engine::Handle<engine::Transform> MessageParent;
        engine::Color BaseMessageColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
        float FadeDelay = 3.0f;
        float FadeSpeed = 0.3f;
    };

    MessageDisplayer() = default;
    explicit MessageDisplayer(Settings settings) : m_Settings(std::move(settings)) {}

    // Shows `text` in upper case in `color` (alpha 1; the colour's alpha goes
    // to the row's group). An all-zero colour means the base colour. Returns
    // the new row, or null without a template.
    engine::GameObject* PushMessage(const std::string& text, engine::Color color, float height);

    Settings& GetSettings() { return m_Settings; }

private:
    engine::Routine FadeRow(engine::Handle<engine::CanvasGroup> group);
    engine::Transform* RowParent();

    Settings m_Settings;
    bool m_WarnedNoTemplate = false;
};

}  // namespace Kestrel
