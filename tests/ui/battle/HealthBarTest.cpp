/*
 * Checks a health bar copied from its template and placed under a character with a health
 * controller. SetUp builds that pair afresh for each test, and the tests drive it from both ends:
 * ResetData gives the bar its name and side, while damage goes through the controller and is read
 * back from the slider and the shown parts. The mode flags in BattleData take part in choosing the
 * colour, the information panel and the fire ring, so they are reset around each test. Timed parts
 * are stepped with the headless driver.
 */
#include "ui/battle/HealthBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleData.h"
#include "battle/player/FPSPlayerControl.h"
#include "flow/boot/GameComponents.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/damage/HealthControllerBase.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The shipped bar ("UI/HealthBar") under a character of 200 health at the origin, its top at
// 2.3 m; the player's camera is a plain transform the test places.
class HealthBarTest : public ::testing::Test {
protected:
    engine::HeadlessDriver driver;
    Ref<kit::HealthControllerBase> health;
    Ref<HealthBar> bar;
    Ref<engine::Transform> camera;

    void SetUp() override {
        engine::Runtime::Reset();
        kit::DamageRules::Reset();
        BattleData::Mode = ModeData{};
        GameComponents::Register(); // the player rig's template too
        engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" /
                                                 "templates");
        auto character = GameObject::Create("character");
        health = character->AddComponent<kit::HealthControllerBase>();
        health->maxHealth = 200.0f;
        health->ResetHealth();
        // Templates must be registered before this load. Placing the copy under the character is
        // the only link made here between the bar and the health controller.
        auto copy = engine::Object::Instantiate(engine::Resources::Load<GameObject>(HealthBar::TemplatePath),
                                                character->transform());
        bar = copy->GetComponent<HealthBar>();
        camera = GameObject::Create("camera")->transform();
        FPSPlayerControl::Instance()->playerCameraTrans = camera;
    }
    void TearDown() override {
        BattleData::Mode = ModeData{};
        engine::Runtime::Reset();
    }
    static bool Shown(const Ref<GameObject>& part) { return part->activeSelf(); }
    void Hit(int32_t value) {
        kit::DamageInfo hit;
        hit.value = value;
        health->TakeDamage(hit);
    }
};

TEST_F(HealthBarTest, TheBarTakesItsSidesColourAndShowsFlagAndNameOnlyInArenas) {
    struct Case {
        const char* name;
        bool arena;
        bool freeForAll;
        FactionType faction;
        engine::Color color;
    };
    // The colours are read from the bar, so the cases follow whatever the template sets. In the
    // free-for-all a soldier of the player's own faction still gets the opponent's colour, and
    // Neutral has a colour of its own.
    const std::vector<Case> cases{
        {"a team-mate in the campaign", false, false, FactionType::VB, bar->teamColor},
        {"an opponent in the campaign", false, false, FactionType::T, bar->targetColor},
        {"a team-mate in a team arena", true, false, FactionType::VB, bar->teamColor},
        {"a team-mate in the free-for-all", true, true, FactionType::VB, bar->targetColor},
        {"a practice target", false, false, FactionType::Neutral, bar->neutralColor},
    };
    for (const Case& c : cases) {
        BattleData::Mode.playFaction = FactionType::VB;
        BattleData::Mode.IsPVPMode = c.arena;
        BattleData::Mode.IsPVPPersonalMode = c.freeForAll;
        bar->ResetData("Hawk", c.faction, 0);
        EXPECT_EQ(bar->healthImg->color, c.color) << c.name;
        EXPECT_EQ(bar->nameText->color, c.color) << c.name;
        EXPECT_EQ(bar->nameText->text(), "Hawk") << c.name;
        EXPECT_TRUE(Shown(bar->healthRoot)) << c.name;
        EXPECT_EQ(Shown(bar->infoRoot), c.arena) << c.name;
        EXPECT_FALSE(Shown(bar->headshotRoot)) << c.name;
        EXPECT_FALSE(Shown(bar->progressRoot)) << c.name;
    }
}

