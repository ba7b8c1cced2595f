/*
 * Runs a MineClearUI through its countdown on driven time and reads back its fills, colours, text
 * and visibility. SetUp takes the panel from the pool, counts completions through onClearComplete
 * and switches the panel off, so both tests begin with it hidden. A test then calls SetAble(true,
 * seconds) to start a clear and advances the driver to the moments it checks.
 */
#include "ui/battle/display/MineClearUI.h"

#include "core/framework/pool/PoolManager.h"
#include "tests/services/popups/AdPopupFixture.h"

namespace game::testing_fixture {
namespace {

// The shipped clearing panel from its pool, as a mine trigger takes it.
class MineClearUITest : public AdPopupTest {
protected:
    void SetUp() override {
        panel = PoolManager::SpawnObject(
                    engine::Resources::Load<engine::GameObject>(MineClearPanel::TemplatePath))
                    ->GetComponent<MineClearUI>();
        ASSERT_TRUE(panel);
        panel->onClearComplete = [this] { ++completions; };
        panel->SetAble(false, 1.0f);
    }
    bool Shown() const { return panel->clearRoot->activeSelf(); }

    engine::Ref<MineClearUI> panel;
    int32_t completions = 0;
};

TEST_F(MineClearUITest, TheHalvesFillFromRedToGreenOverACountdownThenThePanelTellsAndHides) {
    panel->SetAble(true, 2.0f);
    EXPECT_TRUE(Shown());
    driver.RunSeconds(1.0);
    // Each half ends at a fill of 0.5, so 1 s of 2 s gives 0.25. The 1.00 s left is 100
    // hundredths, and 100 read as seconds is 01:40.
    EXPECT_NEAR(panel->circleLeft->fillAmount(), 0.25f, 0.01f);
    EXPECT_NEAR(panel->circleRight->fillAmount(), 0.25f, 0.01f);
    EXPECT_EQ(panel->countDown->text(), "01:40") << "hundredths of the time left, read as seconds";
    driver.RunSeconds(1.05);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel->circleLeft->color, panel->greenColor);
    EXPECT_FLOAT_EQ(panel->circleRight->fillAmount(), 0.5f);
    EXPECT_EQ(panel->countDown->text(), "00:00");
    EXPECT_TRUE(Shown()) << "the closing clip plays for a second";
    driver.RunSeconds(1.1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(completions, 1);
}

TEST_F(MineClearUITest, AThreeSecondClearStartsAtFiveHundredHundredthsAndLeavingEarlyStartsOver) {
    panel->SetAble(true, 3.0f);
    driver.RunFrames(1);
    // 3 s is 300 hundredths, which reads 05:00; the first frame already takes it below that, hence
    // the 04.
    EXPECT_EQ(panel->countDown->text().substr(0, 2), "04") << panel->countDown->text();
    driver.RunSeconds(1.5);
    panel->SetAble(false, 1.0f); // the player walked out
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(panel->circleLeft->fillAmount(), 0.0f);
    EXPECT_EQ(panel->circleLeft->color, panel->redColor);
    panel->SetAble(true, 3.0f);
    EXPECT_FLOAT_EQ(panel->clearedSeconds(), 0.0f);
    // Added to the 1.5 s of the abandoned try these 2 s would pass the 3 s mark, so a count of
    // zero proves that the progress was dropped.
    driver.RunSeconds(2.0);
    EXPECT_EQ(completions, 0) << "from zero again";
    driver.RunSeconds(1.1);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace game::testing_fixture
