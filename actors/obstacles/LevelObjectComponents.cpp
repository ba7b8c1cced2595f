/*
 * Tells the component registry how to create the level's objects from JSON documents. Types whose
 * settings are described by the type itself go through the plain Register call, while health,
 * animators and trap obstacles get readers written here, because they need a step after reading, a
 * resource lookup or lists of links to other components. Those readers are templates or functions
 * in the unnamed namespace, and Register calls them along with the registration of the trap and
 * animation event packages. Nothing is created here; a reader runs later, when a document uses its
 * type.
 */
#include "actors/obstacles/LevelObjectComponents.h"

#include <string>
#include <utility>

#include "actors/animevents/AnimEventTypes.h"
#include "actors/guide/GuidePractice.h"
#include "actors/guide/GuideTarget.h"
#include "actors/guide/PathIndication.h"
#include "actors/helicopter/ApacheAni.h"
#include "actors/helicopter/ApacheBattleCtrl.h"
#include "actors/helicopter/ObstacleApache.h"
#include "actors/obstacles/ObstacleBomb.h"
#include "actors/obstacles/ObstacleDoor.h"
#include "actors/obstacles/ObstacleHandle.h"
#include "actors/obstacles/ObstacleTraps.h"
#include "actors/traps/DamageSource.h"
#include "actors/traps/DocumentLinkLists.h"
#include "actors/traps/RayHandler.h"
#include "actors/traps/Trap.h"
#include "actors/traps/TrapAnimator.h"
#include "actors/traps/TrapComponents.h"
#include "actors/triggers/TriggerAIAction.h"
#include "actors/triggers/TriggerAIAudio.h"
#include "actors/triggers/TriggerAction.h"
#include "actors/triggers/TriggerChangelessGatling.h"
#include "actors/triggers/TriggerDropWeapon.h"
#include "actors/triggers/TriggerEscort.h"
#include "actors/triggers/TriggerGrenade.h"
#include "actors/triggers/TriggerMineClear.h"
#include "actors/triggers/TriggerTimeBomb.h"
#include "core/framework/fades/FadeInOutUI.h"
#include "core/framework/objects/MergeChildrenMesh.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace game {

namespace {

using document_lists::ReadLinkList;
using nlohmann::json;

// Registers a trap obstacle together with its link lists, which name other components of the
// document. The "animators" list is declared on ObstacleTrapBase, so its reader goes through the
// base class and serves every T used with this template.
template <class T> void RegisterTrapObstacle() {
    auto animators = [](const engine::Ref<T>& obstacle, const json& list, const std::string& at,
                        engine::DocumentLinks& links) {
        ReadLinkList<ObstacleTrapBase, TrapAnimator>(obstacle, &ObstacleTrapBase::animators, list, at, links);
    };
    // Tests at compile time whether T has a member named transforms. The branch not taken is never
    // instantiated, so &T::transforms need not exist for the other traps. Renaming that member
    // would silently drop the "transforms" list from the registration rather than fail to compile
    // here.
    if constexpr (requires(T obstacle) { obstacle.transforms; }) {
        auto transforms = [](const engine::Ref<T>& obstacle, const json& list, const std::string& at,
                             engine::DocumentLinks& links) {
            ReadLinkList<T, engine::Transform>(obstacle, &T::transforms, list, at, links);
        };
        document_lists::RegisterWithLists<T>(std::pair{std::string("animators"), animators},
                                             std::pair{std::string("transforms"), transforms});
    } else {
        document_lists::RegisterWithLists<T>(std::pair{std::string("animators"), animators});
    }
}

// The kit's bare health (or one that adds nothing to it): "maxHealth" (full at start) and "isImmortal".
template <class T> void RegisterHealth() {
    // A reader adds the component to the object first and then overwrites its defaults, so a key
    // left out of the document keeps the value T starts with. The path is extended with the key's
    // name so that a bad setting can be located in the document.
    engine::ComponentRegistry::RegisterReader<T>([](engine::GameObject& object, const json& settings,
                                                    const std::string& path, engine::DocumentLinks&) {
        // This list has to name each key read below, and "$type" as well, since the settings
        // object still carries it.
        engine::ExpectKnownKeys(settings, path, {"$type", "maxHealth", "isImmortal"});
        auto health = object.AddComponent<T>();
        if (settings.contains("maxHealth")) {
            engine::ReadSetting(settings["maxHealth"], path + "/maxHealth", health->maxHealth);
        }
        if (settings.contains("isImmortal")) {
            engine::ReadSetting(settings["isImmortal"], path + "/isImmortal", health->isImmortal);
        }
        // Has to come after maxHealth is read: resetting earlier would fill the health to the
        // default maximum instead of the document's.
        health->ResetHealth();
    });
}

// An animator and its controller document: "controller" (a resource path under Animators/).
void RegisterAnimator() {
    engine::ComponentRegistry::RegisterReader<engine::Animator>(
        [](engine::GameObject& object, const json& settings, const std::string& path,
           engine::DocumentLinks&) {
            // Keep in step with the keys read below.
            engine::ExpectKnownKeys(settings, path, {"$type", "controller"});
            auto animator = object.AddComponent<engine::Animator>();
            std::string controller;
            if (settings.contains("controller")) {
                engine::ReadSetting(settings["controller"], path + "/controller", controller);
            }
            // A controller that loads is handed over to the animator. If nothing loads, the name
            // decides: a missing or empty "controller" leaves the animator without one, which is
            // allowed, while a name that matches no document throws with the path of the setting,
            // so a typing mistake stops the read instead of giving an object that never animates.
            if (auto loaded = AnimatorControllerDocuments::Load(controller)) {
                animator->SetRuntimeAnimatorController(std::move(loaded));
            } else if (!controller.empty()) {
                throw engine::SettingError(path + "/controller", "no controller \"" + controller + "\"");
            }
        });
}

} // namespace

