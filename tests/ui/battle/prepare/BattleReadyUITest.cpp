/*
 * Opens the battle-ready screen over a booted menu and checks its rows, its ways out, the
 * character preview and the guide hand. Open fixes two prop counts in the saved game and then
 * builds the screen, whose close callback appends the start flag to closes. Clicks go through the
 * buttons' own onClick, so the tests follow the same path as a player. Some state outlives a
 * screen, namely uiLastModelType and the isGuideLevel hook, so the tests that change it put it
 * back.
 */
#include "ui/battle/prepare/BattleReadyUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "battle/BattleData.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/popups/GlobalHandUI.h"
#include "ui/battle/prepare/GetPropUI.h"
#include "ui/menu/weapons/WeaponModelController.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// The battle-ready screen from its template over a booted menu: four talent rows and the
// grenade, blood tonic, ammunition and rocket rows.
class BattleReadyUITest : public MenuTest {
protected:
    // The counts are set before the screen opens because its rows show them from the start: 0
    // grenades gives the warning case, 3 tonics the normal one. The callback receives true for
    // play and false for close.
    engine::Ref<BattleReadyUI> Open() {
        LocalData& saved = *GlobalData::localData;
        saved.propState[FPSPropType::Grenade].count = 0;
        saved.propState[FPSPropType::BloodTonic].count = 3;
        return BattleReadyUI::Open(LevelType::Mission, [this](bool start) { closes.push_back(start); });
    }
    std::vector<bool> closes;
};

TEST_F(BattleReadyUITest, TheRowsShowEachTalentInOrderAndEachPropsCountWarningWhenNoneIsLeft) {
    engine::Ref<BattleReadyUI> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->attributes.size(), 4u);
    // The expected order of the rows, compared index by index.
    const PlayerAttributeType order[] = {PlayerAttributeType::HealthPoint, PlayerAttributeType::MovingSpeed,
                                         PlayerAttributeType::BaseDamage,
                                         PlayerAttributeType::HeadShotDamage};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(screen->attributes[i]->type, order[i]) << i;
        EXPECT_FALSE(screen->attributes[i]->level->text().empty()) << i;
    }
    ASSERT_EQ(screen->props.size(), 4u);
    const BattleReadyItemUI& grenade = *screen->props[0];
    const BattleReadyItemUI& tonic = *screen->props[1];
    EXPECT_EQ(grenade.count->text(), "0");
    // The colours are compared with the row's own fields, so restyling the template does not break
    // the test.
    EXPECT_EQ(grenade.count->color, grenade.notEnoughCount);
    EXPECT_EQ(grenade.back->color, grenade.notEnough);
    EXPECT_EQ(tonic.count->text(), "3");
    EXPECT_EQ(tonic.count->color, tonic.nomralCount);
    EXPECT_TRUE(grenade.icon->sprite);
    EXPECT_FALSE(screen->title->text().empty());
}

TEST_F(BattleReadyUITest, APropRowOpensThePropPopUpAndTheRowsRecountWhenItCloses) {
    engine::Ref<BattleReadyUI> screen = Open();
    ASSERT_TRUE(screen);
    // The capture has to exist before the click, or the opening line would be missed.
    engine::LogCapture log;
    screen->props[0]->btn->onClick.Invoke();
    EXPECT_TRUE(log.Contains("screen opened: GetPropUI"));
    engine::Ref<GetPropUI> popup = engine::Object::FindObjectOfType<GetPropUI>();
    ASSERT_TRUE(popup);
    GlobalData::localData->propState[FPSPropType::Grenade].count = 2; // as a purchase would leave it
    popup->closeBtn->onClick.Invoke();
    // The saved count was changed behind the screen's back, so a 2 here proves that closing the
    // pop-up makes the row read it again.
    EXPECT_EQ(screen->props[0]->count->text(), "2");
    EXPECT_EQ(screen->props[0]->count->color, screen->props[0]->nomralCount);
}

