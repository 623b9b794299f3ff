// Switch in the sandbox, pressed from a script as a player would: each press
// holds the gun before the held one in the holster's order, wrapping from the
// first slot to the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/input/KeyBindings.h"
#include "core/entity/Player.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryContainerNames.h"
#include "items/inventory/ItemContainer.h"
#include "items/inventory/ItemSlot.h"
#include "items/model/SaveableItem.h"
#include "tests/content/SandboxTestKit.h"

namespace Kestrel::Content {
namespace {

std::string HeldName(const Player& player) {
    const auto& held = player.EquippedItem.Get();
    return held ? held->Name() : std::string("nothing");
}

TEST(HolsterSwitchTest, EachPressHoldsThePreviousGunOfTheHolster) {
    struct Case {
        const char* why;
        const char* press;
        float frameTime;
    };
    const Case cases[] = {
        {"the on-screen button at 60 frames a second", "click Switch", 1.0f / 60.0f},
        {"the on-screen button at 30 frames a second", "click Switch", 1.0f / 30.0f},
        {"the Q key, whose typed letter also starts the digits' pause", "key Q", 1.0f / 60.0f},
    };
    constexpr float kBetweenPresses = 0.6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SandboxRun run({}, c.frameTime);
        InstallKeyBindings(run.runtime);
        ItemContainer& holster = *run.player->Inventory()->GetContainerByName(InventoryContainerNames::Holster);
        const int count = holster.SlotCount();
        ASSERT_GT(count, 2);
        std::vector<std::string> order;
        for (int slot = 0; slot < count; ++slot) {
            ASSERT_TRUE(holster.Slot(slot)->HasItem()) << "every holster slot holds a gun in the sandbox";
            order.push_back(holster.Slot(slot)->Item()->Name());
        }
        ASSERT_EQ(HeldName(*run.player), order[0]);

        // Once round the holster and one press more, past the first gun again.
        const int presses = count + 1;
        std::string script;
        const float start = engine::Time::Now() + 0.5f;
        for (int press = 0; press < presses; ++press)
            script += std::to_string(start + kBetweenPresses * press) + " " + c.press + "\n";
        auto parsed = engine::ParseScriptedInput(script, "input.txt");
        ASSERT_TRUE(parsed.ok) << parsed.error;
        run.runtime.Module<engine::InputSystem>().PlayScript(std::move(parsed.script));

        std::vector<std::string> expected;
        std::vector<std::string> held;
        // Each read comes half a second after its press (the pulse, the
        // pause after a step and a frame or two), before the next press.
        run.Advance(0.5f + 0.5f);
        for (int press = 1; press <= presses; ++press) {
            expected.push_back(order[((count - press) % count + count) % count]);
            held.push_back(HeldName(*run.player));
            run.Advance(kBetweenPresses);
        }
        EXPECT_EQ(held, expected);
    }
}

}  // namespace
}  // namespace Kestrel::Content
