// The contact tests' recorder of physics callbacks, and a check of the
// order they came in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::testing {

// Writes down every physics callback its object receives, with the step it
// arrived in.
class ContactLog final : public Behaviour {
public:
    struct Entry {
        long long step;
        std::string kind;
        std::string other;
    };
    std::vector<Entry> entries;
    std::vector<Collision> collisions;

    int Count(const std::string& kind) const {
        int n = 0;
        for (const Entry& e : entries) n += e.kind == kind;
        return n;
    }
    const Entry* First(const std::string& kind) const {
        for (const Entry& e : entries) {
            if (e.kind == kind) return &e;
        }
        return nullptr;
    }

protected:
    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other); }
    void OnTriggerStay(Collider& other) override { Note("trigger-stay", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", other); }
    void OnCollisionEnter(const Collision& c) override { NoteCollision("collision-enter", c); }
    void OnCollisionStay(const Collision& c) override { NoteCollision("collision-stay", c); }
    void OnCollisionExit(const Collision& c) override { NoteCollision("collision-exit", c); }

private:
    static long long Step() { return Runtime::Current().Module<PhysicsWorld>().StepCount(); }
    void Note(const char* kind, Collider& other) { entries.push_back({Step(), kind, other.GetGameObject().Name()}); }
    void NoteCollision(const char* kind, const Collision& c) {
        entries.push_back({Step(), kind, c.gameObject->Name()});
        collisions.push_back(c);
    }
};

// Every step holds at most one event of the pair, and enter, stays, exit come in that order.
inline void ExpectOneEventPerStepInOrder(const ContactLog& log, const std::string& prefix) {
    long long lastStep = -1;
    int phase = 0;  // 0 before enter, 1 after enter, 2 after exit
    for (const auto& e : log.entries) {
        if (e.kind.rfind(prefix, 0) != 0) continue;
        EXPECT_GT(e.step, lastStep) << "two events in step " << e.step;
        lastStep = e.step;
        if (e.kind == prefix + "-enter") {
            EXPECT_EQ(phase, 0);
            phase = 1;
        } else if (e.kind == prefix + "-stay") {
            EXPECT_EQ(phase, 1);
        } else {
            EXPECT_EQ(phase, 1);
            phase = 2;
        }
    }
}

}  // namespace engine::testing
