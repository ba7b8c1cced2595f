#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/menu/signin/SignInDays.h"
#include "ui/menu/signin/SignInItem.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The seven-day sign-in: one tile per day, the claim button and, once today is claimed, the
// countdown to the next midnight. A claim pays and saves the day in one transaction. A pooled
// screen living from ResetUI to its close.
class SignInUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "SignInUI";
    static constexpr const char* TemplatePath = "UI/SignInRewardUI";

    // authored
    engine::Ref<engine::Button> closeBtn, normalBtn;
    engine::Ref<engine::Text> title, nextRewardTimeTxt;

    std::vector<engine::Ref<SignInItem>> items;
    std::function<void()> onClose;
    sign_in::DayState state;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ResetUI();
    void OnNormalClick();
    void CloseUI();

    static constexpr auto Fields() {
        using S = SignInUI;
        using engine::Field;
        return std::tuple{Field<&S::closeBtn>("closeBtn"), Field<&S::normalBtn>("normalBtn"),
                          Field<&S::title>("title"), Field<&S::nextRewardTimeTxt>("nextRewardTimeTxt")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void UpdateUI();
    void DrawClaimLabel();
    void StartCountdown();
    engine::Routine Countdown();
    engine::Coroutine countdown;
    bool counting = false;
    std::string rewardTimeStr;
    engine::ListenerId closeListener = 0;
    engine::ListenerId claimListener = 0;
};

} // namespace game
