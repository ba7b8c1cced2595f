/*
 * Plays one shot at a time through two independent coroutines: one waits and then calls
 * switchNext, the other moves or turns the camera without end. Both are stopped before a new shot
 * starts, since two left running would fight over the same transform. The animation routines read
 * the shot from the data member, not from the caller's object.
 */
#include "weapons/cameras/PreviewCamera.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/routine/Waits.h"

namespace game {

using engine::Vector3;

void PreviewCamera::Awake() {
    cacheTrans = transform();
}

void PreviewCamera::ResetCamera(const Vector3& position, const Vector3& forward) {
    cacheTrans->SetPosition(position);
    if (forward != Vector3::zero()) {
        cacheTrans->SetForward(forward);
    }
}

void PreviewCamera::ResetCamera(const LevelCameraData& shot) {
    ResetCamera(shot.animStart, shot.forward);
    data = shot;
    StopRoutines();
    if (data.switchNextDelay > 0.0f) {
        switchCor = StartCoroutine(SwitchAfter(data.switchNextDelay));
    }
    // Speed zero or below gives a still shot; the switch timer is already running, so the next
    // shot is still asked for.
    if (data.animSpeed <= 0.0f) {
        return;
    }
    if (data.animType == PreviewCameraType::Movement) {
        animaCor = StartCoroutine(Slide());
    } else if (data.animType == PreviewCameraType::Rotate) {
        animaCor = StartCoroutine(Turn());
    }
}

void PreviewCamera::SetActive(bool able) {
    if (!able) {
        StopRoutines();
    }
}

void PreviewCamera::StopRoutines() {
    StopCoroutine(switchCor);
    StopCoroutine(animaCor);
    switchCor = {};
    animaCor = {};
}

engine::Routine PreviewCamera::SwitchAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (switchNext) {
        switchNext();
    }
}

engine::Routine PreviewCamera::Slide() {
    co_await engine::WaitForSeconds(data.animDelay);
    cacheTrans->SetForward(data.animEnd - data.animStart);
    Vector3 from = data.animStart;
    Vector3 to = data.animEnd;
    float progress = 0.0f;
    while (true) {
        progress += engine::Time::deltaTime() * data.animSpeed;
        cacheTrans->SetPosition(Vector3::Lerp(from, to, engine::Mathf::Clamp01(progress)));
        // Reversing only past 1 means the clamped position has landed exactly on the end point, so
        // the way back starts there. At animSpeed 0.1 one way takes about 10 seconds.
        if (progress > 1.0f) {
            progress = 0.0f;
            from = cacheTrans->position();
            to = to == data.animEnd ? data.animStart : data.animEnd;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine PreviewCamera::Turn() {
    co_await engine::WaitForSeconds(data.animDelay);
    const Vector3 start = cacheTrans->forward();
    // The end is a view direction, taken from where the camera stands toward the shot's end point;
    // it is worked out once, after the delay, and not updated if the camera is moved.
    const Vector3 end = data.animEnd - cacheTrans->position();
    Vector3 from = start;
    Vector3 to = end;
    float progress = 0.0f;
    while (true) {
        progress += engine::Time::deltaTime() * data.animSpeed;
        cacheTrans->SetForward(Vector3::Lerp(from, to, engine::Mathf::Clamp01(progress)));
        if (progress > 1.0f) {
            progress = 0.0f;
            from = to;
            to = to == end ? start : end;
        }
        co_await engine::NextFrame{};
    }
}

} // namespace game
