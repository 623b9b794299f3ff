// The backend without a device: nothing to poll, and the cursor state it is
// given is remembered (there is no window to show it).
#pragma once

#include "engine/input/InputBackend.h"
#include "engine/input/InputSystem.h"

namespace engine {

class InputBackendHeadless final : public InputBackend {
public:
    std::string_view Name() const override { return "headless"; }
    void Poll(InputSystem&) override {}
    void ApplyCursor(CursorLockMode lock, bool visible) override {
        m_Lock = lock;
        m_Visible = visible;
    }
    CursorLockMode AppliedLock() const { return m_Lock; }
    bool AppliedVisible() const { return m_Visible; }

private:
    CursorLockMode m_Lock = CursorLockMode::None;
    bool m_Visible = true;
};

}  // namespace engine
