/*
 * Runs the player control on a headless engine and checks spawning, healing, invincibility,
 * spectating, death bodies and the offer of ammunition. A test changes the static battle data or
 * sends a global event, steps the driver where time matters, and reads the result back from the
 * control's public fields. Battle data, tables, pools and the time scale are shared by the whole
 * process, so both fixtures reset them before and after a test. The second fixture adds a wallet
 * and dry firearms, and catches the offer callback so that a test can answer it.
 */
#include "battle/player/FPSPlayerControl.h"

#include "actors/Ragdoll.h"
#include "battle/BattleScreens.h"
#include "battle/FPSAIControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/level/AISingleTData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "tests/battle/player/BattleStateReset.h"
#include "tests/data/save/LocalDataFixture.h"
#include "tests/weapons/ManagerLoadout.h"
#include "ui/battle/opener/FPSUIBattleScreens.h"
#include "ui/battle/pads/CameraFollowTouchPad.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace engine;
using namespace game;

namespace {

// Keeps the fractions in order of arrival, so a test can judge the countdown as a whole: its first
// value, its last and the slope between them.
struct CountdownListener {
    std::vector<float> fractions;
    void OnCountdown(float fraction) { fractions.push_back(fraction); }
};

// The player spawned on a floor in the level's one player area, a single cell at (0, 0, 0),
// battle running.
class FPSPlayerControlTest : public ::testing::Test {
protected:
    Ref<FPSPlayerControl> control;
    HeadlessDriver driver;
    CharacterState* characters = nullptr; // what each side wears