TEST_F(HealthBarTest, AHitRefreshesTheBarAHealShowsItAgainAndTheDeathHidesIt) {
    bar->ResetData("Hawk", FactionType::T, 0);
    Hit(50);
    // 50 of 200 is gone, so the slider stands at 150 / 200 = 0.75.
    EXPECT_FLOAT_EQ(bar->healthSlider->value(), 0.75f);
    // The bar is hidden by hand first, so its being shown below comes from the heal and
    // UpdateHealthValue.
    bar->SetHealthActive(false);
    health->AddHealth(50);
    bar->UpdateHealthValue();
    EXPECT_TRUE(Shown(bar->healthRoot));
    EXPECT_FLOAT_EQ(bar->healthSlider->value(), 1.0f);
    // The ring is started before the fatal hit, so that the death has something to hide; 500 is
    // well over the 200 left.
    bar->EnabledFireProgress(2.0f);
    Hit(500);
    EXPECT_FALSE(Shown(bar->healthRoot));
    EXPECT_FALSE(Shown(bar->progressRoot));
    EXPECT_FALSE(Shown(bar->infoRoot));
}

TEST_F(HealthBarTest, TheFireRingCountsDownOutsideArenasAndNeverForNoDelayOrADeadSoldier) {
    bar->ResetData("Hawk", FactionType::T, 0);
    bar->EnabledFireProgress(0.0f);
    EXPECT_FALSE(Shown(bar->progressRoot)) << "no delay";
    BattleData::Mode.IsPVPMode = true;
    bar->EnabledFireProgress(1.0f);
    EXPECT_FALSE(Shown(bar->progressRoot)) << "arena";
    BattleData::Mode.IsPVPMode = false;

    bar->EnabledFireProgress(1.0f);
    ASSERT_TRUE(Shown(bar->progressRoot));
    EXPECT_EQ(bar->progressTxt->text(), "1.0");
    EXPECT_FLOAT_EQ(bar->progressFill->fillAmount(), 1.0f);
    // Half of the 1 second delay is gone here, and 0.5 + 0.55 = 1.05 seconds have passed at the
    // later hidden check, just beyond the end.
    driver.RunSeconds(0.5);
    EXPECT_NEAR(bar->progressFill->fillAmount(), 0.5f, 0.02f);
    const float shown = std::stof(bar->progressTxt->text()); // changes at most every 0.1 s
    EXPECT_GE(shown, 0.5f);
    EXPECT_LE(shown, 0.6f);
    driver.RunSeconds(0.55);
    EXPECT_FALSE(Shown(bar->progressRoot));

    Hit(1000);
    bar->EnabledFireProgress(1.0f);
    EXPECT_FALSE(Shown(bar->progressRoot)) << "dead";
}

TEST_F(HealthBarTest, AHeadShotMarkShowsForTwoSecondsAndANewHeadShotRestartsIt) {
    bar->ResetData("Hawk", FactionType::T, 0);
    bar->HeadShot();
    driver.RunSeconds(1.5);
    EXPECT_TRUE(Shown(bar->headshotRoot));
    bar->HeadShot();
    // This ends 3 seconds after the first mark, beyond its 2 seconds, but 1.5 after the second.
    // The next 0.6 seconds bring the second to 2.1, and the mark goes.
    driver.RunSeconds(1.5);
    EXPECT_TRUE(Shown(bar->headshotRoot)) << "restarted";
    driver.RunSeconds(0.6);
    EXPECT_FALSE(Shown(bar->headshotRoot));
}

TEST_F(HealthBarTest, TheDistanceScaleClampsTheCameraDistanceIntoItsRangeAndFacesTheCamera) {
    bar->ResetData("Hawk", FactionType::T, 0);
    struct Case {
        float distance;
        float fraction;
    };
    // The distance is clamped to between 5 and 30, then divided by 30. So 2 counts as 5, 15 gives
    // 0.5 and 60 counts as 30, which with a range of 1 to 3 gives scales of about 1.33, 2 and 3.
    for (const Case& c : std::vector<Case>{{2.0f, 5.0f / 30.0f}, {15.0f, 0.5f}, {60.0f, 1.0f}}) {
        camera->SetPosition(bar->transform()->position() + Vector3(0, 0, c.distance));
        EXPECT_NEAR(bar->DistanceScale({1.0f, 3.0f}), 1.0f + 2.0f * c.fraction, 1e-4f) << c.distance;
    }
    // The camera is still at 60 from the last case, so the bar updates itself to the full scale of
    // 3 during this frame.
    driver.RunFrames(1);
    EXPECT_NEAR(bar->transform()->forward().z, 1.0f, 1e-4f) << "turned to the camera";
    EXPECT_NEAR(bar->healthTrans->localScale().x, 3.0f, 1e-4f);
    FPSPlayerControl::Instance()->playerCameraTrans = nullptr;
    EXPECT_NEAR(bar->DistanceScale({1.0f, 3.0f}), 1.0f + 2.0f * 5.0f / 30.0f, 1e-4f) << "3 m, clamped to 5";
}

} // namespace
