// A player, an interface canvas with its manager, and helpers to add
// interface components under it and step frames on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/resources/Resources.h"
#include "items/inventory/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "tests/items/ItemTestKit.h"
#include "ui/UIManager.h"

namespace Kestrel::UserInterface::Testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class HudTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    engine::GameObject& Child(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object =
            engine::GameObject::Create(name, parent != nullptr ? &parent->GetTransform() : &m_CanvasObject.GetTransform());
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    template <typename T, typename... Args>
    T& Add(const std::string& name, Args&&... args) {
        return Child(name).AddComponent<T>(std::forward<Args>(args)...);
    }
    void Bind() { m_Manager.BindPlayer(m_Player); }
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) m_Runtime.Frame(dt);
    }
    // Runs frames until `seconds` of real time have passed.
    void Run(float seconds, float dt = kFrame) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    engine::InputSystem& Input() { return engine::Input::System(); }

    engine::Runtime m_Runtime;
    engine::GameObject& m_PlayerObject = engine::GameObject::Create("Player");
    Player& m_Player = m_PlayerObject.AddComponent<Player>();
    engine::GameObject& m_CanvasObject = engine::GameObject::Create("HUD");
    engine::Canvas& m_Canvas = m_CanvasObject.AddComponent<engine::Canvas>();
    UIManager& m_Manager = m_CanvasObject.AddComponent<UIManager>();
};

// The same, with the item tests' database and an inventory on the player.
class InventoryHudTest : public HudTest {
protected:
    InventoryHudTest() {
        m_Runtime.Module<engine::Resources>().Register<ItemDatabase>("Items/Databases/Test",
                                                                      Kestrel::testing::MakeTestDatabase());
    }
    Inventory& AddInventory(std::vector<ContainerGenerator> recipes) {
        Inventory::Settings settings;
        settings.InitialContainers = std::move(recipes);
        Inventory& inventory = m_PlayerObject.AddComponent<Inventory>(std::move(settings));
        m_Player.SetInventory(engine::Handle<Inventory>(&inventory));
        return inventory;
    }
    static std::shared_ptr<SaveableItem> Make(const std::string& name, int count = 1) {
        return std::make_shared<SaveableItem>(*ItemDatabase::GetDefault()->GetItem(name), count);
    }
};

// Applies health changes the way the vitals would (no resistances), so the
// interface sees the attempt's listeners run.
inline void InstallPlainHealth(Player& player) {
    player.ChangeHealth.SetTryer(GenericTryerDelegate<HealthEventData>::Keyed(&player, [&player](HealthEventData d) {
        player.Health.Set(std::clamp(player.Health.Get() + d.Delta(), 0.0f, 100.0f));
        return true;
    }));
}

}  // namespace Kestrel::UserInterface::Testing
