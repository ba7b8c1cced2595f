/*
 * Opens the advertisement question for a prop, a gun or neither, presses its buttons and checks
 * the answer handed to the caller. The fixture swaps in a small props table, and Open registers a
 * callback that records the answer together with whether the pop-up was still out at that moment.
 * A question has to return to its pool first and answer second, and it answers once however often
 * the button is pressed. The button's label is checked against the language table.
 */
#include "ui/battle/popups/ADConfirmUI.h"

#include "core/language/MultiLanguage.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"

#include <functional>
#include <memory>
#include <vector>

namespace game::testing_fixture {
namespace {

// The shipped question through the opener; an advertisement gives 2 grenades.
class ADConfirmUITest : public AdPopupTest {
protected:
    ADConfirmUITest() {
        auto tables = std::make_shared<Config>();
        PropsDefine& grenade = tables->Props.emplace_back();
        grenade.ID = 1;
        grenade.Type = FPSPropType::Grenade;
        grenade.AdRewardCount = 2;
        // The index is built last, after the row's ID, type and reward count have been filled in.
        tables->BuildIndex();
        // Keeps the previous tables so that TearDown can put them back; the pop-up reads the
        // reward count through this global.
        savedTables = std::exchange(GlobalData::tableData, tables);
    }
    void TearDown() override {
        GlobalData::tableData = savedTables;
        AdPopupTest::TearDown();
    }
    engine::Ref<ADConfirmUI> Open(int32_t prop, FPSShooterWeaponType gun) {
        // The callback looks at the popup member when it runs, not when it is created, so the
        // search below has time to set it before a button is pressed.
        FPSUIControl::Instance()->ShowADConfirmUI(prop, gun, FPSMeleeWeaponType::None, [this](bool ad) {
            answers.push_back(ad);
            outWhenAnswered = IsOut(*popup);
        });
        for (const auto& found : engine::Object::FindObjectsOfType<ADConfirmUI>()) {
            // Pop-ups resting in the pool can still be found by type, so the one that is out is
            // picked.
            if (IsOut(*found)) {
                popup = found;
            }
        }
        return popup;
    }

    std::shared_ptr<Config> savedTables;
    engine::Ref<ADConfirmUI> popup;
    std::vector<bool> answers;
    // Starts true, so the check for false cannot pass before a first answer has arrived.
    bool outWhenAnswered = true;
};

TEST_F(ADConfirmUITest, ThePopUpAnswersWhetherTheAdvertisementButtonWasPressedAfterGivingItselfBack) {
    struct Row {
        const char* name;
        int32_t prop;
        FPSShooterWeaponType gun;
        std::function<engine::Ref<engine::Button>(ADConfirmUI&)> button;
        const char* count;
        bool answer;
    };
    // The count comes from the table for a prop (reward count 2 gives "+2") and is "x1" when no
    // prop is named. The answer depends on the button alone: the last row names nothing and still
    // answers true.
    const Row rows[] = {
        {"a prop, the advertisement button", static_cast<int32_t>(FPSPropType::Grenade),
         FPSShooterWeaponType::None, [](ADConfirmUI& p) { return p.propAdBtn; }, "+2", true},
        {"a gun, closed", 0, FPSShooterWeaponType::AK47, [](ADConfirmUI& p) { return p.closeBtn; }, "x1",
         false},
        {"neither, the advertisement button", 0, FPSShooterWeaponType::None,
         [](ADConfirmUI& p) { return p.propAdBtn; }, "x1", true},
    };
    for (const Row& row : rows) {
        answers.clear();
        ASSERT_TRUE(Open(row.prop, row.gun)) << row.name;
        EXPECT_EQ(popup->propTxt->text(), row.count) << row.name;
        row.button(*popup)->onClick.Invoke();
        row.button(*popup)->onClick.Invoke(); // a second press finds the buttons unwired
        // Comparing with a one-element list checks the value and, after two presses, that there
        // was a single answer.
        EXPECT_EQ(answers, std::vector<bool>{row.answer}) << row.name;
        EXPECT_FALSE(outWhenAnswered) << row.name << ": back in its pool before it answers";
    }
}

TEST_F(ADConfirmUITest, TheAdvertisementButtonSaysWhatItDoes) {
    ASSERT_TRUE(Open(0, FPSShooterWeaponType::AK47));
    const auto label =
        popup->propAdBtn->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), MultiLanguage::Instance().GetWord(1243));
    // The comparison above would also hold if the word were missing and both sides were empty, so
    // the text itself must not be.
    EXPECT_FALSE(label->text().empty());
}

} // namespace
} // namespace game::testing_fixture
