/*
 * Builds a minimal player rig by hand for movement tests, without the player control or its
 * templates, and steps it on the headless driver. The mover reads static input and battle data, so
 * both are reset before and after a test. The rig is assembled while inactive, wired to its
 * cameras and pivot, and then switched on and left to settle, so a test body starts with a player
 * at rest on the floor.
 */
#pragma once

#include <gtest/gtest.h>

#include "battle/player/FPSController.h"
#include "data/input/FPSInputData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/battle/player/BattleStateReset.h"

#include <string>

namespace player_test {

// A flat floor and a bare player rig standing at the origin: the mover and hit capsule on the
// root, a pivot at 1 m with the world camera under it and the weapon camera under that. The
// controller is switched on; frames run on the headless 1/60 s step.
class PlayerRigFixture : public ::testing::Test {
protected:
    static constexpr float FrameStep = 1.0f / 60.0f;

    engine::Ref<engine::GameObject> rig;
    engine::Ref<game::FPSController> mover;
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Camera> camera;
    engine::HeadlessDriver driver;

    void SetUp() override {
        engine::Runtime::Reset();
        ResetInput();
        player_test::ResetBattleState();
        Box("floor", {0, -0.5f, 0}, {200, 1, 200});
        rig = engine::GameObject::Create("PlayerController");
        // Kept inactive until the cameras and pivot are assigned further down, so the mover does
        // not start running with empty references.
        rig->SetActive(false);
        auto controller = rig->AddComponent<engine::CharacterController>();
        controller->SetRadius(0.4f);
        rig->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
        auto pivotObject = engine::GameObject::Create("CameraPivot");
        pivot = pivotObject->transform();
        // With false the pivot keeps its local values under the new parent, so the position set
        // next is measured from the rig: one unit above its root.
        pivot->SetParent(rig->transform(), false);
        pivot->SetLocalPosition({0, 1, 0});
        auto cameraObject = engine::GameObject::Create("WorldCamera");
        cameraObject->transform()->SetParent(pivot, false);
        camera = cameraObject->AddComponent<engine::Camera>();
        auto weaponObject = engine::GameObject::Create("WeaponCamera");
        weaponObject->transform()->SetParent(cameraObject->transform(), false);
        mover = rig->AddComponent<game::FPSController>();
        mover->worldCamera = camera;
        mover->weaponCamera = weaponObject->AddComponent<engine::Camera>();
        mover->cameraPivot = pivot;
        rig->SetActive(true);
        mover->SetActive(true);
        // Ten frames are a sixth of a second.
        Run(10); // settle on the floor
    }
    void TearDown() override {
        engine::Runtime::Reset();
        ResetInput();
        player_test::ResetBattleState();
    }

    // The auto lock flag is cleared separately from the reset to default settings. Input is
    // static, so a button left pressed by one test would move the rig of the next.
    static void ResetInput() {
        game::FPSInputData::ResetData(game::FPSInputSettings{});
        game::FPSInputData::ButtonAutoLockDown = false;
    }
    // The position is the centre of the box and the size its full extent: the floor, one unit high
    // and centred at y -0.5, has its top at y 0. The collider is returned so a test can go on
    // adjusting it.
    engine::Ref<engine::BoxCollider> Box(const std::string& name, engine::Vector3 position,
                                         engine::Vector3 size) {
        auto object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // Takes frames, not seconds: at FrameStep, 60 of them make one second of game time.
    void Run(int frames) { driver.RunFrames(frames); }
    engine::Vector3 Position() const { return rig->transform()->position(); }
};

} // namespace player_test
