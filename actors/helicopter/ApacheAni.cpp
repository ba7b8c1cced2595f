/*
 * Runs the insertion as a chain in which each step starts a clip or an animator trigger, and an
 * animation event calls the next step by name. The slide is the exception: PlaySlide raises
 * checkGroundAble, and Update moves the slider until a ray finds the ground. ApacheAniEvent passes
 * on events raised on another object. The chain ends in the Close coroutine, which covers the
 * screen, hands over the view and destroys the object.
 */
#include "actors/helicopter/ApacheAni.h"

#include "core/framework/fades/FadeInOutUI.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/routine/Waits.h"

namespace game {

namespace {
constexpr float InsertionFadeIn = 0.3f; // seconds of the first clearing
constexpr float HandOverFade = 0.8f;    // seconds of each fade around the hand-over
constexpr float LastClearing = 1.0f;    // seconds from the hand-over fade to the end
} // namespace

// An unassigned animation is passed over without an error, but then no end event of that clip
// arrives to start the next step.
void ApacheAni::PlayClip(const engine::Ref<engine::Animation>& animation, const char* clip) {
    if (animation) {
        animation->Play(clip);
    }
}

void ApacheAni::Start() {
    // With initOnStart off nothing begins here, and InitApache has to be called from outside.
    if (initOnStart) {
        InitApache();
    }
}

void ApacheAni::InitApache() {
    PlayClip(apacheAni, "ApacheAni");
    PlayClip(cameraAni, "ApacheCameraStartAni");
    FadeIn(InsertionFadeIn);
}

void ApacheAni::PlayApacheEnd() {
    PlayClip(doorAni, "ApacheDoorOpenAni");
}

void ApacheAni::PlayDoorEnd() {
    PlayClip(ropeAni, "RopeAni");
}

void ApacheAni::PlayRopeEnd() {
    if (playerAnimator) {
        playerAnimator->SetTrigger("TriggerJump");
    }
}

void ApacheAni::PlaySlide() {
    // From here Update moves the slider. The countdown begins at zero, so the first frame with
    // time passing also checks the ground.
    checkGroundAble = true;
    PlayClip(cameraAni, "ApacheCameraAni");
}

void ApacheAni::Update() {
    if (!checkGroundAble || !sliderRoot) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Moves against the slider's own up axis, so a tilted rope is followed along its tilt. The
    // step is scaled by time: 1 metre per second over 0.02 seconds gives 0.02 metres.
    sliderRoot->SetPosition(sliderRoot->position() - sliderRoot->up() * (sliderSpeed * dt));
    checkGroundDt -= dt;
    // The slider moves every frame, but the ray waits for the countdown. From 0.1 seconds, frames
    // of 0.03 leave 0.07, 0.04, 0.01 and then -0.02, so the fourth frame checks.
    if (checkGroundDt >= 0.0f) {
        return;
    }
    checkGroundDt = checkGroundDuration;
    engine::RaycastHit hit;
    // The ray is checkGroundY long, so landing is noticed while the slider is still up to that far
    // above the ground. At the default speed it moves about 0.1 metres between checks, well within
    // the 1 metre ray. Trigger volumes do not count as ground.
    if (engine::Physics::Raycast(sliderRoot->position(), -sliderRoot->up(), hit, checkGroundY, groundLayer,
                                 engine::QueryTriggerInteraction::Ignore)) {
        // Ends both the movement and the checks, so TriggerGround is sent once per slide.
        checkGroundAble = false;
        if (playerAnimator) {
            playerAnimator->SetTrigger("TriggerGround");
        }
    }
}

void ApacheAni::PlayToGroundEnd() {
    PlayClip(ropeAni, "RopeCollAni");
}

void ApacheAni::PlayCollectRopeEnd() {
    PlayClip(doorAni, "ApacheDoorCloseAni");
    if (playerTrans && playerGroundRoot) {
        // The character changes parent here, before PlayDoorCloseEnd starts the helicopter's exit
        // clip.
        playerTrans->SetParent(playerGroundRoot, true);
    }
}

void ApacheAni::PlayDoorCloseEnd() {
    PlayClip(apacheAni, "ApacheExitAni");
    PlayClip(cameraAni, "ApacheCameraExitAni");
}

void ApacheAni::PlayEnterAniEnd() {
    // A repeated end event while the hand-over is running must not start a second one.
    if (!closeCor.isRunning()) {
        closeCor = StartCoroutine(Close());
    }
}

void ApacheAni::PlayAimingStart() {
    if (weaponObj && weaponHandle) {
        // Clearing the local position and rotation after the new parent is set puts the weapon
        // exactly at the handle, whatever pose it had before.
        weaponObj->SetParent(weaponHandle, false);
        weaponObj->SetLocalPosition(engine::Vector3::zero());
        weaponObj->SetLocalRotation(engine::Quaternion::identity());
    }
}

void ApacheAni::FadeIn(float duration) {
    // The panel is switched on before the fade starts, since Close leaves it inactive at the end.
    ShowFadePanel(true);
    if (fadeInOutUI) {
        fadeInOutUI->FadeIn(duration, fadeInOutUI->GetImgAProgress());
    }
}

void ApacheAni::FadeOut(float duration) {
    ShowFadePanel(true);
    if (fadeInOutUI) {
        fadeInOutUI->FadeOut(duration, 0.0f);
    }
}

void ApacheAni::ShowFadePanel(bool shown) {
    if (fadeInOutUI) {
        fadeInOutUI->gameObject()->SetActive(shown);
    }
}

engine::Routine ApacheAni::Close() {
    co_await engine::NextFrame();
    // The steps take 0.8 seconds to cover, then 1.0 from the hand-over to the end, about 1.8 in
    // all after the first frame.
    FadeOut(HandOverFade);
    co_await engine::WaitForSeconds(HandOverFade);
    // The hand-over happens under a covered screen, whichever ran first this frame.
    if (fadeInOutUI) {
        fadeInOutUI->Complete();
    }
    if (playerTrans) {
        playerTrans->gameObject()->SetActive(false);
    }
    if (apacheCamera) {
        apacheCamera->SetEnabled(false);
    }
    // Called once the character is hidden and the insertion camera is off, so the listener can
    // bring in its own view before the screen clears.
    if (onPlayerReady) {
        onPlayerReady();
    }
    FadeIn(HandOverFade);
    // One second outlasts the 0.8 second clearing by 0.2, so the panel is not switched off halfway
    // through it.
    co_await engine::WaitForSeconds(LastClearing);
    ShowFadePanel(false);
    // Destruction comes last because this coroutine belongs to the object and still has to hide
    // the panel.
    engine::Object::Destroy(gameObject());
}

void ApacheAni::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void ApacheAni::RegisterEvents() {
    // Once per process: the registry keeps every handler added.
    static const bool registered = [] {
        using engine::AnimationEventRegistry;
        // The strings are the names the clip events carry; renaming one here without the clip
        // breaks the chain at that step.
        AnimationEventRegistry::Register<ApacheAni>("PlaySlide", &ApacheAni::PlaySlide);
        AnimationEventRegistry::Register<ApacheAni>("PlayToGroundEnd", &ApacheAni::PlayToGroundEnd);
        AnimationEventRegistry::Register<ApacheAni>("PlayEnterAniEnd", &ApacheAni::PlayEnterAniEnd);
        AnimationEventRegistry::Register<ApacheAni>("PlayAimingStart", &ApacheAni::PlayAimingStart);
        AnimationEventRegistry::Register<ApacheAniEvent>("PlayApacheAniEnd",
                                                         &ApacheAniEvent::PlayApacheAniEnd);
        AnimationEventRegistry::Register<ApacheAniEvent>("PlayDoorAniEnd", &ApacheAniEvent::PlayDoorAniEnd);
        AnimationEventRegistry::Register<ApacheAniEvent>("PlayRopeAniEnd", &ApacheAniEvent::PlayRopeAniEnd);
        AnimationEventRegistry::Register<ApacheAniEvent>("PlayCollectRopeAniEnd",
                                                         &ApacheAniEvent::PlayCollectRopeAniEnd);
        AnimationEventRegistry::Register<ApacheAniEvent>("PlayDoorCloseAniEnd",
                                                         &ApacheAniEvent::PlayDoorCloseAniEnd);
        AnimationEventRegistry::Register<ApacheAniEvent>("PlayEnterAniEnd", &ApacheAniEvent::PlayEnterAniEnd);
        return true;
    }();
    (void)registered;
}

// relay

void ApacheAniEvent::PlayApacheAniEnd() {
    // Without a linked insertion the event is dropped and the sequence stays at its current step.
    if (aniRoot) {
        aniRoot->PlayApacheEnd();
    }
}
void ApacheAniEvent::PlayDoorAniEnd() {
    if (aniRoot) {
        aniRoot->PlayDoorEnd();
    }
}
void ApacheAniEvent::PlayRopeAniEnd() {
    if (aniRoot) {
        aniRoot->PlayRopeEnd();
    }
}
void ApacheAniEvent::PlayCollectRopeAniEnd() {
    if (aniRoot) {
        aniRoot->PlayCollectRopeEnd();
    }
}
void ApacheAniEvent::PlayDoorCloseAniEnd() {
    if (aniRoot) {
        aniRoot->PlayDoorCloseEnd();
    }
}
void ApacheAniEvent::PlayEnterAniEnd() {
    if (aniRoot) {
        // Leads to the same method as the event registered for ApacheAni itself; its closeCor test
        // covers both ways in.
        aniRoot->PlayEnterAniEnd();
    }
}

} // namespace game
