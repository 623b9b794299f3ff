// The visuals of one cartridge in a gun's model (a revolver's cylinder, a
// shotgun's loading port): shown or hidden as a whole, drawn with its old
// (spent) mesh or a new one, with or without its bullet. The equipment
// correctors drive it as rounds are fired and loaded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Kestrel {

class CartridgeObject final : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> m_Bullet;
    // Optional: a second mesh shown in place of this object's own renderer.
    engine::Handle<engine::GameObject> m_NewCartridgeMesh;

    void SetShown(bool shown);
    // True: the own renderer draws and the new mesh hides; false: the reverse.
    void UseOldMesh(bool useOld);
    void SetBulletVisible(bool visible);

protected:
    void Start() override;

private:
    engine::Handle<engine::Renderer> m_CartridgeRenderer;
};

}  // namespace Kestrel
