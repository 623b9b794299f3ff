// Replays a panel's opening animation every time its object is switched on,
// whatever state the panel was left in.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class PanelTweenReplayer final : public engine::Behaviour {
protected:
    void OnEnable() override;

private:
    bool m_ReportedMissingPanel = false;
};

}  // namespace Kestrel
