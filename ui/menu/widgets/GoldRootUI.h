#pragma once

#include "data/wallet/RewardGoldAmounts.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/animations/TextChangeAni.h"

#include <cstdint>
#include <string>

namespace game {

// The gold counter with its add-gold button, placed by many screens. While enabled it hears
// "MAIN_UpdateGold" (bool ani, bool textAni) and redraws: with ani the coins fly to it, with
// textAni the number counts up (after 0.5 s when the coins fly), otherwise it shows the saved
// gold at once. A counter that was disabled shows the current gold when enabled again.
class GoldRootUI : public engine::Behaviour {
public:
    static constexpr float CountSeconds = 1.0f;
    static constexpr float CountDelayAfterFly = 0.5f;
    static constexpr int32_t WatchAdGetGoldValue = RewardGoldAmounts::WatchAdGetGoldValue;

    // authored
    engine::Ref<engine::Text> goldCountTxt;
    engine::Ref<engine::Button> goldAddBtn;
    engine::Ref<engine::Transform> goldTransform;
    engine::Ref<TextChangeAni> textAnimation;

    static constexpr auto Fields() {
        using T = GoldRootUI;
        return std::tuple{engine::Field<&T::goldCountTxt>("goldCountTxt"),
                          engine::Field<&T::goldAddBtn>("goldAddBtn"),
                          engine::Field<&T::goldTransform>("goldTransform"),
                          engine::Field<&T::textAnimation>("textAnimation")};
    }

    // "1234567" as "1,234,567".
    static std::string FormatGold(int32_t gold);

    void UpdateGoldWhitAni(bool ani, bool textAni);
    void PlayGoldAddedAnimation(bool isPlayGoldFlyAni);
    // The add-gold offer: a rewarded advertisement for WatchAdGetGoldValue gold.
    void OnGetGold();
    void OnGetGoldEnd(bool success);
    void SetAddedButtonState(bool shown);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowGold();
};

} // namespace game
