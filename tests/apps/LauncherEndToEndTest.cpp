// The crossbow in a headless sandbox run, played through the on-screen
// controls: a player turns to the launcher rack, takes the crossbow in
// place of the pistol, shoots a bolt into the rack and pulls it out again.
#include <string>

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenControl.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "equipment/ShaftedProjectile.h"
#include "items/model/SaveableItem.h"
#include "tests/apps/GameRun.h"
#include "tests/apps/LookFinger.h"
#include "tests/apps/PlayedRun.h"

namespace {

// Turns the view through the look area toward what it wants next and
// presses a control once the sights are on it, as a thumb on the look area
// and a finger on the buttons would. It reads the scene only to see where
// things are and what the player holds.
class Bowman {
public:
    static constexpr int FingerId = 51;

    explicit Bowman(bool collect) : m_Collect(collect) {}

    void operator()(engine::Runtime& runtime) {
        auto& input = runtime.Module<engine::InputSystem>();
        const engine::Camera* camera = engine::Camera::Main();
        if (camera == nullptr) return;
        const float now = engine::Time::Now();
        if (m_Held != nullptr && now >= m_ReleaseAt) Lift(input);
        if (m_Held != nullptr || now < m_WaitUntil) return;
        switch (m_Step) {
            case Step::TakeCrossbow:
                if (const engine::GameObject* pickup = Find(runtime, "Crossbow Pickup")) {
                    if (Aim(input, *camera, pickup->GetTransform().Position(), 3.0f)) Press(input, "Interact", 0.6f, 1.5f);
                } else if (Holds(runtime, "Crossbow")) {
                    m_Step = Step::Shoot;
                }
                break;
            case Step::Shoot:
                if (const engine::GameObject* rack = Find(runtime, "Launcher Rack")) {
                    if (Aim(input, *camera, rack->GetTransform().Position(), 0.5f)) {
                        Press(input, "Shoot", 0.05f, 0.5f);
                        ++m_Shots;
                        m_Step = Step::Collect;
                    }
                }
                break;
            case Step::Collect:
                if (!m_Collect) break;
                for (const Kestrel::ShaftedProjectile* bolt : runtime.FindObjectsOfType<Kestrel::ShaftedProjectile>()) {
                    if (!bolt->IsStuck()) continue;
                    // The shaft's middle, behind its buried tip.
                    const engine::Transform& at = bolt->GetTransform();
                    if (Aim(input, *camera, at.Position() - at.Forward() * 0.25f, 3.0f)) {
                        Press(input, "Interact", 0.05f, 0.5f);
                        m_Step = Step::Done;
                    }
                }
                break;
            case Step::Done: break;
        }
    }

    int Shots() const { return m_Shots; }

private:
    enum class Step { TakeCrossbow, Shoot, Collect, Done };

    static const engine::GameObject* Find(engine::Runtime& /*runtime*/, const char* name) {
        return engine::GameObject::Find(name);
    }
    static bool Holds(engine::Runtime& runtime, const char* item) {
        for (const Kestrel::Player* player : runtime.FindObjectsOfType<Kestrel::Player>()) {
            const auto& held = player->EquippedItem.Get();
            if (held && held->Name() == item) return true;
        }
        return false;
    }
    // Turns toward `point`; true once the view is within `tolerance` degrees of it.
    bool Aim(engine::InputSystem& input, const engine::Camera& camera, engine::Vector3 point, float tolerance) {
        const engine::Vector3 eye = camera.GetTransform().Position();
        const auto error = Kestrel::Testing::LookFinger::ErrorOf(camera.GetTransform().Forward(), point - eye);
        if (error.Within(tolerance)) return true;
        m_Look.TurnToward(input, error);
        return false;
    }

    // Holds the control down for `seconds`, then leaves the next `pause` seconds alone.
    void Press(engine::InputSystem& input, const char* control, float seconds, float pause) {
        m_Look.Lift(input);
        const engine::OnScreenControl* button = input.FindControl(control);
        const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr) return;
        m_At = rect->ScreenCenter();
        input.InjectTouch(FingerId, engine::TouchPhase::Began, m_At);
        m_Held = control;
        m_ReleaseAt = engine::Time::Now() + seconds;
        m_WaitUntil = m_ReleaseAt + pause;
    }

    void Lift(engine::InputSystem& input) {
        input.InjectTouch(FingerId, engine::TouchPhase::Ended, m_At);
        m_Held = nullptr;
    }

    bool m_Collect;
    Step m_Step = Step::TakeCrossbow;
    const char* m_Held = nullptr;
    float m_ReleaseAt = 0.0f;
    // Time to let an equip or a shot play out before the next step.
    float m_WaitUntil = 1.0f;
    engine::Vector2 m_At;
    Kestrel::Testing::LookFinger m_Look{52};
    int m_Shots = 0;
};

class LauncherEndToEnd : public Kestrel::Testing::GameRunTest {
protected:
    nlohmann::json Play(Bowman& bowman, double seconds) {
        const auto run =
            Kestrel::Testing::Play(Kestrel::Testing::PlayOptions("sandbox", seconds, (folder / "data").string()),
                                   [&bowman](engine::Runtime& runtime) { bowman(runtime); });
        EXPECT_EQ(run.status, 0);
        const nlohmann::json report = run.Report();
        EXPECT_TRUE(report.is_object()) << run.output;
        return report;
    }

    static int InPouch(const nlohmann::json& report, const std::string& item) {
        return Kestrel::Testing::InInventory(report, "AmmoPouch", item);
    }
};

TEST_F(LauncherEndToEnd, ABoltShotIntoTheRackSticksThereAndIsPulledOutAgain) {
    Bowman shooter(false);
    const nlohmann::json shot = Play(shooter, 7.0);
    ASSERT_TRUE(shot.is_object());
    const nlohmann::json& equipment = shot["equipment"];
    EXPECT_EQ(equipment["item"], "Crossbow") << equipment.dump();
    EXPECT_EQ(shooter.Shots(), 1);
    ASSERT_EQ(equipment["projectiles"].size(), 1u) << equipment.dump();
    EXPECT_EQ(equipment["projectiles"][0]["state"], "stuck");
    EXPECT_EQ(equipment["projectiles"][0]["in"], "Launcher Rack");
    // The one loaded bolt went; the crossbow reloaded from the pouch.
    EXPECT_EQ(equipment["magazine"], 1);
    EXPECT_EQ(InPouch(shot, "Bolt"), 5);
    EXPECT_EQ(shot["hud"]["weapon"]["icon"], "Icon Crossbow");

    Bowman collector(true);
    const nlohmann::json collected = Play(collector, 9.0);
    ASSERT_TRUE(collected.is_object());
    EXPECT_TRUE(collected["equipment"]["projectiles"].empty()) << collected["equipment"].dump();
    EXPECT_EQ(InPouch(collected, "Bolt"), 6) << "the bolt is back in the pouch";
    EXPECT_EQ(collected["player"]["health"], 100.0);
}

}  // namespace
