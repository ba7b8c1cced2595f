/*
 * Carries out a bot's grenade throw, from the animation event to the flying body. Throw looks up
 * the named entry and starts Launch, which turns the bot, waits out the entry's delay and calls
 * Release to spawn the grenade and set it going. inThrow blocks a second throw until Launch has
 * finished its busy wait. If the bot dies during the delay, the grenade is either dropped without
 * a launch or not spawned at all, depending on how far the throw had come.
 */
#include "actors/aiweapons/AIThrowGrenadeManager.h"

#include <cmath>

#include "actors/AIBody.h"
#include "actors/aiweapons/AIAttacker.h"
#include "actors/aiweapons/AIGrenadeBullet.h"
#include "battle/BattleData.h"
#include "core/framework/audio/AudioManager.h"
#include "core/framework/pool/PoolManager.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "data/physics/FPSLayerController.h"
#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/controller/AIControllerBase.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

namespace game {

void AIThrowGrenadeManager::RegisterAnimationEvents() {
    // The static initializer runs once for the whole program, so the event is registered a single
    // time however many bots wake up.
    static const bool registered = [] {
        engine::AnimationEventRegistry::Register<AIThrowGrenadeManager>("Throw",
                                                                        &AIThrowGrenadeManager::Throw);
        return true;
    }();
    (void)registered;
}

void AIThrowGrenadeManager::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void AIThrowGrenadeManager::Awake() {
    RegisterAnimationEvents();
    controlAI = GetComponent<kit::AIControllerBase>();
}

void AIThrowGrenadeManager::OnDisable() {
    // A throw cut short never reaches the end of Launch; with the flag still up, CanThrow would
    // refuse all later throws.
    inThrow = false;
    timeToThrow = 0.0f;
}

bool AIThrowGrenadeManager::CanThrow() const {
    if (inThrow || !controlAI || controlAI->isDead() || controlAI->customAction) {
        return false;
    }
    const auto& ragdoll = controlAI->ragdollSwitch();
    return !(ragdoll && ragdoll->isActive());
}

void AIThrowGrenadeManager::Throw(const std::string& throwableObjectName) {
    if (!CanThrow()) {
        return;
    }
    for (std::size_t i = 0; i < throwableObjects.size(); ++i) {
        if (throwableObjects[i].name == throwableObjectName) {
            // The first entry with the name wins, and an unknown name starts nothing. Launch gets
            // the index, not a reference, and looks the entry up again after its waits.
            StartCoroutine(Launch(i));
            return;
        }
    }
}

engine::Vector3 AIThrowGrenadeManager::targetPosition() const {
    return controlAI ? controlAI->sight.lastTargetPosition : transform()->position();
}

engine::Vector3 AIThrowGrenadeManager::targetDirection() const {
    // Without a target the bot throws the way it already faces. Otherwise the result is the full
    // offset to the target, not a unit vector.
    if (!controlAI || !controlAI->HasTarget()) {
        return transform()->forward();
    }
    return targetPosition() - transform()->position();
}

engine::Ref<engine::Transform> AIThrowGrenadeManager::StartPoint(const AIThrowableObject& throwable) const {
    if (throwable.customStartingPoint) {
        return transform()->Find(throwable.startingPoint);
    }
    return defaultThrowStartPoint;
}

// Ends after the release and the busy wait, or at once when the body dies early in the wait.
engine::Routine AIThrowGrenadeManager::Launch(std::size_t index) {
    throwableObjects[index].onStartThrow.Invoke();
    inThrow = true;
    const engine::Vector3 facing = targetDirection();
    controlAI->TurnTo(facing);
    // The destination is the bot's own position, so it stays on the spot while it faces the
    // target.
    controlAI->StrafeMoveTo(controlAI->transform()->position(), facing, kit::AISpeed::Walking);
    timeToThrow = 0.0f;
    const engine::Ref<engine::Transform> start = StartPoint(throwableObjects[index]);
    bool canInstantiate = true;
    bool canThrow = true;
    while (timeToThrow < throwableObjects[index].throwObjectDelayTime) {
        timeToThrow += engine::Time::deltaTime();
        if (!engine::IsAlive(controlAI) || controlAI->isDead()) {
            // With a minimum of 0.3 s, a bot that dies 0.2 s into the delay releases nothing,
            // while one that dies at 0.4 s still lets the grenade go, though canThrow keeps it
            // from being launched.
            canInstantiate = timeToThrow >= throwableObjects[index].minTimeToThrowAfterDead;
            canThrow = false;
            break;
        }
        co_await engine::NextFrame();
    }
    timeToThrow = 0.0f;
    const AIThrowableObject& throwable = throwableObjects[index];
    // A start point that was not found ends the throw here: the finish signal still fires, but
    // there is no busy wait.
    if (canInstantiate && start) {
        Release(throwable, start, canThrow);
        throwable.onFinishThrow.Invoke();
        // An entry with a collision delay of 0.5 s keeps the bot busy for 1 s after a real throw;
        // a dropped grenade takes a fixed 1 s.
        co_await engine::WaitForSeconds(canThrow ? throwable.activeCollisionDelayTime * 2.0f : 1.0f);
    } else {
        throwable.onFinishThrow.Invoke();
    }
    inThrow = false;
}

void AIThrowGrenadeManager::Release(const AIThrowableObject& throwable,
                                    const engine::Ref<engine::Transform>& start, bool canThrow) {
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(throwable.prefab);
    if (!prefab) {
        return;
    }
    engine::Ref<engine::GameObject> thrown =
        PoolManager::SpawnObject(prefab, start->position(), start->rotation());
    if (auto grenade = thrown->GetComponent<AIGrenadeBullet>()) {
        const int32_t value = BattleData::AI ? BattleData::AI->GetAIGrenadeDamage() : 0;
        // This comes before the early returns below because it also starts the timer that brings
        // the grenade back to its pool, which a merely dropped one needs too.
        grenade->InitBullet(value, damageType, DamageLayer(), AttackerOf(transform()));
    }
    engine::Ref<engine::Rigidbody> body = thrown->GetComponent<engine::Rigidbody>();
    if (!body) {
        return;
    }
    // A kinematic body ignores forces and gravity, so this is switched off for a dropped grenade
    // as well as for a thrown one.
    body->SetIsKinematic(false);
    if (!canThrow) {
        return;
    }
    if (BattleData::Mode.IsPVPMode && !fireClip.empty()) {
        AudioManager::Instance()->PlayClip(engine::Resources::Load<engine::AudioClip>(fireClip), 254, false,
                                           1.0f);
    }
    // The target position is read again here, after the delay, so the launch can aim at a newer
    // spot than the one the bot turned to.
    LaunchObject(*body, *start, targetPosition(), throwable.throwAngle);
}

int32_t AIThrowGrenadeManager::DamageLayer() const {
    const auto* body = dynamic_cast<const AIBody*>(controlAI.get());
    // Without an AIBody or the level's data there is no faction to choose targets for, and the
    // mask stays empty.
    if (body == nullptr || !GlobalData::assets || !GlobalData::assets->levelPvpData) {
        return 0;
    }
    const FactionType faction = body->faction;
    const int32_t targets = GlobalData::assets->levelPvpData->GetDamageTarget(
        faction, BattleData::Mode.playMode, !BattleData::Mode.IsSameFaction(faction));
    return FPSLayerController::GetAIDamgeLayer(targets, false);
}

engine::Vector3 AIThrowGrenadeManager::StartVelocity(engine::Transform& startPTransform,
                                                     const engine::Vector3& targetP, float angle) {
    const float distance = engine::Vector3::Distance(startPTransform.position(), targetP);
    // This turns the start point itself and leaves it turned. The velocity below is built in its
    // frame, with z towards the target and y up.
    startPTransform.LookAt(targetP);
    const float theta = angle * engine::Mathf::Deg2Rad;
    const float gravity = engine::Physics::gravity().y;
    // This is the launch speed that covers the distance on level ground. Gravity's y is negative,
    // hence the minus sign. For 10 m at 45 degrees and a gravity of -9.81 it gives about 9.9 m/s,
    // roughly 7 up and 7 forward. The angle must lie between 0 and 90 degrees, both excluded, or
    // the division or the root breaks down.
    const float speed = std::sqrt(-distance * gravity / std::sin(2.0f * theta));
    const engine::Vector3 local(0.0f, speed * std::sin(theta), speed * std::cos(theta));
    return startPTransform.TransformVector(local) * throwForceScale;
}

void AIThrowGrenadeManager::LaunchObject(engine::Rigidbody& projectily, engine::Transform& startPTransform,
                                         const engine::Vector3& targetP, float angle) {
    // VelocityChange ignores the mass, so light and heavy grenades fly the same arc.
    projectily.AddForce(StartVelocity(startPTransform, targetP, angle), engine::ForceMode::VelocityChange);
}

} // namespace game
