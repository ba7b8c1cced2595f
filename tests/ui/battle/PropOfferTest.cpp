// The touch overlay's prop offers on the opener's confirmation pop-up and the real advertisement
// pop-up: a player out of grenades taps the grenade button.

#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/wallet/IAPHandle.h"
#include "tests/services/popups/AdPopupFixture.h"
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

} // namespace
} // namespace game::testing_fixture
