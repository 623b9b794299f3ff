/*
 * Lets a tagged body overlap a trigger box and checks that its name and tag are logged once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "menu/TriggerLogger.h"

namespace Kestrel {
namespace {

TEST(TriggerLoggerTest, LogsWhatEntersByNameAndTag) {
    engine::LogCapture log;
    engine::Runtime runtime;
    runtime.Module<engine::PhysicsWorld>();

    engine::GameObject& zone = engine::GameObject::Create("Zone");
    zone.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    zone.AddComponent<TriggerLogger>();

    engine::GameObject& walker = engine::GameObject::Create("Walker");
    walker.SetTag("Zombie");
    walker.AddComponent<engine::SphereCollider>();
    // Without gravity the walker stays where it was created, at the same default position as the
    // zone, so the two overlap from the start.
    walker.AddComponent<engine::Rigidbody>().SetUseGravity(false);

    // The overlap lasts the whole 0.2 s, so a count of 1 also shows that staying inside logs
    // nothing more.
    runtime.AdvanceSeconds(0.2f);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, TriggerLogger::LogPrefix), 1) << "once, on entry";
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Walker (tag Zombie)"), 1);
}

}  // namespace
}  // namespace Kestrel
