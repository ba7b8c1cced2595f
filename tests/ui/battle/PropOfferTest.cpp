// The touch overlay's prop offers on the opener's confirmation pop-up and the real advertisement
// pop-up: a player out of grenades taps the grenade button.

#include "battle/BattleData.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/input/FPSInputData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "tests/ui/battle/OverlayPlaces.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/InputUI.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing_fixture {
namespace {

using engine::Time;

// The overlay from the opener over a saved game with no grenades; an advertisement gives 2.
class PropOfferTest : public AdPopupTest {
protected:
    PropOfferTest() {
        kit->answers["isRewardedAdReady"] = true;
        PropsDefine& grenade = config.Props.emplace_back();
        grenade.ID = 1;
        grenade.Type = FPSPropType::Grenade;
        grenade.AdRewardCount = 2;
        config.BuildIndex();
        savedTables = std::exchange(GlobalData::tableData, std::make_shared<Config>(config));
        savedGame = std::exchange(GlobalData::localData, &localData);
        localData.propState[FPSPropType::Grenade] = {0, false};
        IAPHandle::Bind(&localData, &config, {});
        FPSUIControl::Instance()->ShowBattleInputUI();
        ui = FPSUIControl::Instance()->battleInputUI;
        ui->SetActive(true, true);
    }
    void TearDown() override {
        FPSUIControl::Instance()->HideBattleInputUI();
        IAPHandle::Unbind();
        GlobalData::tableData = savedTables;
        GlobalData::localData = savedGame;
        AdPopupTest::TearDown();
    }
    static engine::Ref<RewardAdConfirmUI> OfferOut() {
        for (const auto& popup : engine::Object::FindObjectsOfType<RewardAdConfirmUI>()) {
            if (IsOut(*popup)) {
                return popup;
            }
        }
        return nullptr;
    }

    engine::Ref<InputUI> ui;
    std::shared_ptr<Config> savedTables;
    LocalData* savedGame = nullptr;
};

TEST_F(PropOfferTest, TheGrenadeButtonOffersTwoGrenadesPausedAndGrantsThemOnlyWhenTheAdvertisementPays) {
    for (bool pays : {true, false}) {
        localData.propState[FPSPropType::Grenade].count = 0;
        ui->btnGrenade->onClick.Invoke();
        engine::Ref<RewardAdConfirmUI> offer = OfferOut();
        ASSERT_TRUE(offer) << "pays " << pays;
        EXPECT_EQ(Time::timeScale(), 0.0f) << "pays " << pays;
        EXPECT_EQ(offer->count->text(), "+2");
        offer->playAdBtn->onClick.Invoke();
        driver.RunFrames(1);
        if (pays) {
            EventAgent::TriggerRewardedAdEarnedReward("net", "place", "gold", 1);
        }
        EventAgent::TriggerRewardedAdDismissed("net", "place");
        driver.RunFrames(static_cast<int64_t>(Daemon::QueuedCount()));
        driver.RunSeconds(1.2);
        EXPECT_FALSE(OfferOut()) << "pays " << pays;
        EXPECT_EQ(localData.propState[FPSPropType::Grenade].count, pays ? 2 : 0);
        EXPECT_EQ(Time::timeScale(), 1.0f) << "pays " << pays;
    }
}

// The offer is opened from another finger while one holds fire; fire holds through the offer
// (the time scale is 0, so it fires nothing), after it and on an overlay spawned again, until its
// own finger lifts.
TEST_F(PropOfferTest, AFireFingerHeldWhileAnOfferOpensAndClosesStillFiresUntilItLifts) {
    const std::string fire = overlay_test::At(overlay_test::Place(ui->rotationCtrl->fireRect));
    engine::Input::SetSource(
        engine::ScriptedInput::Parse("0 down 1 " + fire + "\n4 up 1 " + fire + "\n", "fire script"));
    driver.RunFrames(3);
    ASSERT_TRUE(BattleData::Player.IsRightFireDown);
    localData.propState[FPSPropType::Grenade].count = 0;
    ui->btnGrenade->onClick.Invoke();
    engine::Ref<RewardAdConfirmUI> offer = OfferOut();
    ASSERT_TRUE(offer);
    driver.RunFrames(5);
    offer->closeBtn->onClick.Invoke();
    driver.RunSeconds(1.2);
    ASSERT_FALSE(OfferOut());
    EXPECT_TRUE(BattleData::Player.IsRightFireDown) << "the finger still holds fire";
    EXPECT_TRUE(FPSInputData::ButtonFireDown) << "and the overlay writes it";
    FPSUIControl::Instance()->ShowBattleInputUI(); // the overlay spawned again under the finger
    FPSUIControl::Instance()->battleInputUI->SetActive(true, true);
    driver.RunFrames(3);
    EXPECT_TRUE(BattleData::Player.IsRightFireDown) << "the finger holds fire on the new overlay";
    EXPECT_TRUE(FPSInputData::ButtonFireDown);
    driver.RunSeconds(3.0);
    EXPECT_FALSE(BattleData::Player.IsRightFireDown) << "the finger lifted";
    EXPECT_FALSE(FPSInputData::ButtonFireDown);
    engine::Input::SetSource(nullptr);
}

} // namespace
} // namespace game::testing_fixture
