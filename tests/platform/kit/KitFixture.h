#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/navigation/NavigationAgent.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

namespace kit_test {

// A fresh engine and default damage rules per test; level pieces and bodies built on demand.
class KitFixture : public ::testing::Test {
protected:
    engine::HeadlessDriver driver;

    void SetUp() override {
        engine::Runtime::Reset();
        engine::NavMesh::ClearCache();
        kit::DamageRules::Reset();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::NavMesh::SetActive(nullptr);
        kit::DamageRules::Reset();
    }

    // A static box on layer 0 (level geometry).
    static engine::Ref<engine::BoxCollider> Solid(const std::string& name, engine::Vector3 centre,
                                                  engine::Vector3 size) {
        auto object = engine::GameObject::Create(name);
        object->transform()->SetPosition(centre);
        auto box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A 40 x 40 m floor with its top at y = 0.
    static void Floor() { Solid("floor", {0, -0.5f, 0}, {40, 1, 40}); }
    static void BuildNavMesh() { engine::NavMesh::BuildFromStaticColliders(); }

    // A body: root capsule (2 m) on `layer` with `tag`, navigation agent, behaviour runner and
    // ragdoll switch, then the controller T (last, so its set-up finds them).
    template <class T>
    static engine::Ref<T> Body(const std::string& name, engine::Vector3 position, int32_t layer = 9,
                               const std::string& tag = "Enemy") {
        auto object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->SetTag(tag);
        object->transform()->SetPosition(position);
        auto capsule = object->AddComponent<engine::CharacterController>();
        capsule->SetHeight(2.0f);
        capsule->SetRadius(0.4f);
        capsule->SetCenter({0, 1, 0});
        object->AddComponent<kit::NavigationAgent>();
        object->AddComponent<kit::RagdollSwitch>();
        object->AddComponent<kit::FSMBehaviourController>();
        return object->template AddComponent<T>();
    }
};

} // namespace kit_test
