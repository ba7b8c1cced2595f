/*
 * Gives weapon tests a clean engine, targets with health and animators built from the shipped
 * controller documents. A derived fixture calls this SetUp before creating objects, since the
 * reset would discard them, and advances time through the driver.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/assets/AnimatorControllerDocuments.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace game::melee_test {

// The engine fresh, damage counting, and the shipped controllers readable.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        kit::DamageRules::Reset();
        // FPS_SOURCE_DIR must be a string literal macro from the build, as it is joined to the
        // path at compile time.
        AnimatorControllerDocuments::SetContentRoot(FPS_SOURCE_DIR "/content");
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // A box of health `health` tagged and layered as given, 1 m wide, at `at`.
    static engine::Ref<kit::HealthControllerBase> Target(const std::string& tag, int32_t layer,
                                                         engine::Vector3 at, float health = 100.0f) {
        auto object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->SetLayer(layer);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        auto life = object->AddComponent<kit::HealthControllerBase>();
        // The maximum is set before ResetHealth, which fills the current health from it.
        life->maxHealth = health;
        life->ResetHealth();
        // Passes the new position to the physics world at once, so a query made before the next
        // step already finds the target there.
        engine::Physics::SyncTransforms();
        return life;
    }
    // Adds a new Animator on every call, so call it once per object.
    static engine::Ref<engine::Animator> Machine(const engine::Ref<engine::GameObject>& on,
                                                 const std::string& path) {
        auto animator = on->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(AnimatorControllerDocuments::Load(path));
        return animator;
    }
    engine::HeadlessDriver driver;
};

} // namespace game::melee_test
