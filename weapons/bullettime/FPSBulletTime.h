#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/routine/Routine.h"
#include "weapons/projectile/FPSBullet.h"

namespace game {

enum class BulletTimeStep : int32_t { None = 0, Fire = 1, Fly = 2, Near = 3, Hit = 4, Reset = 5, End = 6 };

// The slow-motion kill shot: a pooled bullet that slows the whole game at launch while the
// camera clips follow it, speeds up in flight, slows again just before it strikes, restores
// normal speed on the hit and plays the ending clip before it goes back to its pool. Step
// lengths count one fixed physics step per frame whatever the time scale; the clips play on
// real time. A shot that is not released by its hit damages each collider once and flies on;
// the flight's time-out ends every flight. A launch must follow the usual bullet set-up (tags,
// layers, damage, UpdateState).
class FPSBulletTime : public FPSBullet {
public:
    static constexpr std::string_view typeName = "FPSBulletTime";

    float bulletForce = 0.03f; // distance per frame at time scale 1
    // game time scales of the launch, flight and approach
    float fireTimeSpeed = 0.005f;
    float flyTimeSpeed = 0.7f;
    float hitTimeSpeed = 0.01f;
    // step lengths in seconds of fixed steps, one step counted per frame
    float fireTimeDuration = 2.0f;
    float overTimeDuration = 2.0f;
    float nearTimeDuration = 3.0f;
    engine::Ref<engine::GameObject> bulletRender;
    engine::Ref<engine::TrailRenderer> bulletTrail;
    engine::Ref<engine::Animation> bulletTimeAni; // holds the camera clips

    engine::Vector3 bulletTimeDir;
    float bulletTimeDt = 0.0f;
    BulletTimeStep bulletTimeStep = BulletTimeStep::None;
    // Called once when the sequence ends and the bullet is back in its pool, then cleared.
    std::function<void()> onReleaseBullet;

    // flight
    void Launch(const engine::Vector3& shotDir);
    void Update() override;
    // The listener may hold whoever launched the shot (and so this bullet): let go of it.
    void OnDestroy() override { onReleaseBullet = nullptr; }

    static constexpr auto Fields() {
        using engine::Field;
        using B = FPSBulletTime;
        return std::tuple_cat(
            FPSBullet::Fields(),
            std::tuple{Field<&B::bulletForce>("bulletForce"), Field<&B::fireTimeSpeed>("fireTimeSpeed"),
                       Field<&B::flyTimeSpeed>("flyTimeSpeed"), Field<&B::hitTimeSpeed>("hitTimeSpeed"),
                       Field<&B::fireTimeDuration>("fireTimeDuration"),
                       Field<&B::overTimeDuration>("overTimeDuration"),
                       Field<&B::nearTimeDuration>("nearTimeDuration"),
                       Field<&B::bulletRender>("bulletRender"), Field<&B::bulletTrail>("bulletTrail"),
                       Field<&B::bulletTimeAni>("bulletTimeAni")});
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Ends the flight; the pool gets the object back once the ending clip has had its time.
    void ReleaseBullet() override;

private:
    void ApplyBulletTime(BulletTimeStep step);
    void UpdateBulletTime();
    void FlyStep();
    void StrikeAt(const engine::RaycastHit& hit, const engine::Ref<engine::GameObject>& target);
    // Whether a line test from the last position to `ahead` in front of the bullet finds anything.
    bool IsSomethingAhead(float ahead) const;
    bool HasTimerReached(float duration) const;
    void PlayCameraClip(const char* clipName);
    void StopCameraClip();

    engine::Coroutine aniCor;
    bool hasPushed = false;
    // Damaged in this flight: a shot that is not released by its hit passes them unharmed.
    std::vector<engine::Ref<engine::Collider>> struck;
};

} // namespace game
