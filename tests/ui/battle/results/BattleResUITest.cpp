/*
 * Builds the campaign result screen by hand and checks when its buttons appear and what they
 * report. Screen assembles the object with or without an opening clip and that clip's events, and
 * Open fills in a battle and passes a callback that records the chosen state. Time then has to
 * run, because the buttons come after the clip and the reveal. The three variants must all end
 * with buttons, so that the player is never left without a way on.
 */
#include "tests/battle/BattleFixture.h"

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Transform.h"
#include "ui/battle/results/BattleResUI.h"

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

// A campaign result with its three buttons and an opening clip, built in the test: the clip may
// raise its events or, as damaged content would, raise none.
class BattleResUITest : public BattleTest {
protected:
    engine::Ref<BattleResUI> Screen(bool withClip, bool withEvents) {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("BattleResUI");
        // The root stays inactive while the clip and buttons are attached, so the screen first
        // becomes active with everything in place.
        root->SetActive(false);
        engine::Ref<BattleResUI> screen = root->AddComponent<BattleResUI>();
        if (withClip) {
            engine::AnimationClip clip;
            clip.name = BattleResUI::OpeningClip;
            clip.length = 1.5f;
            if (withEvents) {
                auto event = [&clip](float at, const char* name) {
                    engine::AnimationEvent& added = clip.events.emplace_back();
                    added.time = at;
                    added.functionName = name;
                };
                // Three star cues come at 0.3, 0.6 and 0.9 s; the cue that starts the result sits
                // at 1.5 s, the very end of the clip.
                for (float at : {0.3f, 0.6f, 0.9f}) {
                    event(at, "StartStarClip");
                }
                event(1.5f, "StartGameRes");
            }
            screen->rootAni = root->AddComponent<engine::Animation>();
            screen->rootAni->AddClip(clip);
        }
        // Pointers to the screen's own fields, so the loop can create a button and store it in
        // each of them.
        for (auto* button : {&screen->nextBtn, &screen->upgradeBtnLeft, &screen->nextBtnRight}) {
            engine::Ref<engine::GameObject> child = engine::GameObject::Create("Button");
            child->transform()->SetParent(root->transform(), false);
            *button = child->AddComponent<engine::Button>();
        }
        root->SetActive(true);
        return screen;
    }
    void Open(const engine::Ref<BattleResUI>& screen, GameOverState state) {
        BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
        screen->ResetData(state, [this](GameOverState chosen) { closes.push_back(chosen); });
    }
    std::vector<GameOverState> closes;
};

TEST_F(BattleResUITest, TheButtonsComeAfterTheClipsEndAndTheRevealWhetherOrNotTheClipRaisesItsEnd) {
    struct Row {
        const char* name;
        bool clip, events;
    };
    for (const Row& row : std::vector<Row>{{"authored clip", true, true},
                                           {"clip without events", true, false},
                                           {"no clip at all", false, false}}) {
        engine::Ref<BattleResUI> screen = Screen(row.clip, row.events);
        Open(screen, GameOverState::TERWin);
        EXPECT_FALSE(screen->AreButtonsShown()) << row.name;
        // 1.2 s is past the last star cue but short of the clip's 1.5 s; without a clip just a
        // brief moment is checked.
        RunSeconds(row.clip ? 1.2 : 0.1);
        EXPECT_FALSE(screen->AreButtonsShown()) << row.name << ": not before the clip's end";
        // The same wait serves the variants without an end event, where the screen has to move on
        // by itself.
        ASSERT_TRUE(RunUntil([&] { return screen->AreButtonsShown(); }, 4.0)) << row.name;
        EXPECT_TRUE(screen->nextBtnRight->gameObject()->activeSelf()) << row.name << ": a loss offers next";
        EXPECT_FALSE(screen->nextBtn->gameObject()->activeSelf()) << row.name;
    }
}

TEST_F(BattleResUITest, EveryButtonClosesOnceWithTheResultAndTheUpgradeAsksForTheUpgradePopUp) {
    engine::Ref<BattleResUI> screen = Screen(true, true);
    Open(screen, GameOverState::TERWin);
    ASSERT_TRUE(RunUntil([&] { return screen->AreButtonsShown(); }, 5.0));
    screen->upgradeBtnLeft->onClick.Invoke();
    // The upgrade button has already closed the screen, so this click must not add a second entry.
    screen->nextBtnRight->onClick.Invoke();
    EXPECT_EQ(closes, std::vector<GameOverState>{GameOverState::TERWin});
    EXPECT_TRUE(BattleData::Settlement.IsPopUpUpgrade);

    engine::Ref<BattleResUI> won = Screen(true, true);
    // Raises the score to the first star's target, so the win has a star to show.
    BattleData::Settlement.KillTargetScore = BattleData::Settlement.LevelStar1Score;
    won->ResetData(GameOverState::VBWin, [this](GameOverState chosen) { closes.push_back(chosen); });
    ASSERT_TRUE(RunUntil([&] { return won->AreButtonsShown(); }, 8.0));
    EXPECT_TRUE(won->nextBtn->gameObject()->activeSelf());
    won->nextBtn->onClick.Invoke();
    // The vector still holds the loss from the first screen; the last entry belongs to this one.
    EXPECT_EQ(closes.back(), GameOverState::VBWin);
}

} // namespace
} // namespace game::testing_battle
