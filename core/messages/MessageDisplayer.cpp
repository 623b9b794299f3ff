/*
 * Creates message rows and runs one fade routine for each complete row. PushMessage builds the
 * row, fills in its label and group, and hands the group to FadeRow, which waits, lowers the alpha
 * and destroys the row. Rows share no fade state, so each one runs on its own clock.
 */
#include "core/messages/MessageDisplayer.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Kestrel {

namespace {
// Below this squared length a colour counts as "not given".
constexpr float kZeroColorSquared = 1e-10f;

// Alpha counts too: opaque black sums to 1 and is kept as a given colour.
bool IsZero(engine::Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < kZeroColorSquared; }

// Works byte by byte; the unsigned char parameter keeps negative char values out of toupper, where
// they are undefined.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
}  // namespace

engine::GameObject* MessageDisplayer::PushMessage(const std::string& text, engine::Color color, float height) {
    if (!m_Settings.MessageTemplate) {
        // Logged once per displayer, however many messages are pushed.
        if (!m_WarnedNoTemplate) engine::Log::Error("MessageDisplayer on '{}': no message template", Name());
        m_WarnedNoTemplate = true;
        return nullptr;
    }
    if (IsZero(color)) color = m_Settings.BaseMessageColor;

    engine::Transform* parent = RowParent();
    // At the parent's own pose, so the row keeps the layout the template gives it.
    engine::GameObject& row =
        engine::Instantiate(*m_Settings.MessageTemplate, parent->Position(), parent->Rotation(), parent);
    row.SetActive(true);
    row.GetTransform().SetSiblingIndex(parent->ChildCount() - 1);

    auto* label = row.GetComponentInChildren<engine::Text>(true);
    auto* group = row.GetComponent<engine::CanvasGroup>();
    if (label == nullptr || group == nullptr) return &row;

    label->SetText(UpperCase(text));
    label->SetColor(color.WithAlpha(1.0f));
    if (auto* layout = label->GetComponent<engine::LayoutElement>()) layout->SetPreferredHeight(height);
    group->SetAlpha(color.a);
    StartRoutine(FadeRow(engine::Handle<engine::CanvasGroup>(group)));
    return &row;
}

engine::Transform* MessageDisplayer::RowParent() {
    if (engine::Transform* parent = m_Settings.MessageParent.Get()) return parent;
    return &GetTransform();
}

// Holds a handle because the row may be destroyed during a wait; the routine then ends without
// touching it. With the default settings a row of alpha 1 waits 3 seconds, then loses 0.3 per
// second and is gone after about 3.3 more.
engine::Routine MessageDisplayer::FadeRow(engine::Handle<engine::CanvasGroup> group) {
    co_await engine::WaitForSeconds{m_Settings.FadeDelay};
    while (group && group->Alpha() > std::numeric_limits<float>::denorm_min()) {
        const float step = m_Settings.FadeSpeed * engine::Time::DeltaTime();
        group->SetAlpha(engine::Mathf::MoveTowards(group->Alpha(), 0.0f, step));
        co_await engine::NextFrame{};
    }
    if (engine::CanvasGroup* live = group.Get()) engine::Destroy(live->GetGameObject());
}

}  // namespace Kestrel
