#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

#include "platform/engine/core/FieldList.h"
#include <cstdint>
#include <string_view>

namespace game {

// On every lockable target (hostile soldiers, training targets): tests once a frame whether it
// should take the aim assist's lock, which the player's look then follows. The first target
// whose test passes holds the lock until its own test fails, the player turns by hand or aims
// at a target, or it is reset.
class AutoLockTarget : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "AutoLockTarget";

    engine::Ref<engine::Transform> checkPoint; // the point aimed at, e.g. the chest
    int32_t obstaclelayer = 1;                 // layers that block the line of sight
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AutoLockTarget::obstaclelayer>("obstaclelayer")};
    }
    engine::Ref<engine::Transform> mainTrans; // the player's camera
    float updateDt = 0.0f;                    // seconds since the last test
    float delayDt = 0.0f;                     // seconds since the last hand turn or target aim
    bool selfIsLocked = false;
    bool isActive = false;

    // Takes the player's current camera, becomes inactive and lets go of a lock it held.
    void ResetData(engine::Ref<engine::Transform> playerCamera);
    void SetActive(bool active) { isActive = active; }
    void UpdateLock(float deltaTime);

    void Update() override;

private:
    bool PassesTest() const;
    void Release();
};

} // namespace game
