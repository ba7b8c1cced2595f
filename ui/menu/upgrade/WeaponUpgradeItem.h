#pragma once

#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>

namespace game {

class WeaponUpgradeSingleLevels;

// One slot's row of the weapon experience pop-up: the equipped weapon, its level and a bar that
// runs from the experience before the battle to the experience after it in `totalTime` seconds.
// A weapon without upgrade levels shows only its icon and name.
class WeaponUpgradeItem : public engine::Behaviour {
public:
    // authored
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Text> weaponLevel;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> upgradeableGo;
    engine::Ref<engine::GameObject> fullLevelGo;
    float totalTime = 2.0f;
    FPSWeaponEquipState state = FPSWeaponEquipState::UnEquip;

    static constexpr auto Fields() {
        using T = WeaponUpgradeItem;
        return std::tuple{engine::Field<&T::slider>("slider"),
                          engine::Field<&T::weaponIcon>("weaponIcon"),
                          engine::Field<&T::weaponLevel>("weaponLevel"),
                          engine::Field<&T::weaponName>("weaponName"),
                          engine::Field<&T::progressText>("progressText"),
                          engine::Field<&T::upgradeableGo>("upgradeableGo"),
                          engine::Field<&T::fullLevelGo>("fullLevelGo"),
                          engine::Field<&T::totalTime>("totalTime"),
                          engine::Field<&T::state>("state")};
    }

    // Runs once when the row's bar has reached its end (never for a row at its maximum level).
    std::function<void()> aniEnd;

    void InitUI();
    // Stops the bar at its final value and draws the end state.
    void AniEndUI();
    void Update() override;

    bool running() const { return updateProgress; }
    int32_t kills() const { return killCount; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowProgress(int32_t exp);
    void ShowBar(bool bar, bool fullLevel);
    void StartBar(const WeaponUpgradeSingleLevels& levels);

    int32_t killCount = 0;
    KillWeaponType killWeaponType = KillWeaponType::None;
    int32_t previousExp = 0;
    bool updateProgress = false;
    float speed = 0.0f;
    float target = 0.0f;
    int32_t currentExp = 0;
    int32_t maxExp = 0;
    int32_t targetExp = 0;
    bool canUpgrade = false;
};

} // namespace game