TEST_F(BattleReadyUITest, PlayAndCloseEndTheScreenOnceWithWhetherTheBattleStarts) {
    for (const bool play : {true, false}) {
        // The vector is shared by both passes; without the clear, the second would still hold the
        // first one's true.
        closes.clear();
        engine::Ref<BattleReadyUI> screen = Open();
        ASSERT_TRUE(screen);
        (play ? screen->playBtn : screen->closeBtn)->onClick.Invoke();
        screen->OnClose(); // a second way out calls nobody
        // Exactly one entry is expected: {true} after play, {false} after close, even though
        // OnClose ran a second time.
        EXPECT_EQ(closes, std::vector<bool>{play});
        EXPECT_FALSE(screen->gameObject()->activeSelf());
        EXPECT_FALSE(screen->props[0]->onClick) << "the rows are unbound";
    }
}

TEST_F(BattleReadyUITest, ThePreviewShowsTheBattlesLastCharacterElseTheOneEquippedForVB) {
    // A last model of 0 means none was used, so the preview falls back to the saved choice for VB.
    BattleData::Player.uiLastModelType = 0;
    EXPECT_EQ(BattleReadyUI::PreviewModel(),
              GlobalData::localData->characterState.GetCharacterModeType(FactionType::VB));
    BattleData::Player.uiLastModelType = 3;
    EXPECT_EQ(BattleReadyUI::PreviewModel(), static_cast<CharacterModeType>(3));
    // BattleData is global; resetting it keeps model 3 from reaching later tests.
    BattleData::Player.uiLastModelType = 0;
}

TEST_F(BattleReadyUITest, ThePreviewCharacterHoldsTheMainGunUntilTheScreenCloses) {
    engine::Ref<BattleReadyUI> screen = Open();
    ASSERT_TRUE(screen);
    WeaponModelController& stage = *WeaponModelController::Current();
    ASSERT_TRUE(stage.CurrentPerson());
    EXPECT_EQ(stage.currentModelType, BattleReadyUI::PreviewModel());
    EXPECT_EQ(stage.currentEquipState, FPSWeaponEquipState::Equip2MainSlot);
    ASSERT_TRUE(stage.CurrentModel());
    // The parent's name shows that the gun hangs on the character's holder rather than standing
    // loose on the stage.
    EXPECT_EQ(stage.CurrentModel()->transform()->parent()->gameObject()->name(), "WeaponHolder");
    screen->closeBtn->onClick.Invoke();
    EXPECT_EQ(stage.CachedPersonCount(), 0u) << "the preview goes with the screen";
    EXPECT_FALSE(stage.isActive());
}

TEST_F(BattleReadyUITest, InAGuidedLevelTheGuideHandOnPlayStartsTheBattle) {
    struct Row {
        bool guided;
        const char* name;
    };
    for (const Row row : {Row{true, "guided"}, Row{false, "not guided"}}) {
        closes.clear();
        // The hook replaces the level check, so the same Mission level can be tried as guided and
        // as not guided. It must be set before Open.
        BattleReadyUI::isGuideLevel = [guided = row.guided](LevelType) { return guided; };
        // A fresh capture per row keeps the guided row's opening line out of the check for the
        // other row.
        engine::LogCapture log;
        engine::Ref<BattleReadyUI> screen = Open();
        ASSERT_TRUE(screen) << row.name;
        engine::Ref<GlobalHandUI> hand;
        // More than one hand object may be found, so the search keeps one that is open.
        for (const auto& shown : engine::Object::FindObjectsOfType<GlobalHandUI>()) {
            if (shown->isOpen()) {
                hand = shown;
            }
        }
        EXPECT_EQ(log.Contains("screen opened: GlobalHandUI"), row.guided) << row.name;
        if (row.guided) {
            ASSERT_TRUE(hand);
            hand->enterBtn->onClick.Invoke();
            // The hand's click need not close the screen at once, so the test allows up to three
            // seconds.
            EXPECT_TRUE(RunUntil([this] { return !closes.empty(); }, 3.0));
            EXPECT_EQ(closes, std::vector<bool>{true}) << "the pointed-at play button";
        } else {
            screen->closeBtn->onClick.Invoke();
        }
    }
    BattleReadyUI::isGuideLevel = nullptr;
}

} // namespace
} // namespace game::testing_boot
