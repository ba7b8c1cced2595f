#pragma once

#include <tuple>

#include "actors/traps/TrapMechanism.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

// A mechanism that moves, turns and/or scales its object along an easing curve: each run takes
// `duration` seconds. A ping-pong loop goes out and back (LoopStart/LoopEnd on the way out,
// LoopReverseStart/LoopReverseEnd on the way back, `Cooldown` rest after each half); a repeat
// loop starts over. Moves go through the object's rigid body when it has one.
class TrapAnimator : public TrapMechanism {
public:
    TrapLoopMode loopMode = TrapLoopMode::PingPong;
    TrapAnimatorMode mode = TrapAnimatorMode::Translate;
    float duration = 1.0f; // seconds per run
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool differentReverse = false;
    float reverseDuration = 0.0f; // seconds per way back when differentReverse (0: duration)
    engine::AnimationCurve reverseCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Transform> anchor; // space of start and end (none: world space)
    engine::Vector3 start;
    engine::Vector3 end;
    engine::Vector3 eulerAngles{0.0f, 90.0f, 0.0f}; // target local Euler angles
    engine::Vector3 targetScale = engine::Vector3::one();

    bool reverse = false;  // on the way back of a ping-pong
    float time = 0.0f;     // seconds into the current run
    float position = 0.0f; // normalised progress of the current run

    void Awake() override;
    // Back to the beginning with the current settings (after the level changed them).
    void Init();
    bool Process() override;
    void OnLoopStart() override;
    void OnLoopEnd() override;
    void ResetMechanism() override { Apply(0.0f); }
    bool ValidateMechanicsmEvent(MechanismEvents event) const override;

    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple_cat(TrapMechanism::Fields(),
                              std::tuple{engine::Field<&TrapAnimator::loopMode>("loopMode"),
                                         engine::Field<&TrapAnimator::mode>("mode"),
                                         engine::Field<&TrapAnimator::duration>("duration"),
                                         engine::Field<&TrapAnimator::differentReverse>("differentReverse"),
                                         engine::Field<&TrapAnimator::reverseDuration>("reverseDuration"),
                                         engine::Field<&TrapAnimator::anchor>("anchor"),
                                         engine::Field<&TrapAnimator::start>("start"),
                                         engine::Field<&TrapAnimator::end>("end"),
                                         engine::Field<&TrapAnimator::eulerAngles>("eulerAngles"),
                                         engine::Field<&TrapAnimator::targetScale>("targetScale")});
    }

private:
    // Puts the object at curve value `value` of its way.
    void Apply(float value);
    void Translate(float value);
    void Rotate(float value);

    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 initAngle;
    engine::Vector3 initScale = engine::Vector3::one();
    engine::Vector3 startAngle;
    engine::Vector3 endAngle;
    engine::Vector3 startScale = engine::Vector3::one();
    engine::Vector3 endScale = engine::Vector3::one();
};

} // namespace game
