/*
 * Places, tints and toggles the four arm images, skipping arms that are not assigned. The distance
 * is kept in m_Settings, where the crosshair manager reads it back to compute its next step.
 */
#include "ui/crosshair/DynamicCrosshair.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kestrel::UserInterface {

template <typename Visit>
void DynamicCrosshair::ForEachArm(Visit&& visit) const {
    for (const auto* arm : {&m_Settings.Left, &m_Settings.Right, &m_Settings.Down, &m_Settings.Up}) {
        if (engine::Image* image = arm->Get()) visit(*image);
    }
}

// Puts the arms at the configured distance, so picture and stored value agree from the start.
void DynamicCrosshair::Awake() { SetDistance(m_Settings.Distance); }

// A distance of 32 puts the left arm at (-32, 0) and the upper one at (0, 32). The value is stored
// even when arms are missing.
void DynamicCrosshair::SetDistance(float d) {
    const struct {
        const engine::Handle<engine::Image>* arm;
        engine::Vector2 at;
    } arms[] = {{&m_Settings.Left, {-d, 0.0f}},
                {&m_Settings.Right, {d, 0.0f}},
                {&m_Settings.Down, {0.0f, -d}},
                {&m_Settings.Up, {0.0f, d}}};
    for (const auto& arm : arms) {
        if (engine::Image* image = arm.arm->Get()) {
            if (engine::RectTransform* rect = image->GetRectTransform()) rect->SetAnchoredPosition(arm.at);
        }
    }
    m_Settings.Distance = d;
}

void DynamicCrosshair::SetActive(bool active) {
    ForEachArm([active](engine::Image& arm) { arm.SetEnabled(active); });
}

// One enabled arm is enough; with no arms assigned the answer is false.
bool DynamicCrosshair::IsShown() const {
    bool shown = false;
    ForEachArm([&shown](engine::Image& arm) { shown = shown || arm.IsEnabled(); });
    return shown;
}

void DynamicCrosshair::SetColor(engine::Color color) {
    ForEachArm([color](engine::Image& arm) { arm.SetColor(color); });
}

}  // namespace Kestrel::UserInterface
