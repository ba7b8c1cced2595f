#pragma once

#include <functional>
#include <string_view>

#include "data/level/LevelCameraData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A level preview shot: the camera starts at a point, then slides between two points or turns
// between two view directions, back and forth, and asks for the next shot after a delay.
class PreviewCamera : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PreviewCamera";

    LevelCameraData data;             // the shot playing
    std::function<void()> switchNext; // the next shot should take over; set by the owner

    void Awake() override;

    // Plays `shot` from its start, ending what played before.
    void ResetCamera(const LevelCameraData& shot);
    // Places the camera and faces it along `forward` (zero keeps its facing).
    void ResetCamera(const engine::Vector3& position, const engine::Vector3& forward);
    // false stops the shot; true does nothing.
    void SetActive(bool able);

private:
    engine::Routine SwitchAfter(float seconds);
    engine::Routine Slide();
    engine::Routine Turn();
    void StopRoutines();

    engine::Ref<engine::Transform> cacheTrans;
    engine::Coroutine switchCor;
    engine::Coroutine animaCor;
};

} // namespace game
