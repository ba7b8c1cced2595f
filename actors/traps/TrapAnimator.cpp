/*
 * Turns elapsed time into a progress from 0 to 1, sends it through an easing curve and blends the
 * object between its start and end pose. Awake records the object's own angles and scale, from
 * which Init sets the end points. TrapMechanism::Update drives Process, and the reverse flag that
 * Process flips also selects the loop events. Because reverse outlives a run, an OnlyOnce
 * ping-pong goes out on one activation and back on the next.
 */
#include "actors/traps/TrapAnimator.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Rigidbody.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void TrapAnimator::Awake() {
    initAngle = transform()->localEulerAngles();
    initScale = transform()->localScale();
    rb = GetComponent<engine::Rigidbody>();
    Init();
}

// Needs the values Awake recorded: rotation and scale begin at the object's original pose, not its
// present one, so calling this again doesn't add up earlier movement. Only translation is applied
// at once.
void TrapAnimator::Init() {
    time = 0.0f;
    position = 0.0f;
    const bool all = mode == TrapAnimatorMode::All;
    if (mode == TrapAnimatorMode::Translate || all) {
        transform()->SetPosition(anchor ? anchor->TransformPoint(start) : start);
    }
    if (mode == TrapAnimatorMode::Rotate || all) {
        startAngle = initAngle;
        endAngle = eulerAngles;
    }
    if (mode == TrapAnimatorMode::Scale || all) {
        startScale = initScale;
        endScale = targetScale;
    }
}

bool TrapAnimator::Process() {
    float runLength = duration;
    const engine::AnimationCurve* runCurve = &curve;
    // The way back takes its own curve, but a reverseDuration of 0 keeps the normal duration.
    if (differentReverse && reverse) {
        runCurve = &reverseCurve;
        if (reverseDuration != 0.0f) {
            runLength = reverseDuration;
        }
    }
    // This also keeps the division by runLength below defined.
    if (runLength <= 0.0f) {
        runLength = 0.01f; // a run of no length still takes a moment
    }
    time += engine::Time::deltaTime();
    float p = time / runLength;
    bool completed = false;
    if (loopMode == TrapLoopMode::Repeat) {
        if (p > 1.0f) {
            p -= 1.0f;
            time = p; // the normalised remainder, as the run counts it
            completed = true;
        }
    } else if (!reverse) {
        // The end of a run is pinned to exactly 1, so a long frame can't leave the object short of
        // its end point or past it. The time beyond the end is dropped.
        if (p > 1.0f) {
            reverse = true;
            time = 0.0f;
            p = 1.0f;
            completed = true;
        }
    } else {
        // Time still counts up on the way back, so progress is mirrored: 0.5 seconds into a 2
        // second return gives 0.25, which becomes 0.75.
        p = 1.0f - p;
        if (p < 0.0f) {
            time = 0.0f;
            p = 0.0f;
            reverse = false;
            completed = true;
        }
    }
    position = p;
    Apply(runCurve->Evaluate(Mathf::Clamp01(p)));
    return completed;
}

void TrapAnimator::Apply(float value) {
    switch (mode) {
    case TrapAnimatorMode::Translate:
        Translate(value);
        break;
    case TrapAnimatorMode::Rotate:
        Rotate(value);
        break;
    case TrapAnimatorMode::Scale:
        transform()->SetLocalScale(Vector3::Lerp(startScale, endScale, Mathf::Clamp01(value)));
        break;
    case TrapAnimatorMode::All:
        Translate(value);
        Rotate(value);
        transform()->SetLocalScale(Vector3::Lerp(startScale, endScale, Mathf::Clamp01(value)));
        break;
    case TrapAnimatorMode::None:
        break;
    }
}

void TrapAnimator::Translate(float value) {
    // The clamp cuts off a curve that overshoots, so the object stays between start and end.
    const Vector3 local = Vector3::Lerp(start, end, Mathf::Clamp01(value));
    const Vector3 point = anchor ? anchor->TransformPoint(local) : local;
    if (rb) {
        rb->MovePosition(point);
    } else {
        transform()->SetPosition(point);
    }
}

void TrapAnimator::Rotate(float value) {
    const engine::Quaternion rotation = engine::Quaternion::Euler(Vector3::Lerp(startAngle, endAngle, value));
    if (rb) {
        rb->MoveRotation(rotation);
    } else {
        transform()->SetLocalRotation(rotation);
    }
}

// At the start of a run reverse still tells the direction of the run to come.
void TrapAnimator::OnLoopStart() {
    SendEvent(loopMode == TrapLoopMode::PingPong && reverse ? MechanismEvents::LoopReverseStart
                                                            : MechanismEvents::LoopStart);
}

// Process has already flipped reverse when this is called, so the test reads the other way round:
// true means the way out has just ended, false means the way back has.
void TrapAnimator::OnLoopEnd() {
    SendEvent(loopMode == TrapLoopMode::Repeat || reverse ? MechanismEvents::LoopEnd
                                                          : MechanismEvents::LoopReverseEnd);
}

bool TrapAnimator::ValidateMechanicsmEvent(MechanismEvents event) const {
    if (event == MechanismEvents::LoopReverseStart || event == MechanismEvents::LoopReverseEnd) {
        return playMode == TrapPlayMode::Loop && loopMode == TrapLoopMode::PingPong && differentReverse;
    }
    return TrapMechanism::ValidateMechanicsmEvent(event);
}

void TrapAnimator::RemapReferences(const engine::CloneMap& map) {
    TrapMechanism::RemapReferences(map);
    engine::RemapLinks(*this, map);
}

} // namespace game
