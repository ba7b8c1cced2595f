// A campaign level's objects in a running battle: the round door opens once the bodies of its
// round have died, a barrel shot by the player takes the bodies beside it with it, the practice
// targets of level 1 stand up again after a hit, and the helicopter insertion of level 4 lands
// its character and leaves.

#include "tests/flow/boot/BootFixture.h"

#include "actors/CharacterHealthBar.h"
#include "actors/guide/GuidePractice.h"
#include "actors/guide/GuideTargetBase.h"
#include "actors/helicopter/ApacheAni.h"
#include "actors/obstacles/ObstacleDoor.h"
#include "actors/obstacles/ObstacleHandle.h"
#include "actors/soldier/AIShooter.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/level/FPSLevelControl.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "platform/kit/navigation/NavigationAgent.h"

#include <gtest/gtest.h>

#include <functional>

namespace game::testing_boot {
namespace {

class LevelObjectsBattleTest : public BootTest {
protected:
    // Campaign level `level`, started from the menu; `loaded` tells that its scene is in.
    void StartLevel(int32_t level, const std::function<bool()>& loaded) {
        Launch();
        ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
        Stop();
        engine::SaveStore store(save.File(Global::SaveFileName));
        store.Save<int32_t>(LocalData::ZQ_CurrentLevel, level);
        store.Save<bool>(LocalData::ZQ_IsGetSignInRewardToday, true); // no sign-in over the menu
        // the menu's start button: the first press opens the weapon panel, the second starts
        input = engine::ScriptedInput::Parse("6 tap 0 1096 96\n6.5 tap 0 1096 96\n", "menu taps");
        Launch();
        // The battle state of the first launch lingers: wait for this level's objects.
        ASSERT_TRUE(RunUntil([&] { return loaded() && BattleData::Mode.BattleIsActive(); }, 20.0));
        ASSERT_EQ(BattleData::Mode.playLevel, level);
    }
    // Campaign level 3 (a round door and a barrel).
    void StartLevelThree() {
        StartLevel(3, [] { return static_cast<bool>(Obstacle("MuMen")); });
    }
    // An obstacle of the level by its name (under "LevelObstacleRoot").
    static engine::Ref<engine::GameObject> Obstacle(const std::string& name) {
        engine::Ref<engine::GameObject> root = engine::GameObject::Find("LevelObstacleRoot");
        engine::Ref<engine::Transform> found = root ? root->transform()->Find(name) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    // The living soldiers of the level, past their spawn immortality.
    static std::vector<engine::Ref<AIShooter>> Bodies() {
        std::vector<engine::Ref<AIShooter>> bodies;
        for (const auto& object : FPSAIControl::Instance()->activePersonTObjs) {
            if (auto body = object ? object->GetComponent<AIShooter>() : nullptr; body && !body->isDead()) {
                body->isImmortal = false;
                bodies.push_back(body);
            }
        }
        return bodies;
    }
    static void Shoot(const engine::Ref<AIShooter>& body) {
        kit::DamageInfo hit;
        hit.value = 1000;
        hit.attacker = kit::Attacker::Player();
        hit.damageType = "Player";
        body->TakeDamage(hit);
    }
};

TEST_F(LevelObjectsBattleTest, TheRoundDoorOpensWhenItsRoundsBodiesHaveDied) {
    StartLevelThree();
    engine::Ref<engine::GameObject> door = Obstacle("MuMen");
    ASSERT_TRUE(door);
    engine::Ref<ObstacleDoor> leaf = door->GetComponentInChildren<ObstacleDoor>();
    ASSERT_TRUE(leaf);
    const engine::Quaternion closed = leaf->transform()->localRotation();
    // Kill the others first: the door stays shut while its round lives.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& body : Bodies()) {
                if (body->triggerRound != 1) {
                    Shoot(body);
                }
            }
            return !Bodies().empty() && Bodies().front()->triggerRound == 1;
        },
        40.0));
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(engine::Quaternion::Angle(closed, leaf->transform()->localRotation()), 0.0f);
    for (const auto& body : Bodies()) {
        Shoot(body);
    }
    RunSeconds(1.0); // 34 frames of swing
    EXPECT_NEAR(engine::Quaternion::Angle(closed, leaf->transform()->localRotation()), 180.0f, 1.0f);
}

