/*
 * Runs one routine per activation: it switches on the objects of all four hint lists, waits, and
 * deactivates its own object, so enabling that object again starts a new round.
 */
#include "ui/tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"

namespace Kestrel::UserInterface {

void TutorialManager::SetObjectsActive(const Hints& objects, bool active) {
    for (const auto& object : objects) {
        // Empty handles in a list are skipped.
        if (engine::GameObject* o = object.Get()) o->SetActive(active);
    }
}

void TutorialManager::OnEnable() { StartRoutine(HintRoutine()); }

engine::Routine TutorialManager::HintRoutine() {
    for (const Hints* hints :
         {&m_Settings.AimTutorial, &m_Settings.ShootTutorial, &m_Settings.ReloadTutorial, &m_Settings.DragTutorial}) {
        SetObjectsActive(*hints, true);
    }
    co_await engine::WaitForSeconds{HintSeconds};
    GetGameObject().SetActive(false);
}

}  // namespace Kestrel::UserInterface
