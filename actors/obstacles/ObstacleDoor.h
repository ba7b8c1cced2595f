#pragma once

#include <array>
#include <cstdint>
#include <tuple>

#include "core/framework/utils/EnumNames.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"

namespace engine {
class AudioClip;
}

namespace game {

struct LevelObstacleData;

enum class DoorAnimType : int32_t { Movement = 0, Rotate = 1 };
template <> struct EnumTraits<DoorAnimType> {
    static constexpr std::array<EnumEntry<DoorAnimType>, 2> entries{{
        {DoorAnimType::Movement, "Movement"},
        {DoorAnimType::Rotate, "Rotate"},
    }};
};

// One moving part of a round door: it slides along `axis` or turns about it when its round is
// reached. `targetData` is the signed share of the full way (2 m by default, or 180 degrees) it
// opens. The move adds `speed` of the way each frame (per frame, not per second): with the
// default 0.03 the door arrives on its 34th step, 33 frames after the trigger.
class ObstacleDoor : public engine::Behaviour {
public:
    float targetData = 0.0f;
    DoorAnimType type = DoorAnimType::Rotate;
    float speed = 0.03f; // share of the way per frame
    engine::Vector3 axis = engine::Vector3::up();
    int32_t direction = 1;
    engine::Ref<engine::AudioClip> switchClip;
    float moveDistance = 2.0f; // metres for a sliding door

    void Init(const LevelObstacleData& record);
    // Moves from where the door stands to its target.
    void PlayAnimation();

    // The target for the current targetData from `origin` (Movement) / as a local rotation (Rotate).
    engine::Vector3 TargetPosition(const engine::Vector3& origin) const;
    engine::Quaternion TargetRotation() const;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ObstacleDoor::targetData>("targetData"),
                          engine::Field<&ObstacleDoor::type>("type"),
                          engine::Field<&ObstacleDoor::speed>("speed"),
                          engine::Field<&ObstacleDoor::axis>("axis"),
                          engine::Field<&ObstacleDoor::direction>("direction"),
                          engine::Field<&ObstacleDoor::switchClip>("switchClip"),
                          engine::Field<&ObstacleDoor::moveDistance>("moveDistance")};
    }

private:
    engine::Routine Open(engine::Vector3 originPosition, engine::Quaternion originRotate);

    engine::Coroutine animCor;
    engine::Vector3 targetPosition;
    engine::Quaternion targetRotate;
};

} // namespace game
