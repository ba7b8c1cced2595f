// The grenade offer on campaign level 1, played headless from the first launch: the player has
// no grenades left, taps the grenade button, and watches the advertisement the publisher kit
// stand-in is set to pay or refuse.

#include "tests/flow/boot/BootFixture.h"
#include "tests/support/ResultScreens.h"

#include "battle/BattleData.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/publisher/InvokerKt.h"
#include "platform/publisher/KitStandIn.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/InputUI.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

using testing_support::ResultScreens;

class GrenadeOfferTest : public BootTest {
protected:
    // Level 1 running, the kit told whether the viewer watches to the end, no grenades left.
    void StartOutOfGrenades(bool watchedToTheEnd) {
        Launch();
        ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 10.0));
        RunUntil([] { return FPSUIControl::Instance()->battleInputUI != nullptr; }, 5.0);
        auto kit = std::dynamic_pointer_cast<publisher::KitStandIn>(publisher::InvokerKt::Bind());
        ASSERT_TRUE(kit) << "the bound kit is the stand-in";
        publisher::KitSettings settings = kit->Settings();
        settings.rewardEarned = watchedToTheEnd;
        kit->SetSettings(settings);
        GlobalData::localData->propState[FPSPropType::Grenade].count = 0;
        BattleData::Player.SetBuffProp(FPSPropType::Grenade, 0);
    }
    void Tap(const engine::Ref<engine::Button>& button) {
        input = ResultScreens::TapScript(button);
        engine::Input::SetSource(input);
    }
    static engine::Ref<RewardAdConfirmUI> OpenOffer() {
        for (const auto& offer : engine::Object::FindObjectsOfType<RewardAdConfirmUI>()) {
            if (offer->isOpen()) {
                return offer;
            }
        }
        return nullptr;
    }
    static int32_t Grenades() { return GlobalData::localData->propState[FPSPropType::Grenade].count; }

    // Taps the grenade button, checks the paused offer, taps its play button, and runs until
    // the offer has closed.
    void TakeTheOffer() {
        engine::Ref<InputUI> overlay = FPSUIControl::Instance()->battleInputUI;
        ASSERT_TRUE(overlay) << "the touch overlay";
        ASSERT_TRUE(ResultScreens::Shown(overlay->btnGrenade));
        Tap(overlay->btnGrenade);
        ASSERT_TRUE(RunUntil([] { return OpenOffer() != nullptr; }, 2.0)) << "the grenade offer";
        engine::Ref<RewardAdConfirmUI> offer = OpenOffer();
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(offer->count->text(), "+2");
        ASSERT_TRUE(ResultScreens::Shown(offer->playAdBtn));
        Tap(offer->playAdBtn);
        ASSERT_TRUE(RunUntil([offer] { return offer->isWaitingForAd(); }, 1.0))
            << "the advertisement asked for";
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "paused while the advertisement plays";
        ASSERT_TRUE(RunUntil([] { return OpenOffer() == nullptr; }, 15.0)) << "the offer closes";
    }
};

TEST_F(GrenadeOfferTest, AWatchedAdvertisementGivesTwoGrenadesSavedAndTheBattleRunsOn) {
    StartOutOfGrenades(true);
    TakeTheOffer();
    EXPECT_EQ(Grenades(), 2);
    EXPECT_EQ(OnDisk<LocalData::PropDictionary>(LocalData::ZQ_PropState, {})[FPSPropType::Grenade].count, 2)
        << "saved at once, not on the return to the menu";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(BattleData::Mode.BattleIsActive());
}

TEST_F(GrenadeOfferTest, AnAdvertisementLeftBeforeTheEndGivesNothing) {
    StartOutOfGrenades(false);
    TakeTheOffer();
    EXPECT_EQ(Grenades(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(BattleData::Mode.BattleIsActive());
}

} // namespace
} // namespace game::testing_boot
