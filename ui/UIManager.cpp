/*
 * Connects the interface to a player and runs the item wheel's hold-to-open control. BindPlayer
 * can be called again for another player and runs the hooks anew on the same components.
 */
#include "ui/UIManager.h"

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenButton.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/HudBehaviour.h"

namespace Kestrel::UserInterface {

void UIManager::SetCanvas(engine::Canvas* canvas) { m_Canvas = engine::Handle<engine::Canvas>(canvas); }

void UIManager::Awake() {
    // A canvas set before Awake is kept.
    if (!m_Canvas) SetCanvas(GetComponent<engine::Canvas>());
}

void UIManager::BindPlayer(Kestrel::Player& player) {
    if (engine::Canvas* canvas = m_Canvas.Get(); canvas != nullptr && !canvas->IsActiveAndEnabled()) {
        canvas->GetGameObject().SetActive(true);
        canvas->SetEnabled(true);
    }
    // Fixed at the first bind: components made later never get the hooks.
    if (!m_Collected) {
        m_Collected = true;
        for (HudBehaviour* hud : GetComponentsInChildren<HudBehaviour>(true)) {
            m_HudBehaviours.emplace_back(hud);
        }
    }
    // Stored before the hooks run, because components reach the player through this manager.
    m_Player = engine::Handle<Kestrel::Player>(&player);
    // A component destroyed since the first bind is skipped, not called.
    for (const auto& hud : m_HudBehaviours) {
        if (HudBehaviour* h = hud.Get()) h->OnPlayerBound();
    }
    for (const auto& hud : m_HudBehaviours) {
        if (HudBehaviour* h = hud.Get()) h->OnAllBound();
    }
}

// Either the key or the named on-screen button holds the wheel open. A control that is missing or
// is not a button counts as not held.
bool UIManager::ItemWheelHeld() const {
    if (engine::Input::GetKey(m_Settings.ItemWheelKey)) return true;
    if (m_Settings.ItemWheelControl.empty()) return false;
    const auto* button =
        dynamic_cast<const engine::OnScreenButton*>(engine::Input::System().FindControl(m_Settings.ItemWheelControl));
    return button != nullptr && button->IsHeld();
}

void UIManager::Update() {
    if (engine::Input::GetMouseButtonDown(0)) PointerDown.Send();
    Kestrel::Player* player = m_Player.Get();
    // Refused starts and stops are tried again next frame while the key state lasts.
    if (ItemWheelHeld()) {
        // The view lock changes only when the wheel really starts or stops, so a refused start
        // leaves the view free. Without a player the wheel still opens and closes.
        if (!ItemWheel.Active() && ItemWheel.TryStart() && player != nullptr) player->ViewLocked.Set(true);
    } else if (ItemWheel.Active() && ItemWheel.TryStop() && player != nullptr) {
        player->ViewLocked.Set(false);
    }
}

}  // namespace Kestrel::UserInterface
