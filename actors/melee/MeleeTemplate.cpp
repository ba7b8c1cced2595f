/*
 * Builds the same close-combat body in code for each melee model path and offers it to the
 * resource system as a template. Register stores one builder per path; calling a builder runs
 * Build, which takes the common frame, adds an AIMelee to its root and wires the frame's hand and
 * shadow into it. Between models only the root's name differs.
 */
#include "actors/melee/MeleeTemplate.h"

#include <string>

#include "actors/melee/AIMelee.h"
#include "actors/melee/MeleeBodyFrame.h"
#include "platform/engine/scene/Resources.h"

namespace game {

namespace {

constexpr float StrikeLength = 1.6f; // metres before the chest

// How the hand holds each weapon: blades forward, clubs and the axe a little raised, the bomb
// against the chest.
std::vector<AIMeleeIKConfig> WeaponPoses() {
    const engine::Vector3 one = engine::Vector3::one();
    // Entries are filled by position, so they depend on the member order of AIMeleeIKConfig.
    return {{AIWeaponType::Dagger, {0, 0, 0.05f}, {90, 0, 0}, one},
            {AIWeaponType::ButterflyKnife, {0, 0, 0.05f}, {90, 0, 0}, one},
            {AIWeaponType::Baton, {0, 0.05f, 0.05f}, {60, 0, 0}, one},
            {AIWeaponType::AXE, {0, 0.05f, 0.05f}, {60, 0, 0}, one},
            {AIWeaponType::Katana, {0, 0.05f, 0.1f}, {70, 0, 0}, one},
            {AIWeaponType::Bom, {-0.25f, 0.3f, 0.1f}, {0, 0, 0}, one}};
}

} // namespace

void MeleeTemplate::Register() {
    for (std::string_view path : ModelPaths) {
        // The builder captures a view, not a copy, of the path. That holds because ModelPaths
        // views string literals, which live as long as the program.
        engine::Resources::RegisterTemplate(std::string(path), [path] { return Build(path); });
    }
}

bool MeleeTemplate::IsMeleeModel(AIModelType type) {
    // These cases mirror ModelPaths by hand: a model added to one list has to be added to the
    // other.
    switch (type) {
    case AIModelType::CrazyBlaster:
    case AIModelType::ShieldBearer:
    case AIModelType::MeleeTerrorist2:
    case AIModelType::ShieldTerrorist:
    case AIModelType::MeleeTerrorist:
    case AIModelType::MeleeBulwark:
    case AIModelType::SAS_T_Melee:
    case AIModelType::SAS_VB_Melee:
    case AIModelType::GSG9_T_Melee:
    case AIModelType::GSG9_VB_Melee:
        return true;
    default:
        return false;
    }
}

engine::Ref<engine::GameObject> MeleeTemplate::Build(std::string_view path) {
    // Keeps what follows the last slash: "AI/Models/ShieldBearer" gives "ShieldBearer". Without a
    // slash, npos + 1 wraps to 0 and the whole path is the name.
    MeleeBodyFrame frame = MeleeBodyFrame::Build(std::string(path.substr(path.rfind('/') + 1)), StrikeLength);
    engine::Ref<AIMelee> fighter = frame.root->AddComponent<AIMelee>();
    fighter->weaponContainer = frame.rightHand->transform();
    fighter->ikConfig = WeaponPoses();
    fighter->shadowRender = frame.shadow;
    fighter->walkSpeed = 1.8f;
    fighter->runSpeed = 4.8f;
    fighter->sight.findTargetUpdateQuality = 2;
    fighter->minTargetDistance = 0.0f;
    fighter->centerOffset = {0, 1.2f, 0};
    return frame.root;
}

} // namespace game
