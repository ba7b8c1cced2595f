#pragma once

#include "data/enums/FPSShooterWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/animations/SliderChangeAni.h"

#include <cstdint>
#include <functional>

namespace game {

// The pooled weapon-energy pop-up: each rewarded advertisement watched from it adds one energy
// point toward unlocking a gun. The point that reaches the gun's cost unlocks and equips it,
// saved in one batch with the energy, and shows the items-received pop-up for it. On close it
// gives itself back to the pool, then tells the callback whether the gun was unlocked here. The
// banner is hidden and stays hidden.
class WeaponRewardUI : public engine::Behaviour {
public:
    static constexpr float SliderSeconds = 2.0f;

    // authored
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<SliderChangeAni> unlockSlider;
    engine::Ref<engine::Text> descTxt;
    engine::Ref<engine::Text> buttonTxt;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::Button> closeButton;

    static constexpr auto Fields() {
        using T = WeaponRewardUI;
        return std::tuple{
            engine::Field<&T::weaponIcon>("weaponIcon"),     engine::Field<&T::unlockSlider>("unlockSlider"),
            engine::Field<&T::descTxt>("descTxt"),           engine::Field<&T::buttonTxt>("buttonTxt"),
            engine::Field<&T::unlockButton>("unlockButton"), engine::Field<&T::closeButton>("closeButton")};
    }

    void InitUI(FPSShooterWeaponType type, std::function<void(bool)> callback);

    FPSShooterWeaponType weapon() const { return shotType; }
    int32_t energyCost() const { return maxCount; }
    bool unlockedHere() const { return rewardSucc; }
    bool isOpen() const { return open; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Draw(bool first);
    void OnUnlockClick();
    void OnAdResult(bool watched);
    void OnCloseClick();
    void Wire(bool on);

    FPSShooterWeaponType shotType = FPSShooterWeaponType::None;
    int32_t maxCount = 0;
    bool rewardSucc = false;
    // Set up by InitUI and not yet closed: the buttons act only then.
    bool open = false;
    std::function<void(bool)> onClose;
};

} // namespace game
