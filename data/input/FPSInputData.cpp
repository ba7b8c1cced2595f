/*
 * Sets, reads and resets the process-wide input record. Button access by type goes through one
 * mapping to the static flags, and a reset takes its speeds and switches from the saved game or
 * from defaults.
 */
#include "data/input/FPSInputData.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"

namespace game {

namespace {

bool* FlagOf(ButtonInputType type) {
    switch (type) {
    case ButtonInputType::Fire:
        return &FPSInputData::ButtonFireDown;
    case ButtonInputType::AutoFire:
        return &FPSInputData::ButtonAutoFireDown;
    case ButtonInputType::Crouch:
        return &FPSInputData::ButtonCrouchDown;
    case ButtonInputType::AutoLock:
        return &FPSInputData::ButtonAutoLockDown;
    }
    // Reached only by a value outside the enum; both callers test for this null.
    return nullptr;
}

} // namespace

void FPSInputData::SetButtonState(ButtonInputType type, bool isDown) {
    if (bool* flag = FlagOf(type)) {
        *flag = isDown;
    }
}

bool FPSInputData::GetButtonDown(ButtonInputType type) {
    const bool* flag = FlagOf(type);
    return flag != nullptr && *flag;
}

// The values are matched by position, so their order must follow the fields of FPSInputSettings.
FPSInputSettings FPSInputSettings::From(const LocalData& saved) {
    return {saved.rotateSpeed, saved.sniperSpeed, saved.fireRotateSpeed, saved.autoFire, saved.autoLock};
}

void FPSInputData::ResetData(const FPSInputSettings& saved) {
    MovementX = 0.0f;
    MovementY = 0.0f;
    RotationXY = engine::Vector2();
    RotateSpeed = saved.rotateSpeed;
    SniperRotateSpeed = saved.sniperSpeed;
    AttackRotateSpeed = saved.fireRotateSpeed;
    // These two are lasting switches, so they return to the saved choice instead of to false.
    ButtonAutoFireDown = saved.autoFire;
    ButtonAutoLockDown = saved.autoLock;
    ButtonFireDown = false;
    ButtonCrouchDown = false;
}

void FPSInputData::ResetData() {
    const LocalData* saved = GlobalData::localData;
    // Without a save, the speeds become 1, auto-fire off and auto-lock on.
    ResetData(saved != nullptr ? FPSInputSettings::From(*saved) : FPSInputSettings{});
}

} // namespace game
