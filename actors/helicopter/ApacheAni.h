#pragma once

#include <functional>
#include <tuple>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"

namespace engine {
class Animation;
class Animator;
class Camera;
class Transform;
} // namespace engine

namespace game {

class FadeInOutUI;

// The insertion before play: the helicopter flies in, opens its door, drops a rope, the
// character slides down it and lands, the rope is taken in, the door closes and the helicopter
// leaves. The end events of the clips drive each step; the slide checks the ground every
// `checkGroundDuration` seconds with a short ray. Under a full-screen fade the view is handed
// over (`onPlayerReady`), then the insertion object destroys itself.
class ApacheAni : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::Animation> apacheAni;
    engine::Ref<engine::Animation> doorAni;
    engine::Ref<engine::Animation> ropeAni;
    engine::Ref<engine::Animation> cameraAni;
    engine::Ref<engine::Transform> sliderRoot; // slides down the rope, carrying the character
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::Transform> playerGroundRoot; // takes the character after landing
    engine::Ref<engine::Camera> apacheCamera;
    float sliderSpeed = 1.0f; // metres per second
    engine::Ref<engine::Transform> weaponObj;
    engine::Ref<engine::Transform> weaponHandle;
    int32_t groundLayer = 1;
    float checkGroundY = 1.0f;            // metres of the ground ray
    float checkGroundDuration = 0.1f;     // seconds between two ground checks
    engine::Ref<FadeInOutUI> fadeInOutUI; // the full-screen fade panel
    bool initOnStart = false;             // a level scene's own start of the insertion
    std::function<void()> onPlayerReady;

    bool isSliding() const { return checkGroundAble; }

    void InitApache();
    // clip ends, in the order they come
    void PlayApacheEnd();
    void PlayDoorEnd();
    void PlayRopeEnd();
    void PlaySlide();
    void PlayToGroundEnd();
    void PlayCollectRopeEnd();
    void PlayDoorCloseEnd();
    void PlayEnterAniEnd();
    void PlayAimingStart();
    // Clears the fade panel over `duration` seconds / covers the screen with it.
    void FadeIn(float duration);
    void FadeOut(float duration);

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
    // The clip events that call the steps by name.
    static void RegisterEvents();

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ApacheAni::playerAnimator>("playerAnimator"),
                          engine::Field<&ApacheAni::apacheAni>("apacheAni"),
                          engine::Field<&ApacheAni::doorAni>("doorAni"),
                          engine::Field<&ApacheAni::ropeAni>("ropeAni"),
                          engine::Field<&ApacheAni::cameraAni>("cameraAni"),
                          engine::Field<&ApacheAni::sliderRoot>("sliderRoot"),
                          engine::Field<&ApacheAni::playerTrans>("playerTrans"),
                          engine::Field<&ApacheAni::playerGroundRoot>("playerGroundRoot"),
                          engine::Field<&ApacheAni::apacheCamera>("apacheCamera"),
                          engine::Field<&ApacheAni::sliderSpeed>("sliderSpeed"),
                          engine::Field<&ApacheAni::weaponObj>("weaponObj"),
                          engine::Field<&ApacheAni::weaponHandle>("weaponHandle"),
                          engine::Field<&ApacheAni::groundLayer>("groundLayer"),
                          engine::Field<&ApacheAni::checkGroundY>("checkGroundY"),
                          engine::Field<&ApacheAni::checkGroundDuration>("checkGroundDuration"),
                          engine::Field<&ApacheAni::fadeInOutUI>("fadeInOutUI"),
                          engine::Field<&ApacheAni::initOnStart>("initOnStart")};
    }

private:
    static void PlayClip(const engine::Ref<engine::Animation>& animation, const char* clip);
    void ShowFadePanel(bool shown);
    engine::Routine Close();

    bool checkGroundAble = false;
    float checkGroundDt = 0.0f;
    engine::Coroutine closeCor;
};

// On the animated helicopter: forwards its clips' end events to the insertion.
class ApacheAniEvent : public engine::Behaviour {
public:
    engine::Ref<ApacheAni> aniRoot;

    static constexpr auto Fields() { return std::tuple{engine::Field<&ApacheAniEvent::aniRoot>("aniRoot")}; }

    void PlayApacheAniEnd();
    void PlayDoorAniEnd();
    void PlayRopeAniEnd();
    void PlayCollectRopeAniEnd();
    void PlayDoorCloseAniEnd();
    void PlayEnterAniEnd();
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
