#pragma once

#include "data/config/SignInRewardsDefine.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// One day's tile on the sign-in screen: the day, what it pays (gun days show no count), a claimed
// marker and the pulse of the next day to claim.
class SignInItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "SignInItem";

    // authored
    engine::Ref<engine::Text> dayTxt;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::GameObject> lockRoot;
    engine::Ref<engine::Animation> ani;

    void UpdateUI(const SignInRewardsDefine& row, bool claimed);
    void SetPulsing(bool pulsing);
    void OnDisable() override { SetPulsing(false); }

    static constexpr auto Fields() {
        using S = SignInItem;
        using engine::Field;
        return std::tuple{Field<&S::dayTxt>("dayTxt"), Field<&S::countTxt>("countTxt"),
                          Field<&S::lockRoot>("lockRoot"), Field<&S::ani>("ani")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
