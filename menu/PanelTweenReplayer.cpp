/*
 * Sets the PanelTween on the same object to closed and then toggles it.
 */
#include "menu/PanelTweenReplayer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "menu/PanelTween.h"

namespace Kestrel {

void PanelTweenReplayer::OnEnable() {
    PanelTween* panel = GetComponent<PanelTween>();
    if (panel == nullptr) {
        if (!m_ReportedMissingPanel) engine::Log::Error("{}: there is no panel tween to replay", Name());
        m_ReportedMissingPanel = true;
        SetEnabled(false);
        return;
    }
    // PlayOpenClose flips the state, so a panel left open would play its closing animation here.
    if (panel->IsOpen()) panel->SetOpen(false);
    panel->PlayOpenClose();
}

}  // namespace Kestrel
