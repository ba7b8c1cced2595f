#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/enums/CharacterModeType.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace game {

// Where one weapon kind sits in a display character's hand.
struct WeaponInCharacterModelConfig {
    std::string name; // for the author
    KillWeaponType killWeaponType = KillWeaponType::None;
    engine::Vector3 modelPosition;
    engine::Vector3 modelRotation; // Euler degrees
    engine::Vector3 modelScale = engine::Vector3::one();
    bool useLeftIK = false;
    int32_t controllerIndex = 0; // the animator's move set

    static constexpr auto Fields() {
        using T = WeaponInCharacterModelConfig;
        return std::tuple{engine::Field<&T::name>("name"),
                          engine::Field<&T::killWeaponType>("killWeaponType"),
                          engine::Field<&T::modelPosition>("modelPosition"),
                          engine::Field<&T::modelRotation>("modelRotation"),
                          engine::Field<&T::modelScale>("modelScale"),
                          engine::Field<&T::useLeftIK>("useLeftIK"),
                          engine::Field<&T::controllerIndex>("controllerIndex")};
    }
};

// The authored hand placements of a display character, one per weapon kind.
class WeaponPosInCharacter : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "WeaponPosInCharacter";
    std::vector<WeaponInCharacterModelConfig> weaponInCharacterDatas;

    // The last placement of `type`, or a placement at its defaults.
    WeaponInCharacterModelConfig Find(KillWeaponType type) const;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&WeaponPosInCharacter::weaponInCharacterDatas>("weaponInCharacterDatas")};
    }
};

// Poses a display character of the model stage for battle: puts a showcase weapon into its
// weapon holder at the placement of the weapon's kind. Lives on the cached character; the stage
// takes the weapon back before it destroys the character.
class BattleReadyModelController : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleReadyModelController";

    CharacterModeType characterModeType = CharacterModeType::None;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> weaponHandel;
    bool isLeftWeapon = false;
    bool useIkConditions = false;

    // Parents `weapon` under the holder (its spin off), poses the holder for `killWeaponType`
    // and selects the placement's move set.
    void SetWeapon(const engine::Ref<engine::GameObject>& weapon, KillWeaponType killWeaponType);
    // Forgets the held weapon (the stage moves the object back).
    void RemoveWeaponShooter();
    void RemapReferences(const engine::CloneMap& map) override;

    const engine::Ref<engine::GameObject>& WeaponObject() const { return weaponObj; }
    // "UIIK_" and the held weapon's template name.
    const std::string& WeaponCategory() const { return weaponCategory; }
    bool UsesLeftIK() const { return useLeftIK; }

    static constexpr auto Fields() {
        using T = BattleReadyModelController;
        return std::tuple{engine::Field<&T::characterModeType>("characterModeType"),
                          engine::Field<&T::animator>("animator"),
                          engine::Field<&T::weaponHandel>("weaponHandel"),
                          engine::Field<&T::isLeftWeapon>("isLeftWeapon"),
                          engine::Field<&T::useIkConditions>("useIkConditions")};
    }

private:
    engine::Ref<engine::GameObject> weaponObj;
    std::string weaponCategory;
    bool useLeftIK = false;
};

} // namespace game