TEST_F(LevelObjectsBattleTest, ABarrelShotByThePlayerKillsTheBodiesBesideItAndTheKillsAreHis) {
    engine::LogCapture log;
    StartLevelThree();
    engine::Ref<engine::GameObject> barrel = Obstacle("Youqitong01");
    ASSERT_TRUE(barrel);
    ASSERT_TRUE(RunUntil([] { return Bodies().size() >= 2; }, 20.0));
    const auto beside = Bodies();
    const engine::Vector3 at = barrel->transform()->position();
    for (std::size_t i = 0; i < 2; ++i) {
        // Wounded, so the blast (80 at most) finishes them.
        beside[i]->currentHealth = 10.0f;
        const engine::Vector3 spot = at + engine::Vector3(i == 0 ? 1.0f : -1.0f, 0, 0.5f);
        beside[i]->transform()->SetPosition(spot);
        beside[i]->navigationAgent()->Warp(spot);
    }
    RunSeconds(0.1);
    const int32_t killsBefore = BattleData::Settlement.KillCount;
    kit::DamageInfo shot;
    shot.value = 10;
    shot.attacker = kit::Attacker::Player();
    ASSERT_TRUE(kit::ApplyDamage(barrel, shot));
    EXPECT_TRUE(beside[0]->isDead());
    EXPECT_TRUE(beside[1]->isDead());
    EXPECT_EQ(BattleData::Settlement.KillCount, killsBefore + 2);
    EXPECT_TRUE(log.Contains("killed Bot with Oil"));
    RunSeconds(0.2);
    EXPECT_FALSE(engine::IsAlive(barrel));
}

TEST_F(LevelObjectsBattleTest, ThePracticeTargetsOfLevelOneStandAndOneShotDownStandsAgainLater) {
    Launch(); // a first launch plays level 1
    engine::Ref<GuidePractice> range;
    ASSERT_TRUE(RunUntil(
        [&] {
            engine::Ref<engine::GameObject> found = engine::GameObject::Find("PracticeRange");
            range = found ? found->GetComponent<GuidePractice>() : nullptr;
            return range && BattleData::Mode.BattleIsActive();
        },
        20.0));
    RunSeconds(0.1);
    const auto targets = range->GetComponentsInChildren<GuideTargetBase>();
    ASSERT_FALSE(targets.empty());
    for (const auto& target : targets) {
        EXPECT_TRUE(target->isUpdating());
        ASSERT_TRUE(target->healthUI) << "a practice target without its health bar";
        EXPECT_TRUE(target->healthUI->gameObject()->activeInHierarchy());
    }
    kit::DamageInfo shot;
    shot.value = 1000;
    shot.attacker = kit::Attacker::Player();
    ASSERT_TRUE(kit::ApplyDamage(targets.front()->healthCtrl->gameObject(), shot));
    EXPECT_TRUE(targets.front()->isDead());
    EXPECT_FALSE(targets.front()->healthUI->gameObject()->activeInHierarchy());
    EXPECT_EQ(range->roundsShot(), 1);
    RunSeconds(range->standUpDelay + 0.1);
    EXPECT_FALSE(targets.front()->isDead());
    EXPECT_EQ(targets.front()->round, 2);
}

TEST_F(LevelObjectsBattleTest, TheInsertionOfLevelFourLandsItsCharacterAndLeavesWhileTheBattleRuns) {
    engine::Ref<ApacheAni> insertion;
    StartLevel(4, [&] {
        engine::Ref<engine::GameObject> found = engine::GameObject::Find("ApacheInsertion");
        insertion = found ? found->GetComponent<ApacheAni>() : nullptr;
        return static_cast<bool>(insertion);
    });
    ASSERT_TRUE(insertion);
    engine::Ref<engine::GameObject> root = insertion->gameObject();
    engine::Ref<engine::GameObject> character = insertion->playerTrans->gameObject();
    engine::Ref<engine::Transform> ground = insertion->playerGroundRoot;
    ASSERT_TRUE(RunUntil([&] { return insertion->isSliding(); }, 10.0));
    // Landed: the character goes under the ground root and the insertion ends itself.
    ASSERT_TRUE(RunUntil([&] { return character->transform()->parent() == ground; }, 10.0));
    ASSERT_TRUE(RunUntil([&] { return !engine::IsAlive(root); }, 10.0));
    EXPECT_TRUE(BattleData::Mode.BattleIsActive());
}

} // namespace
} // namespace game::testing_boot
