/*
 * Checks when a renderer uses a shared material and when it gets its own copy. Renderers start out
 * on one common material; asking for the non-shared material swaps in an instance, while the
 * shared accessor hands back whatever is currently assigned. The tests compare pointers to tell
 * copies from originals, and property values to show which renderers an edit reaches.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    MeshRenderer& MakeZombie(const char* name) {
        auto& renderer = GameObject::Create(name).AddComponent<MeshRenderer>(CreatePrimitiveMesh(PrimitiveType::Capsule));
        renderer.SetSharedMaterial(skin);
        return renderer;
    }

    Runtime runtime;
    // The lambda runs at once for each new fixture, so edits to the skin in one test cannot reach
    // another.
    std::shared_ptr<Material> skin = [] {
        auto m = std::make_shared<Material>("ZombieSkin");
        m->SetColor(Color::Green());
        m->SetFloat("_Dissolve", 0.0f);
        return m;
    }();
};

TEST_F(MaterialTest, AnInstanceCopyLeavesTheSharedMaterialUnchanged) {
    MeshRenderer& dying = MakeZombie("Dying");
    MeshRenderer& other = MakeZombie("Other");

    // The first call makes the copy and puts it in the renderer's slot, so the edits below touch
    // only this renderer.
    const std::shared_ptr<Material> own = dying.GetMaterial();
    own->SetFloat("_Dissolve", 0.7f);
    own->SetColor("_RimColor", Color::Red());
    own->SetColor(Color::Black());
    own->SetRenderMode(Material::RenderMode::Transparent);

    EXPECT_NE(own, skin);
    EXPECT_EQ(own->Name(), "ZombieSkin (Instance)");
    EXPECT_FLOAT_EQ(skin->GetFloat("_Dissolve"), 0.0f);
    // The shared skin never had this property, so its absence shows that adding one to the copy
    // does not add it to the source.
    EXPECT_FALSE(skin->HasColor("_RimColor"));
    EXPECT_EQ(skin->GetColor(), Color::Green());
    EXPECT_FALSE(skin->IsTransparent());
    EXPECT_EQ(other.SharedMaterial(), skin);
    EXPECT_FALSE(other.HasInstanceMaterial());

    EXPECT_EQ(dying.GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(dying.SharedMaterial(), own) << "and is what the renderer now draws with";
    runtime.Frame(1.0f / 60.0f);
    const auto& meshes = runtime.Module<RenderWorld>().LastFrame().meshes;
    ASSERT_EQ(meshes.size(), 2u);
    // The entries follow creation order here: index 0 is the dying zombie with 0.7, index 1 the
    // other one with the untouched 0.
    EXPECT_FLOAT_EQ(meshes[0].materials[0]->GetFloat("_Dissolve"), 0.7f);
    EXPECT_FLOAT_EQ(meshes[1].materials[0]->GetFloat("_Dissolve"), 0.0f);
}

TEST_F(MaterialTest, EditingTheSharedMaterialChangesEveryRendererThatSharesIt) {
    MeshRenderer& a = MakeZombie("A");
    MeshRenderer& b = MakeZombie("B");
    // The shared accessor makes no copy, so this writes to the very object that b also holds.
    a.SharedMaterial()->SetFloat("_Dissolve", 0.3f);
    EXPECT_FLOAT_EQ(b.SharedMaterial()->GetFloat("_Dissolve"), 0.3f);
    EXPECT_FALSE(a.HasInstanceMaterial());
}

TEST_F(MaterialTest, GetMaterialsCopiesEverySlotAndSettingASharedOneDropsTheCopy) {
    MeshRenderer& renderer = MakeZombie("Two");
    auto cloth = std::make_shared<Material>("Cloth");
    renderer.SetSharedMaterials({skin, cloth});
    const auto& copies = renderer.GetMaterials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], skin);
    EXPECT_NE(copies[1], cloth);
    EXPECT_EQ(copies[1]->Name(), "Cloth (Instance)");

    // Replaces slot 0 only. Slot 1 keeps its instance, as the indexed checks below show.
    renderer.SetSharedMaterial(skin);
    EXPECT_EQ(renderer.SharedMaterial(), skin);
    EXPECT_FALSE(renderer.HasInstanceMaterial(0));
    EXPECT_TRUE(renderer.HasInstanceMaterial(1));
}

TEST_F(MaterialTest, ARendererWithoutMaterialGetsADefaultCopy) {
    auto& bare = GameObject::Create("Bare").AddComponent<MeshRenderer>();
    ASSERT_NE(bare.GetMaterial(), nullptr);
    EXPECT_TRUE(bare.HasInstanceMaterial());
    // The second argument is the fallback returned when the material lacks the property.
    EXPECT_FLOAT_EQ(bare.GetMaterial()->GetFloat("_Missing", 4.0f), 4.0f);
}

}  // namespace
}  // namespace engine