// A type has to be registered before a document that uses it is read, so a new level component
// needs its line here or in one of the packages called first.
void LevelObjectComponents::Register() {
    TrapComponents::Register();
    AnimEventTypes::Register();
    RegisterAnimator();
    RegisterHealth<kit::HealthControllerBase>();
    // ObstacleApache shares the bare health reader, so its documents can set just the two health
    // keys; a further setting would need a reader of its own.
    RegisterHealth<ObstacleApache>();
    engine::ComponentRegistry::Register<ObstacleHandle>();
    engine::ComponentRegistry::Register<ObstacleDoor>();
    engine::ComponentRegistry::Register<ObstacleBomb>();
    engine::ComponentRegistry::Register<MergeChildrenMesh>();
    // The traps go through the template above rather than the plain Register call because of their
    // link lists.
    RegisterTrapObstacle<ObstacleTrapSawblade>();
    RegisterTrapObstacle<ObstacleFlametwr>();
    RegisterTrapObstacle<ObstacleLaser>();
    RegisterTrapObstacle<ObstacleSplike>();
    engine::ComponentRegistry::Register<GuideTarget>();
    engine::ComponentRegistry::Register<GuideTargetPhy>();
    engine::ComponentRegistry::Register<GuidePractice>();
    engine::ComponentRegistry::Register<PathIndication>();
    engine::ComponentRegistry::Register<ApacheAni>();
    engine::ComponentRegistry::Register<FadeInOutUI>();
    engine::ComponentRegistry::Register<ApacheAniEvent>();
    engine::ComponentRegistry::Register<ApacheBattleCtrl>();
    ApacheAni::RegisterEvents();
    engine::ComponentRegistry::Register<TriggerAIAction>();
    engine::ComponentRegistry::Register<TriggerAction>();
    engine::ComponentRegistry::Register<TriggerDropWeapon>();
    engine::ComponentRegistry::Register<TriggerChangelessGatling>();
    engine::ComponentRegistry::Register<TriggerGrenade>();
    engine::ComponentRegistry::Register<TriggerEscort>();
    engine::ComponentRegistry::Register<TriggerMineClear>();
    engine::ComponentRegistry::Register<TriggerTimeBomb>();
    engine::ComponentRegistry::Register<TriggerAIAudio>();
}

} // namespace game
