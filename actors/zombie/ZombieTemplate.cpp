/*
 * Builds the three zombie templates in code. Register ties each model path to a builder for
 * Resources; Build reads the kind from the end of the path, starts from the shared melee frame and
 * puts the zombie's tag, sounds, effects, graph and pace on it. The name is the one input that
 * makes the kinds differ.
 */
#include "actors/zombie/ZombieTemplate.h"

#include <string>

#include "actors/melee/MeleeBodyFrame.h"
#include "actors/zombie/AIZombie.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/combat/MeleeAttackObject.h"

namespace game {

namespace {

constexpr float StrikeLength = 1.8f; // metres before the chest

} // namespace

void ZombieTemplate::Register() {
    for (std::string_view path : ModelPaths) {
        // The lambda keeps only a view of the path, which stays valid because ModelPaths is static
        // and its views point at string literals.
        engine::Resources::RegisterTemplate(std::string(path), [path] { return Build(path); });
    }
}

bool ZombieTemplate::IsZombieModel(AIModelType type) {
    return type == AIModelType::Zombie1 || type == AIModelType::Zombie2 || type == AIModelType::Zombie3;
}

engine::Ref<engine::GameObject> ZombieTemplate::Build(std::string_view path) {
    // Keeps the text after the last slash: "Zombies/AI/Zombie2" gives "Zombie2". Without a slash
    // rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    const std::string name(path.substr(path.rfind('/') + 1));
    MeleeBodyFrame frame = MeleeBodyFrame::Build(name, StrikeLength);
    frame.root->SetLayer(19);
    frame.root->SetTag("Zombie");
    // the kind's claws, as the kill feed names them
    const KillWeaponType claws = name == "Zombie3"   ? KillWeaponType::Zombie3
                                 : name == "Zombie2" ? KillWeaponType::Zombie2
                                                     : KillWeaponType::Zombie1;
    frame.strike->damage.killWeapon = static_cast<int32_t>(claws);
    engine::Ref<AIZombie> zombie = frame.root->AddComponent<AIZombie>();
    zombie->reviveClip = engine::Resources::Load<engine::AudioClip>("Audio/ZombieRevive");
    zombie->deadClip = engine::Resources::Load<engine::AudioClip>("Audio/ZombieDead");
    zombie->reviveObj = "Fx/ZombieRise";
    zombie->huDunObj = "Fx/ZombieShield";
    zombie->jiPaoObj = "Fx/ZombieSprint";
    zombie->zombieFsm = name;
    zombie->shadowRender = frame.shadow;
    zombie->walkSpeed = 1.4f;
    zombie->runSpeed = name == "Zombie3" ? 5.0f : 4.2f;
    zombie->sight.findTargetUpdateQuality = 2;
    zombie->minTargetDistance = 0.0f;
    // quick to strike: a zombie's blow kills, its danger is how fast it lands
    zombie->minAttackWaitingFirst = 0.1f;
    zombie->maxAttackWaitingFirst = 0.3f;
    zombie->mintAttackTime = 0.9f;
    zombie->maxAttackTime = 1.3f;
    zombie->centerOffset = {0, 1.2f, 0};
    return frame.root;
}

} // namespace game
