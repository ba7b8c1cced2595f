#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace physics_test {

// Records the contact callbacks its object receives, as "Enter other", "Stay other", "Exit other".
class ContactRecorder : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    void OnTriggerEnter(engine::Collider& other) override { calls.push_back("Enter " + other.name()); }
    void OnTriggerStay(engine::Collider& other) override { calls.push_back("Stay " + other.name()); }
    void OnTriggerExit(engine::Collider& other) override { calls.push_back("Exit " + other.name()); }
    void OnCollisionEnter(engine::Collision& c) override {
        calls.push_back("CollisionEnter " + c.collider->name());
    }
    void OnCollisionExit(engine::Collision& c) override {
        calls.push_back("CollisionExit " + c.collider->name());
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// A fresh engine per test; objects are built with Box and stepped with Step.
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // A box collider object named `name` with its centre at `position` and the given size.
    engine::Ref<engine::BoxCollider> Box(const std::string& name, engine::Vector3 position,
                                         engine::Vector3 size, int32_t layer = 0) {
        auto object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        auto box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            engine::PhysicsWorld::Instance().Step(0.02f);
        }
    }
};

} // namespace physics_test
