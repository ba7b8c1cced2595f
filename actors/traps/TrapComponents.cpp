/*
 * Registers the trap component types with the document reader and supplies readers for the two
 * list fields that hold links, Effects and Mechanisms. Each reader checks that it has an array,
 * sizes the target vector to match, then fills it entry by entry. Plain settings are read straight
 * into the element, while a component link goes through ReadLink with a callback that stores the
 * target. Every entry carries its own path, so a problem can be reported at the place where it
 * occurs.
 */
#include "actors/traps/TrapComponents.h"

#include <string>
#include <utility>

#include "actors/traps/ActiveHandler.h"
#include "actors/traps/AudioHandler.h"
#include "actors/traps/CustomEffectHandler.h"
#include "actors/traps/DamageSource.h"
#include "actors/traps/DocumentLinkLists.h"
#include "actors/traps/ParticleHandler.h"
#include "actors/traps/RayHandler.h"
#include "actors/traps/Trap.h"
#include "actors/traps/TrapAnimator.h"
#include "actors/traps/TrapParticle.h"
#include "actors/traps/TrapPhysics.h"
#include "actors/traps/TrapTrigger.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"

namespace game {

namespace {

using engine::DocumentLinks;
using nlohmann::json;

// Called before a list is sized, because json::size() also answers for other types (0 for null, 1
// for a number) and would not reveal the mistake.
void ExpectArray(const json& list, const std::string& at) {
    if (!list.is_array()) {
        engine::ThrowWrongType(list, at, "an array");
    }
}

// Templated on the mechanism type because each registration needs a reader that takes a Ref to its
// own type. Keys left out of an entry keep the defaults of EffectElement: the Activate event and
// the PlayOnce command.
template <class T>
void ReadEffects(const engine::Ref<T>& mechanism, const json& list, const std::string& at,
                 DocumentLinks& links) {
    ExpectArray(list, at);
    // The vector gets its full size before any link is read, so the element references and the
    // indices held by the callbacks stay valid throughout the loop.
    mechanism->Effects.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        // The index is appended to the list's path: the second entry of a list at "x/Effects"
        // becomes "x/Effects/1", and its command "x/Effects/1/command".
        const std::string path = at + "/" + std::to_string(i);
        engine::ExpectKnownKeys(entry, path, {"onEvent", "effect", "command"});
        EffectElement& element = mechanism->Effects[i];
        if (entry.contains("onEvent")) {
            engine::ReadSetting(entry["onEvent"], path + "/onEvent", element.onEvent);
        }
        if (entry.contains("command")) {
            engine::ReadSetting(entry["command"], path + "/command", element.command);
        }
        if (entry.contains("effect")) {
            // The callback holds the mechanism and an index instead of a reference to the element,
            // so it finds the right slot whenever it runs, provided the list is not shortened or
            // reordered.
            document_lists::ReadLink<EffectHandler>(entry["effect"], path + "/effect", links,
                                                    [mechanism, i](engine::Ref<EffectHandler> target) {
                                                        mechanism->Effects[i].effect = std::move(target);
                                                    });
        }
    }
}

void ReadMechanisms(const engine::Ref<Trap>& trap, const json& list, const std::string& at,
                    DocumentLinks& links) {
    ExpectArray(list, at);
    trap->Mechanisms.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string path = at + "/" + std::to_string(i);
        engine::ExpectKnownKeys(entry, path, {"Element", "Delay"});
        // Without a Delay the entry stays at 0, which Trap::DoActivate starts at once even when
        // the trap is not in sync.
        if (entry.contains("Delay")) {
            engine::ReadSetting(entry["Delay"], path + "/Delay", trap->Mechanisms[i].Delay);
        }
        if (entry.contains("Element")) {
            document_lists::ReadLink<TrapMechanism>(entry["Element"], path + "/Element", links,
                                                    [trap, i](engine::Ref<TrapMechanism> target) {
                                                        trap->Mechanisms[i].Element = std::move(target);
                                                    });
        }
    }
}

template <class T> void RegisterMechanism() {
    document_lists::RegisterWithLists<T>(std::pair{std::string("Effects"), &ReadEffects<T>});
}

} // namespace

// A new TrapMechanism type belongs with the RegisterMechanism calls: its Effects field is marked
// RunTime and depends on the reader attached there. Types without such a list are registered
// plainly.
void TrapComponents::Register() {
    document_lists::RegisterWithLists<Trap>(std::pair{std::string("Mechanisms"), &ReadMechanisms});
    RegisterMechanism<TrapAnimator>();
    RegisterMechanism<TrapParticle>();
    RegisterMechanism<TrapPhysics>();
    engine::ComponentRegistry::Register<ActiveHandler>();
    engine::ComponentRegistry::Register<AudioHandler>();
    engine::ComponentRegistry::Register<CustomEffectHandler>();
    engine::ComponentRegistry::Register<DamageSource>();
    engine::ComponentRegistry::Register<ParticleHandler>();
    engine::ComponentRegistry::Register<RayHandler>();
    engine::ComponentRegistry::Register<TrapTrigger>();
    engine::ComponentRegistry::Register<TrapRaycast>();
}

} // namespace game
