// Sizes its own rectangle to the preferred size of the layout group on the
// same object, along the axes asked for: the content of a scroll view grows
// with its rows. Fitters run children first, before any group is arranged.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiDirty.h"

namespace engine {

class ContentSizeFitter final : public Behaviour {
public:
    enum class Fit { Unconstrained, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(Fit horizontal, Fit vertical) : m_Horizontal(horizontal), m_Vertical(vertical) {}

    Fit HorizontalFit() const { return m_Horizontal; }
    void SetHorizontalFit(Fit fit) { SetLayoutValue(*this, m_Horizontal, fit); }
    Fit VerticalFit() const { return m_Vertical; }
    void SetVerticalFit(Fit fit) { SetLayoutValue(*this, m_Vertical, fit); }

    // Called by the UiSystem's layout pass.
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override { MarkUiDirty(*this, UiDirty::Layout); }
    void OnDisable() override { MarkUiDirty(*this, UiDirty::Layout); }

private:
    Fit m_Horizontal = Fit::Unconstrained;
    Fit m_Vertical = Fit::Unconstrained;
    bool m_Warned = false;
};

}  // namespace engine
