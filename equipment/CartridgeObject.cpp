/*
 * Switches the parts of one cartridge through handles looked up on each call, skipping a part that
 * is not there.
 */
#include "equipment/CartridgeObject.h"

namespace Kestrel {

void CartridgeObject::Start() {
    engine::GameObject* newMesh = m_NewCartridgeMesh.Get();
    if (newMesh == nullptr) return;
    // Hides the second mesh, undoing any earlier UseOldMesh(false). The renderer is fetched only
    // when that mesh exists, so a cartridge without one keeps drawing itself.
    newMesh->SetActive(false);
    m_CartridgeRenderer = engine::Handle<engine::Renderer>(GetComponent<engine::Renderer>());
}

void CartridgeObject::SetShown(bool shown) { GetGameObject().SetActive(shown); }

void CartridgeObject::UseOldMesh(bool useOld) {
    if (engine::GameObject* newMesh = m_NewCartridgeMesh.Get()) newMesh->SetActive(!useOld);
    if (engine::Renderer* renderer = m_CartridgeRenderer.Get()) renderer->SetEnabled(useOld);
}

void CartridgeObject::SetBulletVisible(bool visible) {
    if (engine::GameObject* bullet = m_Bullet.Get()) bullet->SetActive(visible);
}

}  // namespace Kestrel