    // The runtime is cleared first and the area set before the spawn, because the spawn reads the
    // area to place the player. The floor must also stand before the two frames run, or the player
    // would have nothing to rest on: a box one unit high centred at y -0.5 has its top at y 0.
    void SetUp() override {
        Runtime::Reset();
        player_test::UseTemplates();
        characters = &player_test::UseArmCatalogue();
        player_test::ResetBattleState();
        player_test::SetPlayerArea({0, 0, 0}, 0.0f);
        auto floor = GameObject::Create("floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
        control = FPSPlayerControl::Instance();
        control->SpawnPlayer(true, true);
        control->SetActive(true);
        driver.RunFrames(2);
    }
    // The reference is dropped before the runtime that owns the object is cleared. The time scale
    // goes back to 1 because a test sets it to 0, and a scale left there would freeze the timers
    // of later tests.
    void TearDown() override {
        control = nullptr;
        Runtime::Reset();
        AssetsData::Reset();
        player_test::ResetBattleState();
        Time::SetTimeScale(1.0f);
    }
    // A living computer-controlled team-mate of the player (side VB) at x.
    static Ref<Transform> Mate(float x) {
        // The spot merely marks where to spawn; the transform handed back belongs to the spawned
        // person, which is what the follow camera is compared with.
        Ref<Transform> at = GameObject::Create("MateSpot")->transform();
        at->SetPosition({x, 0, 10});
        AISingleTData mate; // a kind whose body needs no template catalogue
        mate.mouldData.modelType = AIModelType::Hostage;
        return FPSAIControl::Instance()->SpwanPersonAI(mate, {}, FactionType::VB, nullptr, at)->transform();
    }
};

TEST_F(FPSPlayerControlTest, ASpawnResetsHealthAndPlacesThePlayerOnlyWhenAsked) {
    BattleData::Player.PlayerHealth = 100;
    // The scale is added to one: 100 x (1 + 0.13) = 113. The area is moved as well, so a player
    // left at the fixture's origin would fail the position check.
    BattleData::Player.PlayerHealthScale = 0.13f;
    player_test::SetPlayerArea({4, 0, 7}, 90.0f);
    control->SpawnPlayer(true, true);
    EXPECT_FLOAT_EQ(control->playerHealthMgr->maxHealth, 113.0f) << "the battle's health with its scale";
    EXPECT_FLOAT_EQ(control->playerHealthMgr->currentHealth, 113.0f);
    EXPECT_EQ(control->playerHealthMgr->maxArmor, 0);
    EXPECT_NEAR((control->playerTrans->position() - Vector3(4, 0, 7)).magnitude(), 0.0f, 0.5f);
    EXPECT_NEAR(control->playerTrans->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(control->playerObj->tag(), "Player");

    control->playerTrans->SetPosition({9, 0, 9}); // a new tower floor keeps the player where he is
    control->SpawnPlayer(false, false);
    EXPECT_EQ(control->playerTrans->position(), Vector3(9, 0, 9));
}

// The figures tell truncation from its neighbours: from 50 health, a heal of 22.6 would end at
// 72.6 unrounded and at 73 rounded to the nearest, while truncation gives 72.
TEST_F(FPSPlayerControlTest, AHealAddsTheTruncatedShareOfTheMaximum) {
    BattleData::Player.PlayerHealth = 113;
    control->SpawnPlayer(true, false);
    control->playerHealthMgr->currentHealth = 50.0f;
    control->AddHealth(0.2f);
    EXPECT_FLOAT_EQ(control->playerHealthMgr->currentHealth, 72.0f); // 113 x 0.2 = 22.6 -> 22
}

TEST_F(FPSPlayerControlTest, InvincibilityCountsThreeScaledSecondsDownToExactlyZero) {
    CountdownListener listener;
    vp_GlobalEvent<float>::Register("BATTLE_UpdateInvincibleCountDown",
                                    {&listener, &CountdownListener::OnCountdown});
    control->SetImmortal(true);
    EXPECT_TRUE(control->playerHealthMgr->isImmortal);
    // Sixty frames of 1/60 s use up one of the three seconds. After the pause 125 more make 185
    // running frames against the 180 needed, so the countdown ends with five to spare.
    driver.RunFrames(60);
    Time::SetTimeScale(0.0f);
    size_t beforePause = listener.fractions.size();
    driver.RunFrames(60);
    // Comparing values and not the number of events lets the countdown either stay silent during
    // the pause or repeat the same fraction.
    EXPECT_NEAR(listener.fractions.back(), listener.fractions[beforePause - 1], 1e-6f)
        << "a pause freezes it";
    EXPECT_TRUE(control->playerHealthMgr->isImmortal);
    Time::SetTimeScale(1.0f);
    driver.RunFrames(125);
    // The listener lives on this test's stack and an ASSERT returns at once, so it is unregistered
    // before the first one; otherwise the event would keep a pointer to a dead object.
    vp_GlobalEvent<float>::Unregister("BATTLE_UpdateInvincibleCountDown",
                                      {&listener, &CountdownListener::OnCountdown});

    ASSERT_GE(listener.fractions.size(), 3u);
    // The first event comes after one frame has been counted: 1 - 1/180, about 0.9944, and not a
    // full 1.
    EXPECT_NEAR(listener.fractions.front(), 1.0f - 1.0f / 180.0f, 1e-4f);
    EXPECT_EQ(listener.fractions.back(), 0.0f);
    // The last value is left out because it was compared with zero exactly above. Equal neighbours
    // are allowed, since a paused frame may repeat a fraction.
    for (size_t i = 1; i + 1 < listener.fractions.size(); ++i) {
        EXPECT_LE(listener.fractions[i], listener.fractions[i - 1]) << i;
    }
    EXPECT_FALSE(control->playerHealthMgr->isImmortal);
}

// Follows the camera through two spells of watching with a revive between them. The first lets the
// timer make the switch, the second makes it by hand before the timer is due.
TEST_F(FPSPlayerControlTest, AWatcherSwitchesToATeamMateAfterThreeAndAHalfSecondsOrAtOnceOnRequest) {
    std::vector<Ref<Transform>> mates = {Mate(-5), Mate(5)};
    BattleScreens::Install(&FPSUIBattleScreens::Installed());
    control->BecomeWatcher();
    EXPECT_EQ(Object::FindObjectsOfType<CameraFollowTouchPad>().size(), 1u) << "the spectator's drag pad";
    EXPECT_FALSE(control->playerObj->activeSelf());
    ASSERT_TRUE(control->followCamera);
    // Held in a local because the revive below clears followCamera, while the test still has to
    // look at the released object and recognise it when it is taken again.
    const Ref<GameObject> camera = control->followCamera->gameObject();
    EXPECT_EQ(camera->name(), "TPSFollowController(Clone)") << "the catalogue's spectator camera";
    EXPECT_TRUE(camera->GetComponent<Camera>());
    EXPECT_EQ(control->playerCameraTrans, control->followCamera->transform());
    ASSERT_TRUE(control->player3rdObj);
    EXPECT_EQ(control->followCamera->target, control->player3rdObj->transform()) << "first the body";
    // 3.4 s and then 0.2 s more stand on either side of the 3.5 s limit: the target must still be
    // something else at the first check and the first mate at 3.6 s.
    driver.RunSeconds(3.4);
    EXPECT_NE(control->followCamera->target, mates[0]);
    driver.RunSeconds(0.2);
    EXPECT_EQ(control->followCamera->target, mates[0]);
    EXPECT_FALSE(control->player3rdObj) << "the body went back to its pool";
    // No frame runs between sending and checking, so the switch has to happen inside the event
    // call itself.
    vp_GlobalEvent<>::Send("INPUT_WatcherSwitchNext");
    EXPECT_EQ(control->followCamera->target, mates[1]) << "each press: the next in turn";

    control->SpawnPlayer(false, false);
    EXPECT_TRUE(Object::FindObjectsOfType<CameraFollowTouchPad>().empty()) << "back in the pool";
    EXPECT_FALSE(control->followCamera);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_FALSE(camera->GetComponent<CameraFollowWithCollision>()->target) << "given back without a target";
    EXPECT_EQ(control->playerCameraTrans, control->playerMgr->worldCamera->transform());

    control->BecomeWatcher();
    EXPECT_EQ(control->followCamera->gameObject(), camera) << "the pooled camera again";
    vp_GlobalEvent<>::Send("INPUT_WatcherSwitchNext");
    Ref<Transform> chosen = control->followCamera->target;
    // Four seconds go past the 3.5 s limit, so an automatic switch still pending after the press
    // would have fired by now and moved the camera off the chosen mate.
    driver.RunSeconds(4.0);
    EXPECT_EQ(control->followCamera->target, chosen) << "an early press ends the wait";
    // The revive gives the spectator's camera and pad back before the mates it could be following
    // are released. The screens were installed by this test and not by the fixture, so they are
    // taken out here.
    control->SpawnPlayer(false, false);
    FPSAIControl::Instance()->ReleaseAllAIObject();
    BattleScreens::Install(nullptr);
}

// The ragdoll a death leaves: the character the player's side wears or the player's claws pick
// the template; none for claws that are no zombie's.
TEST_F(FPSPlayerControlTest, TheWornCharacterOrTheClawsPickTheRagdoll) {
    struct Row {
        const char* name;
        FactionType side;
        CharacterModeType worn;
        FPSMeleeWeaponType claws; // Dagger: the side's character
        const char* expected;     // template path, or none
    };
    const Row rows[] = {
        {"a side wearing nothing: the first character", FactionType::VB, CharacterModeType::None,
         FPSMeleeWeaponType::Dagger, "Characters/Ragdoll/SWAT_T"},
        {"side VB in SAS", FactionType::VB, CharacterModeType::SAS_VB, FPSMeleeWeaponType::Dagger,
         "Characters/Ragdoll/SAS_VB"},
        {"side T in GSG 9", FactionType::T, CharacterModeType::GSG_9_T, FPSMeleeWeaponType::Dagger,
         "Characters/Ragdoll/GSG_9_T"},
        {"zombie claws 2", FactionType::VB, CharacterModeType::SAS_VB, FPSMeleeWeaponType::Zombie2,
         "Zombies/Ragdoll/Zombie2"},
        {"zombie claws 3", FactionType::VB, CharacterModeType::None, FPSMeleeWeaponType::Zombie3,
         "Zombies/Ragdoll/Zombie3"},
    };
    for (const Row& row : rows) {
        *characters = CharacterState();
        characters->SetCharacterModeType(row.side, row.worn);
        BattleData::Mode.playFaction = row.side;
        BattleData::Player.MeleeWeapon = row.claws;
        const bool zombie = row.claws != FPSMeleeWeaponType::Dagger;
        // The choice between the two pickers is made here, so a row tests the picker and not the
        // decision which one a death should call. Both read the battle data set just above.
        Ref<GameObject> chosen = zombie ? FPSPlayerControl::ClawRagdoll() : FPSPlayerControl::SideRagdoll();
        EXPECT_EQ(chosen, Resources::Load<GameObject>(row.expected)) << row.name;
        // The body of the row before is still out at this point, so from the second row on this
        // also covers replacing one body with another.
        control->SpawnRagdoll(chosen, false);
        ASSERT_TRUE(control->player3rdObj) << row.name;
        EXPECT_EQ(control->player3rdObj->name(), chosen->name() + "(Clone)") << row.name;
        EXPECT_TRUE(control->player3rdObj->GetComponent<Ragdoll>()->ragdolled()) << row.name;
    }

    LogCapture log;
    // Dagger is a melee weapon without a zombie body, so the claw picker has to report it in the
    // log and return an empty reference. Spawning with that reference must still clear the old
    // body and switch the weapon camera off.
    BattleData::Player.MeleeWeapon = FPSMeleeWeaponType::Dagger;
    Ref<GameObject> none = FPSPlayerControl::ClawRagdoll();
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.Contains("player ragdoll: no ragdoll for the claws \"Dagger\""));
    control->SpawnRagdoll(none, true);
    EXPECT_FALSE(control->player3rdObj) << "the last body went back, none is left";
    EXPECT_FALSE(control->playerMgr->weaponCamera->gameObject()->activeSelf())
        << "the death view plays all the same";
}

// A second death takes the same pooled body back: limbs in their rest pose under the root, moved
// to the new place, and limp again.
TEST_F(FPSPlayerControlTest, ASecondDeathReusesThePooledRagdollReset) {
    Ref<GameObject> prefab = FPSPlayerControl::SideRagdoll();
    ASSERT_TRUE(prefab);
    // Works out the place anew at each call from where the rig stands then, one unit along its
    // forward direction.
    const auto ahead = [this] { return control->playerTrans->position() + control->playerTrans->forward(); };
    control->SpawnRagdoll(prefab, true);
    Ref<GameObject> body = control->player3rdObj;
    ASSERT_TRUE(body);
    EXPECT_NEAR((body->transform()->position() - ahead()).magnitude(), 0.0f, 1e-3f)
        << "a metre ahead of the rig";
    EXPECT_FALSE(control->playerMgr->weaponCamera->gameObject()->activeSelf()) << "the death view";
    Ref<Ragdoll> ragdoll = body->GetComponent<Ragdoll>();
    ASSERT_FALSE(ragdoll->bodyParts().empty());
    Ref<Transform> hips = ragdoll->characterHips;
    // Read before any frame has run, while the limbs still hold the pose they were spawned in; a
    // frame later physics would have moved them.
    const Vector3 restHips = hips->localPosition();
    EXPECT_FALSE(ragdoll->bodyParts().front().rigidbody->isKinematic()) << "limp";
    driver.RunSeconds(1.0);
    EXPECT_GT((hips->localPosition() - restHips).magnitude(), 0.05f) << "the body fell";

    control->SpawnPlayer(false, false); // a revive gives the body back
    EXPECT_FALSE(control->player3rdObj);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(ragdoll->ragdolled());
    EXPECT_EQ(hips->localPosition(), restHips);

    // A yaw of 90 degrees turns forward from +z to +x, so one unit ahead of (6, 0, 3) is (7, 0,
    // 3). The new place and heading show that the pooled body is moved and does not reappear where
    // it fell.
    control->playerTrans->SetPosition({6, 0, 3});
    control->playerTrans->SetEulerAngles({0, 90, 0});
    control->SpawnRagdoll(prefab, false);
    EXPECT_EQ(control->player3rdObj, body) << "the pooled copy";
    EXPECT_TRUE(body->activeSelf());
    EXPECT_NEAR((body->transform()->position() - Vector3(7, 0, 3)).magnitude(), 0.0f, 1e-3f)
        << "a metre ahead of where the rig stands now";
    EXPECT_NEAR(body->transform()->eulerAngles().y, 90.0f, 1e-3f);
    // Exact equality holds because no frame has run since the body came back; the limbs are limp
    // but have not begun to fall.
    EXPECT_EQ(hips->localPosition(), restHips);
    EXPECT_TRUE(ragdoll->ragdolled());
    EXPECT_FALSE(ragdoll->bodyParts().front().rigidbody->isKinematic());
    // Two deaths and a count of one: the second took the first copy back instead of making
    // another.
    EXPECT_EQ(PoolManager::FindPool(prefab)->Count(), 1) << "one copy made";
}

// Stands in for the offer's screen. It counts the requests, keeps the reward shown, and holds the
// callback so a test can answer later: true for granted, false for refused.
struct OfferJournal {
    int offers = 0;
    int32_t count = 0;
    std::function<void(bool)> close;
};

// The player spawned as above, holding a loadout whose firearms are all dry (clip and reserve
// 0), with a saved game for the wallet holding no Cartridge prop and a Cartridge row whose
// advertisement grants 3.
class FPSPlayerAmmoOfferTest : public testing_fixture::LocalDataTest {
protected:
    Ref<FPSPlayerControl> control;
    Ref<FPSWeaponManager> weapons;
    OfferJournal journal;
    std::shared_ptr<Config> savedTables;

