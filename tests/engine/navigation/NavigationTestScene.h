// Small scenes for the navigation tests: a runtime of their own, boxes as
// nav sources and agents, and a way to run frames until something holds.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"

namespace engine::navtest {

inline constexpr float kFrame = 1.0f / 60.0f;

class NavigationScene : public ::testing::Test {
protected:
    Navigation& Nav() { return runtime.Module<Navigation>(); }

    // A box whose top face lies at `top`, centred on x/z.
    NavMeshSource& Box(const std::string& name, Vector3 size, float x, float top, float z,
                       NavMeshSourceKind kind = NavMeshSourceKind::Walkable) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition({x, top - size.y * 0.5f, z});
        return object.AddComponent<NavMeshSource>(kind).SetBox(size);
    }

    // A flat floor with its top at y = 0.
    NavMeshSource& Floor(float width, float depth) { return Box("Floor", {width, 1.0f, depth}, 0.0f, 0.0f, 0.0f); }

    NavMeshAgent& Agent(const std::string& name, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }

    // Frames until `done` holds; false if `maxFrames` ran out first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            runtime.Frame(kFrame);
            if (done()) return true;
        }
        return false;
    }

    Runtime runtime;
};

inline float Distance2D(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

inline std::string Show(Vector3 v) { return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z); }

}  // namespace engine::navtest
