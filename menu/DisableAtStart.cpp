/*
 * Deactivates each listed object that its handle still resolves to, skipping empty handles.
 */
#include "menu/DisableAtStart.h"

namespace Kestrel {

void DisableAtStart::Start() {
    for (const engine::Handle<engine::GameObject>& object : m_Objects) {
        if (engine::GameObject* target = object.Get()) target->SetActive(false);
    }
}

}  // namespace Kestrel
