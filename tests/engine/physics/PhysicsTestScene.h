// Shared set-up for the physics tests: a fresh runtime per test and small
// builders for the objects the scenes are made of.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

// Returns an AssertionResult so that a failing EXPECT_TRUE prints both vectors. The tolerance
// bounds the straight-line distance, not each component, and a distance equal to it passes.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({:.5f}, {:.5f}, {:.5f}) is not within {} of ({}, {}, {})",
                                                        actual.x, actual.y, actual.z, tolerance, expected.x,
                                                        expected.y, expected.z);
}

// GoogleTest builds a new fixture for each test, so objects and settings held by the runtime do
// not carry over.
class PhysicsScene : public ::testing::Test {
protected:
    PhysicsWorld& World() { return runtime.Module<PhysicsWorld>(); }

    GameObject& Box(const std::string& name, Vector3 position, Vector3 size = Vector3::One(), int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        // Added after the position is set, so a query made right away finds the box in place. A
        // later move of the transform needs Steps or Physics::SyncTransforms before tests query
        // it.
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }

    GameObject& Sphere(const std::string& name, Vector3 position, float radius = 0.5f) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        return object;
    }

    // A dynamic sphere of mass 1 kg, no drag.
    Rigidbody& Ball(const std::string& name, Vector3 position, float radius = 0.5f) {
        GameObject& object = Sphere(name, position, radius);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetAngularDrag(0.0f);
        return body;
    }

    // A flat slab whose top face is at y = 0.
    GameObject& Ground(float halfSize = 50.0f) {
        return Box("Ground", {0.0f, -0.5f, 0.0f}, {halfSize * 2.0f, 1.0f, halfSize * 2.0f});
    }

    void Steps(int count) {
        // Each frame lasts exactly one fixed time step, so count frames give count physics steps;
        // the callback tests rely on this when they turn distances into step numbers.
        for (int i = 0; i < count; ++i) runtime.Frame(Time::FixedDeltaTime);
    }

    // Destroyed with the fixture, so references returned by the builders are good only within the
    // test.
    Runtime runtime;
};

}  // namespace engine::testing
