// What a child tells the layout group that places it: the size it prefers
// (below 0: its own current size) and whether the group should leave it alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiDirty.h"

namespace engine {

class LayoutElement final : public Behaviour {
public:
    LayoutElement() = default;

    float PreferredWidth() const { return m_PreferredWidth; }
    void SetPreferredWidth(float width) { SetLayoutValue(*this, m_PreferredWidth, width); }
    float PreferredHeight() const { return m_PreferredHeight; }
    void SetPreferredHeight(float height) { SetLayoutValue(*this, m_PreferredHeight, height); }
    bool IgnoresLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetLayoutValue(*this, m_IgnoreLayout, ignore); }

protected:
    void OnEnable() override { MarkUiDirty(*this, UiDirty::Layout); }
    void OnDisable() override { MarkUiDirty(*this, UiDirty::Layout); }

private:
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    bool m_IgnoreLayout = false;
};

}  // namespace engine
