/*
 * Sends the battle events to a full display and checks what the player sees: health, the damage
 * arrow and flash, floating numbers and kill lines. Each test changes the shared state or builds a
 * hit, sends the event by name and then reads the widgets, running the clock where something has
 * to fade or expire. The floating numbers are counted through the fixture, which ignores those
 * resting in their pool. The last test separates the parts that stop while the display is switched
 * off from those that keep updating.
 */
#include "ui/battle/display/BattleUI.h"

#include "tests/ui/battle/display/DisplayFixture.h"

#include <algorithm>
#include <cmath>

namespace game::testing_fixture {
namespace {

TEST_F(DisplayTest, HealthShowsTheWholeNumberFlooredAtZeroAndTurnsBelowThirtyPercent) {
    struct Row {
        float health;
        const char* text;
        float bar;
        bool low;
    };
    // The text drops the fraction, so 29.9 reads "29", while the bar keeps it at 0.299. Exactly 30
    // is not low, as the colour changes only below 30 percent. Health of -12 shows as zero in both
    // the text and the bar.
    const Row rows[] = {{29.9f, "29", 0.299f, true},
                        {30.0f, "30", 0.3f, false},
                        {-12.0f, "0", 0.0f, true},
                        {100.0f, "100", 1.0f, false}};
    for (const Row& row : rows) {
        // The field is written directly, so it is the event that makes the display read the new
        // value.
        health->currentHealth = row.health;
        vp_GlobalEvent<>::Send("BATTLE_UpdatePlayerHealth");
        EXPECT_EQ(display->lifeTxt->text(), row.text) << row.health;
        EXPECT_NEAR(display->lifeImage->value(), row.bar, 1e-4f) << row.health;
        EXPECT_EQ(display->lifeTxt->color, row.low ? display->deadColor : display->healthColor) << row.health;
        EXPECT_EQ(display->lifeValueIcon->color, display->lifeTxt->color) << row.health;
    }
}

TEST_F(DisplayTest, EachHitShowsTheArrowForItsOwnSecondTurnedTowardsTheLatestHit) {
    auto shown = [this] { return display->damageDirImg->gameObject()->activeSelf(); };
    vp_GlobalEvent<engine::Vector3>::Send("BATTLE_UpdateDamageDir", engine::Vector3{10.0f, 0.0f, 0.0f});
    EXPECT_TRUE(shown());
    driver.RunSeconds(0.5);
    // The player faces +z, so a hit from -z comes from behind.
    vp_GlobalEvent<engine::Vector3>::Send("BATTLE_UpdateDamageDir", engine::Vector3{0.0f, 0.0f, -10.0f});
    // A hit from behind turns the arrow round.
    EXPECT_NEAR(std::fabs(display->damageDirRoot->localEulerAngles().z), 180.0f, 0.5f);
    // It is now 1.05 s since the first hit and only 0.55 s since the second. The arrow goes with
    // the first, so a later hit turns it but does not make it stay longer.
    driver.RunSeconds(0.55);
    EXPECT_FALSE(shown()) << "the first hit's second is over";
}

TEST_F(DisplayTest, TheFlashFadesOutInHalfASecond) {
    vp_GlobalEvent<>::Send("BATTLE_GetDamage2DEffect");
    EXPECT_TRUE(display->damageImage->gameObject()->activeSelf());
    driver.RunSeconds(0.4);
    EXPECT_TRUE(display->flashRunning());
    // At 0.6 s the half second is over, and the image must be switched off and not just
    // transparent.
    driver.RunSeconds(0.2);
    EXPECT_FALSE(display->damageImage->gameObject()->activeSelf());
}

TEST_F(DisplayTest, AKillIsThePlayersByWhoDealtItNotByTheNamesItCarries) {
    const std::string saved = localData.playerName;
    struct Row {
        const char* name;
        kit::Attacker attacker;
        std::string senderName;
        int32_t exp;
    };
    const Row rows[] = {
        {"the player", kit::Attacker::Player(), "Rookie<b>", 1},
        {"a bot named as the player", kit::Attacker::Body(7, 1), saved, 0},
        {"a trap", kit::Attacker::Hazard(), "", 0},
        {"nobody", kit::Attacker{}, "", 0},
    };
    for (const Row& row : rows) {
        // The difference is compared because no time passes between rows, so a number from an
        // earlier row is still out.
        const int32_t before = Out<ExpValueUI>();
        SendKill(FactionType::T, "Bot", Kill(row.attacker, row.senderName, true));
        EXPECT_EQ(Out<ExpValueUI>() - before, row.exp) << row.name;
    }
    // The feed lists each of the four kills, whoever dealt it, even though only one earned
    // experience.
    EXPECT_EQ(display->killInfo->activeCount(), 4);
}

TEST_F(DisplayTest, AnArmouredHitShowsTheShareThatReachesHealth) {
    kit::DamageInfo hit;
    hit.value = 40;
    // With the flag true the hit shows 40 × 0.55 = 22, and with it false the full 40.
    hit.armorCoefficient = 0.55f;
    vp_GlobalEvent<const kit::DamageInfo&, bool>::Send("BATTLE_HitDamage2DEffect", hit, true);
    vp_GlobalEvent<const kit::DamageInfo&, bool>::Send("BATTLE_HitDamage2DEffect", hit, false);
    std::vector<std::string> shown;
    for (const auto& number : engine::Object::FindObjectsOfType<DamageValueUI>()) {
        if (IsOut(*number)) {
            shown.push_back(number->txt->text());
        }
    }
    // Sorted because the order in which the two numbers are found does not matter here.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"22", "40"}));
    driver.RunSeconds(DamageValueUI::LifeSeconds + 0.05);
    EXPECT_EQ(Out<DamageValueUI>(), 0);
}

TEST_F(DisplayTest, AGoldChangeShownWhilePausedGoesAfterItsTimeInRealTime) {
    engine::Time::SetTimeScale(0.0f);
    vp_GlobalEvent<int32_t, bool>::Send("BATTLE_AddCostGoldInfo", 50, true);
    ASSERT_EQ(Out<CostMoneyUI>(), 1);
    driver.RunSeconds(1.0);
    EXPECT_EQ(Out<CostMoneyUI>(), 1);
    // The number is checked at 1.0 s and at 1.15 s, on either side of its 1.1 s life.
    driver.RunSeconds(0.15);
    EXPECT_EQ(Out<CostMoneyUI>(), 0) << "1.1 s of real time at time scale 0";
}

TEST_F(DisplayTest, AnInactiveDisplaySpawnsNothingButStillShowsHealthAndCountdowns) {
    FPSUIControl::Instance()->SetBattleStateUIActive(false);
    // This kill is the player's own and would give both a feed line and an experience number if
    // the display were on.
    SendKill(FactionType::T, "Bot", Kill(kit::Attacker::Player(), "me", false));
    vp_GlobalEvent<engine::Vector3>::Send("BATTLE_UpdateDamageDir", engine::Vector3{1.0f, 0.0f, 0.0f});
    vp_GlobalEvent<int32_t, bool>::Send("BATTLE_AddCostGoldInfo", 50, true);
    EXPECT_EQ(display->killInfo->activeCount(), 0);
    EXPECT_FALSE(display->damageDirImg->gameObject()->activeSelf());
    EXPECT_EQ(Out<ExpValueUI>() + Out<CostMoneyUI>(), 0);
    // Health and the revive countdown are sent after switching off, so the values read below
    // cannot be left over from before.
    health->currentHealth = 55.0f;
    vp_GlobalEvent<>::Send("BATTLE_UpdatePlayerHealth");
    vp_GlobalEvent<int32_t>::Send("BATTLE_UpdateReviveCountDown", 3);
    EXPECT_EQ(display->lifeTxt->text(), "55");
    EXPECT_EQ(display->countdownTxt->text(), "3");
    EXPECT_TRUE(display->countdownTxt->gameObject()->activeSelf());
}

} // namespace
} // namespace game::testing_fixture
