#include "ui/menu/widgets/GoldRootUI.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/global/GlobalData.h"
#include "data/wallet/IAPHandle.h"
#include "tests/services/popups/AdPopupFixture.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game::testing_fixture {
namespace {

// Two shipped counters on a saved game holding 1,500 gold.
class GoldRootUITest : public AdPopupTest {
protected:
    GoldRootUITest() {
        savedGame = std::exchange(GlobalData::localData, &localData);
        localData.playerGold = 1500;
        IAPHandle::Bind(&localData, &config, {});
        engine::Ref<engine::GameObject> prefab =
            engine::Resources::Load<engine::GameObject>("UI/Base/GoldRoot");
        for (auto& counter : counters) {
            counter = engine::Object::Instantiate(prefab)->GetComponent<GoldRootUI>();
        }
    }
    void TearDown() override {
        IAPHandle::Unbind();
        GlobalData::localData = savedGame;
        AdPopupTest::TearDown();
    }
    static std::string Shown(const engine::Ref<GoldRootUI>& counter) { return counter->goldCountTxt->text(); }
    static void Send(bool ani, bool textAni) {
        vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, ani, textAni);
    }
    size_t CoinFlights() const {
        return static_cast<size_t>(std::count(screens.opened.begin(), screens.opened.end(), "FlyIconAni"));
    }

    LocalData* savedGame = nullptr;
    engine::Ref<GoldRootUI> counters[2];
};

TEST_F(GoldRootUITest, GoldIsShownWithGroupSeparators) {
    const std::pair<int32_t, const char*> rows[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-4500, "-4,500"}};
    for (const auto& [gold, text] : rows) {
        EXPECT_EQ(GoldRootUI::FormatGold(gold), text) << gold;
    }
    EXPECT_EQ(Shown(counters[0]), "1,500") << "drawn when enabled";
}

TEST_F(GoldRootUITest, AnUpdateWithoutAnimationRedrawsEveryEnabledCounterAtOnce) {
    localData.playerGold = 2000;
    Send(false, false);
    EXPECT_EQ(Shown(counters[0]), "2,000");
    EXPECT_EQ(Shown(counters[1]), "2,000");
    EXPECT_EQ(CoinFlights(), 0u);
}

TEST_F(GoldRootUITest, FlyingCoinsDelayTheCountByHalfASecondAndItTakesOneSecond) {
    localData.playerGold = 2500;
    Send(true, true);
    EXPECT_EQ(CoinFlights(), 2u) << "each enabled counter calls the coins";
    driver.RunSeconds(0.45);
    EXPECT_EQ(counters[0]->textAnimation->value(), 1500) << "still waiting for the coins";
    driver.RunSeconds(0.55);
    const int32_t midway = counters[0]->textAnimation->value();
    EXPECT_GT(midway, 1500);
    EXPECT_LT(midway, 2500);
    driver.RunSeconds(0.6);
    EXPECT_EQ(counters[0]->textAnimation->value(), 2500);
}

TEST_F(GoldRootUITest, ACountWithoutCoinsStartsAtOnce) {
    localData.playerGold = 2500;
    Send(false, true);
    driver.RunSeconds(0.5);
    const int32_t midway = counters[0]->textAnimation->value();
    EXPECT_GT(midway, 1500);
    EXPECT_LT(midway, 2500);
    driver.RunSeconds(0.7);
    EXPECT_EQ(counters[1]->textAnimation->value(), 2500);
    EXPECT_EQ(CoinFlights(), 0u);
}

TEST_F(GoldRootUITest, ADisabledCounterDoesNotHearAndShowsTheCurrentGoldWhenEnabledAgain) {
    counters[1]->gameObject()->SetActive(false);
    localData.playerGold = 3000;
    Send(false, false);
    EXPECT_EQ(Shown(counters[1]), "1,500");
    counters[1]->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(counters[1]), "3,000");
}

TEST_F(GoldRootUITest, TheAddGoldOfferGrantsItsGoldOnlyWhenTheAdvertisementPays) {
    for (bool paid : {false, true}) {
        localData.playerGold = 100;
        counters[0]->OnGetGoldEnd(paid);
        EXPECT_EQ(localData.playerGold, paid ? 100 + GoldRootUI::WatchAdGetGoldValue : 100) << paid;
    }
    EXPECT_EQ(CoinFlights(), 1u) << "the paid offer flies coins";
}

} // namespace
} // namespace game::testing_fixture
