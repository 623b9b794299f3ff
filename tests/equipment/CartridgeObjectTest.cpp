/*
 * Checks how a cartridge swaps between its own renderer and a replacement mesh, and how it hides
 * itself or its bullet. The fixture builds one cartridge with two child objects but links only the
 * bullet, so each test decides whether the replacement mesh is known. Tests run one frame first to
 * let the component start, then call its methods and read the active and enabled flags directly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "equipment/CartridgeObject.h"

namespace Kestrel {
namespace {

class CartridgeTest : public ::testing::Test {
protected:
    // The body can create objects because the runtime member is already constructed by then.
    CartridgeTest() {
        engine::GameObject& object = engine::GameObject::Create("Cartridge");
        renderer = &object.AddComponent<engine::MeshRenderer>();
        cartridge = &object.AddComponent<CartridgeObject>();
        bullet = &engine::GameObject::Create("Bullet", &object.GetTransform());
        newMesh = &engine::GameObject::Create("NewMesh", &object.GetTransform());
        // The new mesh is deliberately not linked here: one test links it, another relies on the
        // handle being empty.
        cartridge->m_Bullet = engine::Handle<engine::GameObject>(bullet);
    }

    engine::Runtime runtime;
    engine::MeshRenderer* renderer = nullptr;
    CartridgeObject* cartridge = nullptr;
    engine::GameObject* bullet = nullptr;
    engine::GameObject* newMesh = nullptr;
};

TEST_F(CartridgeTest, SwapsBetweenItsOwnMeshAndTheNewOne) {
    // Linked before the first frame, because hiding the mesh is part of the component's start.
    cartridge->m_NewCartridgeMesh = engine::Handle<engine::GameObject>(newMesh);
    runtime.Frame(1.0f / 60.0f);
    EXPECT_FALSE(newMesh->ActiveSelf()) << "hidden at start";
    EXPECT_TRUE(renderer->IsEnabled());

    cartridge->UseOldMesh(false);
    EXPECT_TRUE(newMesh->ActiveSelf());
    EXPECT_FALSE(renderer->IsEnabled());

    cartridge->UseOldMesh(true);
    EXPECT_FALSE(newMesh->ActiveSelf());
    EXPECT_TRUE(renderer->IsEnabled());
}

TEST_F(CartridgeTest, WithoutANewMeshItsOwnRendererIsLeftAlone) {
    runtime.Frame(1.0f / 60.0f);
    // Asks for the new mesh although none is linked. Turning the own renderer off here would leave
    // nothing visible.
    cartridge->UseOldMesh(false);
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_TRUE(newMesh->ActiveSelf()) << "not its new mesh, so untouched";
}

TEST_F(CartridgeTest, ShowsAndHidesItselfAndItsBullet) {
    runtime.Frame(1.0f / 60.0f);
    cartridge->SetBulletVisible(false);
    EXPECT_FALSE(bullet->ActiveSelf());
    cartridge->SetBulletVisible(true);
    EXPECT_TRUE(bullet->ActiveSelf());

    cartridge->SetShown(false);
    EXPECT_FALSE(cartridge->GetGameObject().ActiveSelf());
    cartridge->SetShown(true);
    EXPECT_TRUE(cartridge->GetGameObject().ActiveSelf());

    // An empty handle must be accepted, since a cartridge may have no bullet of its own.
    cartridge->m_Bullet.Reset();
    cartridge->SetBulletVisible(false);  // no bullet: nothing to do, nothing to break
    EXPECT_TRUE(cartridge->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Kestrel