    void SetUp() override {
        Runtime::Reset();
        player_test::UseTemplates();
        player_test::UseArmCatalogue();
        player_test::ResetBattleState();
        player_test::SetPlayerArea({0, 0, 0}, 0.0f);
        // Has to come before the tables are copied further down: the global tables are a separate
        // Config made from this one, and a later change here would not reach them.
        config.Props[1].AdRewardCount = 3; // the Cartridge row
        GlobalData::localData = &Start();
        IAPHandle::Bind(GlobalData::localData, &config, WalletServices{});
        localData->propState[FPSPropType::Cartridge].count = 0;
        // Swaps in the copy and keeps the previous tables in one step, so TearDown can put them
        // back even after a test has replaced them again.
        savedTables = std::exchange(GlobalData::tableData, std::make_shared<Config>(config));
        control = FPSPlayerControl::Instance();
        control->SpawnPlayer(true, true);
        weapons = control->playerWeaponMgr;
        // The callback captures a plain pointer to the journal, a fixture member that lives until
        // after TearDown.
        OfferJournal* seen = &journal;
        control->showAmmoOffer = [seen](FPSPropType, int32_t count, LogAdType, bool,
                                        std::function<void(bool)> close) {
            ++seen->offers;
            seen->count = count;
            seen->close = std::move(close);
        };
        manager_test::GiveLoadout(*weapons, control->playerMgr->shootPoint);
        // Records without a shooter have no rounds to empty, so they are passed over. Emptying
        // clip and reserve alike matters: with rounds left in any firearm, a refusal need not end
        // at the knife.
        for (const FPSWeaponManager::FPSWeapon& record : weapons->weapons) {
            if (record.shooter) {
                record.shooter->rounds.ammo = 0;
                record.shooter->rounds.totalAmmo = 0;
            }
        }
    }
    void TearDown() override {
        control = nullptr;
        weapons = nullptr;
        GlobalData::tableData = savedTables;
        Runtime::Reset();
        AssetsData::Reset();
        player_test::ResetBattleState();
        IAPHandle::Unbind();
        GlobalData::localData = nullptr;
    }
    int32_t Cartridges() const { return localData->propState.at(FPSPropType::Cartridge).count; }
};

TEST_F(FPSPlayerAmmoOfferTest, ADryFirearmInHandIsOfferedAClipAndARefusalSwitchesToTheKnife) {
    weapons->WeaponSwitch(FPSWeaponEquipState::Equip2SniperSlot);
    EXPECT_EQ(journal.offers, 1) << "equipping a dry firearm offers a clip";
    EXPECT_EQ(journal.count, 3);
    EXPECT_TRUE(control->isOpenAmmoUI);
    // Asks again while the first offer is still open; isOpenAmmoUI is set, so the count has to
    // stay at one.
    control->OnGetAmmo(FPSPropType::Cartridge, LogAdType::None, true);
    EXPECT_EQ(journal.offers, 1) << "one offer at a time";
    journal.close(false);
    EXPECT_FALSE(control->isOpenAmmoUI);
    EXPECT_EQ(manager_test::SlotInHand(*weapons), FPSWeaponEquipState::Equip2MeleeSlot)
        << "no firearm has rounds left";
}

TEST_F(FPSPlayerAmmoOfferTest, AGrantedOfferTurnsOneOfTheGrantedCartridgesIntoAClip) {
    const int32_t before = Cartridges();
    weapons->WeaponSwitch(FPSWeaponEquipState::Equip2SniperSlot);
    ASSERT_EQ(journal.offers, 1);
    journal.close(true);
    // Starting from 0, the grant adds 3 and the clip costs 1, which leaves 2.
    EXPECT_EQ(Cartridges(), before + 3 - 1);
    const FPSShooterWeapon& sniper = *weapons->CurrentWeapon()->shooter;
    // The reload has begun but no frame has run, so the new clip still sits in the reserve and has
    // not moved into the weapon.
    EXPECT_EQ(sniper.rounds.totalAmmo, sniper.rounds.clipSize) << "one clip in reserve";
    EXPECT_TRUE(sniper.IsReloading());
}

TEST_F(FPSPlayerAmmoOfferTest, WithACartridgeInStockADryFirearmTakesAClipWithoutAnOffer) {
    localData->propState[FPSPropType::Cartridge].count = 2;
    // The stock is looked at before an offer is made: one of the two cartridges pays for the clip,
    // and the journal stays empty.
    weapons->WeaponSwitch(FPSWeaponEquipState::Equip2SniperSlot);
    EXPECT_EQ(journal.offers, 0);
    EXPECT_EQ(Cartridges(), 1);
    EXPECT_TRUE(weapons->CurrentWeapon()->shooter->IsReloading());
}

TEST_F(FPSPlayerAmmoOfferTest, WithoutAPropsRowNothingIsOfferedAndTheWeaponSwitches) {
    // An empty Config has no props row to read a reward from. The request then has to end as a
    // refusal does, with no screen marked open and the knife in hand, and not leave the player
    // holding a dry weapon.
    GlobalData::tableData = std::make_shared<Config>();
    control->OnGetAmmo(FPSPropType::RPGBullet, LogAdType::None, true);
    EXPECT_EQ(journal.offers, 0);
    EXPECT_FALSE(control->isOpenAmmoUI);
    EXPECT_EQ(manager_test::SlotInHand(*weapons), FPSWeaponEquipState::Equip2MeleeSlot);
}

} // namespace
