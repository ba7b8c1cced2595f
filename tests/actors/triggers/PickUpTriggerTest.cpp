/*
 * Drives the pick-up, escort, mine and time bomb triggers the way play does: bodies are moved in
 * and out of box volumes and the effects are read back. A test builds its trigger with Volume,
 * then Step moves a body and runs frames so that the trigger notices the entry or exit. Results
 * come back through the event that OverlayJournal records, through callbacks that fill vectors, or
 * through the trigger's own flags. The mine and time bomb fixtures extend the first one, so its
 * SetUp runs before theirs and its TearDown after theirs. Most triggers have to be armed by an
 * Init or Reset call before an entry counts.
 */
#include "actors/triggers/TriggerDropWeapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "actors/soldier/AIShooter.h"
#include "actors/triggers/TriggerAction.h"
#include "actors/triggers/TriggerChangelessGatling.h"
#include "actors/triggers/TriggerEscort.h"
#include "actors/triggers/TriggerGrenade.h"
#include "actors/triggers/TriggerMineClear.h"
#include "actors/triggers/TriggerTimeBomb.h"
#include "battle/BattleSeams.h"
#include "battle/MatchData.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// What the touch overlay hears of pick-up offers.
struct OverlayJournal {
    std::vector<std::pair<bool, int32_t>> offers; // shown, drop id
    // Appends without merging, so an offer sent twice shows up as an extra entry when a test
    // compares the whole list.
    void OnDropWeaponAble(bool isShow, AIDropWeaponData data) { offers.push_back({isShow, data.dropID}); }
};

// Both bodies rest at x = 10, well outside a volume at the origin, which reaches only from x = -1
// to 1.
class PickUpTriggerTest : public kit_test::KitFixture {
protected:
    OverlayJournal overlay;
    Ref<GameObject> player;
    Ref<GameObject> stray; // a limb or a bullet passing through

    void SetUp() override {
        KitFixture::SetUp();
        BattleSeams::Install(); // the bodies reach the battle's managers
        // The journal has to listen before any trigger can send, or the first offer would be
        // missed.
        vp_GlobalEvent<bool, AIDropWeaponData>::Register(EventData::INPUT_UpdateDropWeaponAble,
                                                         {&overlay, &OverlayJournal::OnDropWeaponAble});
        player = Mover("Player", 8, "Player", {10, 0, 0});
        player->AddComponent<FPSWeaponManager>();
        // The stray gets the player's layer and tag, so it passes the same filter; apart from its
        // name and place, it differs only in having no FPSWeaponManager.
        stray = Mover("limb", 8, "Player", {10, 0, 3});
    }
    void TearDown() override {
        // The registration holds the address of a member of this fixture, so it must go before the
        // fixture does; otherwise a later send would reach a dead journal.
        vp_GlobalEvent<bool, AIDropWeaponData>::Unregister(EventData::INPUT_UpdateDropWeaponAble,
                                                           {&overlay, &OverlayJournal::OnDropWeaponAble});
        KitFixture::TearDown();
    }
    static Ref<GameObject> Mover(const std::string& name, int32_t layer, const std::string& tag, Vector3 at) {
        auto object = GameObject::Create(name);
        object->SetLayer(layer);
        object->SetTag(tag);
        object->transform()->SetPosition(at);
        auto capsule = object->AddComponent<engine::CharacterController>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        // Half the height of 1.8 is 0.9, so the capsule's foot sits at the object's position and y
        // = 0 means standing on the ground.
        capsule->SetCenter({0, 0.9f, 0});
        return object;
    }
    // A trigger volume of 2 m at the origin carrying T, accepting the player's tag and layer.
    template <class T> static Ref<T> Volume(const std::string& name) {
        auto object = GameObject::Create(name);
        auto box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        // Raised by half its size, the box spans y from 0 to 2, and x and z from -1 to 1 around
        // the object.
        box->SetCenter({0, 1, 0});
        box->SetIsTrigger(true);
        auto trigger = object->AddComponent<T>();
        // The mask has one bit per layer: layer 8 is 1 << 8 = 256, the layer SetUp gives the
        // player and the stray.
        trigger->filter.triggerMask = 1 << 8;
        trigger->filter.SetTagNames({"Player"});
        return trigger;
    }
    // Another accepted object (a limb, a bullet) passing through the volume at `at`.
    void StrayPasses(Vector3 at) {
        // Remembers the resting place first, so that the pass ends where it began and gives the
        // trigger both an entry and an exit.
        const Vector3 from = stray->transform()->position();
        Step(stray, at);
        Step(stray, from);
    }
    void Step(const Ref<GameObject>& object, Vector3 to) {
        object->transform()->SetPosition(to);
        // The move is a jump, not a walk; the frames afterwards let the trigger see the new
        // overlap before the caller checks anything.
        driver.RunFrames(2);
    }
};

TEST_F(PickUpTriggerTest, AGroundWeaponIsOfferedWhileThePlayerStandsInItAndOnlyHisLeavingWithdrawsIt) {
    auto pickUp = Volume<TriggerDropWeapon>("AIDropWeaponRoot");
    Step(player, {0, 0, 0});
    EXPECT_TRUE(overlay.offers.empty()); // not armed yet
    // He steps out before the arming, so the offer expected below comes from a fresh entry and not
    // from one made while the trigger was dormant.
    Step(player, {10, 0, 0});

    AIDropWeaponData record;
    record.dropID = 7;
    record.shotWeapon = FPSShooterWeaponType::AK47;
    pickUp->InitDropWeapon(record);
    EXPECT_EQ(pickUp->DropID(), 7);
    Step(player, {0, 0, 0});
    // At x = 0.5 the stray is inside the box together with the player, so its exit happens while
    // he is still there.
    StrayPasses({0.5f, 0, 0}); // a limb coming and going keeps the offer
    EXPECT_EQ(overlay.offers, (std::vector<std::pair<bool, int32_t>>{{true, 7}}));
    EXPECT_FALSE(pickUp->enterActive);
    Step(player, {10, 0, 0});
    Step(player, {0, 0, 0});
    // In, out, in gives shown, withdrawn, shown, all with id 7. A reaction to the stray would have
    // added entries between them.
    EXPECT_EQ(overlay.offers, (std::vector<std::pair<bool, int32_t>>{{true, 7}, {false, 7}, {true, 7}}));

    pickUp->ReleaseDropWeapon(); // taken while he stands in it
    // The withdrawal still carries id 7 although DropID() reads -1 afterwards, so the id has to be
    // sent before the record is cleared.
    EXPECT_EQ(overlay.offers.back(), (std::pair<bool, int32_t>{false, 7}));
    EXPECT_EQ(pickUp->DropID(), -1);
    EXPECT_FALSE(pickUp->owner().activeSelf());
}

TEST_F(PickUpTriggerTest, APickUpFacesItsRecordAndAZeroFacingKeepsItsOwn) {
    auto pickUp = Volume<TriggerDropWeapon>("AIDropWeaponRoot");
    // A starting yaw of 30 tells a kept rotation apart from one reset to 0.
    pickUp->transform()->SetEulerAngles({0, 30, 0});
    AIDropWeaponData record;
    pickUp->InitDropWeapon(record);
    EXPECT_NEAR(pickUp->transform()->eulerAngles().y, 30.0f, 1e-3f);
    // The record's rotation is a direction to look in, not a set of angles: +x lies a quarter turn
    // from the forward axis +z, hence a yaw of 90.
    record.rotation = {1, 0, 0};
    pickUp->InitDropWeapon(record);
    EXPECT_NEAR(pickUp->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PickUpTriggerTest, TheGatlingSeatMakesItsRecordOnceAndHidesWhileAGatlingIsMounted) {
    auto seat = Volume<TriggerChangelessGatling>("MiniGunSeat");
    seat->transform()->SetPosition({0, 0, 5});
    Step(player, {0, 0, 5});
    StrayPasses({0.5f, 0, 5});
    // No Init call was made: the seat arms itself, and its own record goes out with drop id 0.
    EXPECT_EQ(overlay.offers, (std::vector<std::pair<bool, int32_t>>{{true, 0}}));
    Step(player, {10, 0, 0});
    Step(player, {0, 0, 5});
    // An assertion that stops the test, because the next line dereferences the record.
    ASSERT_TRUE(seat->data());
    const AIDropWeaponData& record = *seat->data();
    EXPECT_EQ(record.shotWeapon, FPSShooterWeaponType::Changeless_Gatling);
    EXPECT_EQ(record.currentAmmo, 9999);
    EXPECT_EQ(record.totalAmmo, 9999);
    // The seat stands at z = 5 and looks along +z, so the recorded place is 0.6 m behind it: 5 -
    // 0.6 = 4.4.
    EXPECT_EQ(record.pos, Vector3(0, 0, 4.4f));
    EXPECT_EQ(record.rotation, Vector3(0, 0, 1));
    // Entry, exit and second entry make three; the stray's pass added none.
    EXPECT_EQ(overlay.offers.size(), 3u);

    vp_GlobalEvent<bool>::Send(EventData::MODE_SetChangelessGatlingActive, false);
    EXPECT_FALSE(seat->owner().activeSelf());
    // The seat's object is inactive at this point, so its listener must outlive deactivation, or
    // the seat could never come back.
    vp_GlobalEvent<bool>::Send(EventData::MODE_SetChangelessGatlingActive, true);
    EXPECT_TRUE(seat->owner().activeSelf());
}

TEST_F(PickUpTriggerTest, AGrenadeNotesThePlayerUntilHeLeavesWhateverElsePassesThrough) {
    auto grenade = Volume<TriggerGrenade>("Grenade");
    // The weapon kind travels as a plain integer and is read back below as the enum value.
    grenade->InitDropWeapon(1, static_cast<int32_t>(FPSThrowWeaponType::M67), 1, 1);
    EXPECT_EQ(grenade->throwWeapon, FPSThrowWeaponType::M67);
    Step(player, {0, 0, 0});
    // The two flags move in opposition: with the player inside, enterPlayer is up and enterActive
    // down, and his leaving swaps them. The stray must change neither.
    EXPECT_TRUE(grenade->enterPlayer);
    EXPECT_FALSE(grenade->enterActive);
    StrayPasses({0.5f, 0, 0});
    EXPECT_TRUE(grenade->enterPlayer);
    EXPECT_FALSE(grenade->enterActive);
    Step(player, {10, 0, 0});
    EXPECT_FALSE(grenade->enterPlayer);
    EXPECT_TRUE(grenade->enterActive);
    // enterActive was raised by his leaving just before, so the check after the release proves
    // that the release itself lowers it.
    grenade->ReleaseDropWeapon();
    EXPECT_EQ(grenade->throwWeapon, FPSThrowWeaponType::None);
    EXPECT_FALSE(grenade->enterActive);
}

TEST_F(PickUpTriggerTest, AnEscortGoalShowsItsBeamUntilTheFirstArrival) {
    auto goal = GameObject::Create("EscortGoal");
    // Kept inactive while it is put together, so that the beam, the volume and the callback are
    // all set before the goal first runs.
    goal->SetActive(false);
    auto beam = GameObject::Create("Beam");
    beam->transform()->SetParent(goal->transform(), false);
    auto volume = Volume<TriggerAction>("Volume");
    volume->transform()->SetParent(goal->transform(), false);
    auto escort = goal->AddComponent<TriggerEscort>();
    escort->beamFx = beam;
    escort->trigger = volume;
    std::vector<std::string> arrivals;
    escort->onEnterTrigger = [&](const Ref<GameObject>& who) { arrivals.push_back(who->name()); };
    goal->SetActive(true);
    // Activation alone leaves the beam off and the goal deaf to entries; ResetTrigger turns both
    // on.
    EXPECT_FALSE(beam->activeSelf());
    Step(player, {0, 0, 0});
    EXPECT_TRUE(arrivals.empty());
    Step(player, {10, 0, 0});
    escort->ResetTrigger();
    EXPECT_TRUE(beam->activeSelf());
    Step(player, {0, 0, 0});
    // A second visit after the arrival: it must add no name, since one ResetTrigger allows one
    // arrival.
    Step(player, {10, 0, 0});
    Step(player, {0, 0, 0});
    EXPECT_EQ(arrivals, std::vector<std::string>{"Player"});
    EXPECT_FALSE(beam->activeSelf());
}

TEST_F(PickUpTriggerTest, ADestroyedEscortGoalIsFreed) {
    auto goal = GameObject::Create("EscortGoal");
    auto volume = Volume<TriggerAction>("Volume");
    volume->transform()->SetParent(goal->transform(), false);
    goal->SetActive(false);
    auto escort = goal->AddComponent<TriggerEscort>();
    escort->trigger = volume;
    goal->SetActive(true);
    // A weak pointer watches without keeping the escort alive. Once the strong Refs here are
    // dropped, only a reference left between the objects themselves could hold it.
    const std::weak_ptr<TriggerEscort> watch = escort.shared();
    escort = nullptr;
    volume = nullptr;
    GameObject::Destroy(goal);
    goal = nullptr;
    driver.RunFrames(2);
    EXPECT_TRUE(watch.expired());
}

// The trigger's clearing panel as a double: a clear of scaled game time, told back once.
class TimedPanel : public MineClearPanel {
public:
    bool clearAble = false;
    float clearDt = 0.0f;
    // Starts above zero so that progress() has a valid divisor before the first SetAble.
    float clearDuration = 1.0f;

    // Switching on and switching off both put the elapsed time back to zero, so a cancelled clear
    // leaves nothing for the next one to build on.
    void SetAble(bool able, float clearTime) override {
        clearAble = able;
        clearDt = 0.0f;
        clearDuration = clearTime;
    }
    bool isClearing() const override { return clearAble; }
    float progress() const { return clearDt / clearDuration; }
    void Update() override {
        if (!clearAble) {
            return;
        }
        // Capped at the duration so that progress() ends at exactly 1, even when the last frame
        // overshoots.
        clearDt = std::min(clearDt + engine::Time::deltaTime(), clearDuration);
        if (clearDt >= clearDuration) {
            // Lowered before the callback runs, so the callback sees a finished panel and a new
            // SetAble made from it is not overwritten.
            clearAble = false;
            // Calls a copy, because the callback may lead to onClearComplete being emptied, which
            // would destroy the function while it runs. An empty callback is skipped.
            if (std::function<void()> complete = onClearComplete) {
                complete();
            }
        }
    }
};

// A mine of 2 s to clear at the origin, its model a child, its panel from the registered template.
class MineClearTest : public PickUpTriggerTest {
protected:
    Ref<TriggerMineClear> mine;
    std::vector<std::string> cleared;

    void SetUp() override {
        PickUpTriggerTest::SetUp();
        // Registered before any ResetTrigger, which is when the mine fetches its panel.
        engine::Resources::RegisterTemplate(MineClearPanel::TemplatePath, [] {
            auto panel = GameObject::Create("MineClearUI");
            panel->AddComponent<TimedPanel>();
            return panel;
        });
        mine = Volume<TriggerMineClear>("Mine");
        auto model = GameObject::Create("C4");
        model->transform()->SetParent(mine->transform(), false);
        mine->c4Obj = model;
        mine->onClearMine = [this](const Ref<TriggerMineClear>& done) {
            cleared.push_back(done->owner().name());
        };
        // Sets the time only; the mine stays without a panel until ResetTrigger.
        mine->InitData(2.0f);
    }
};

TEST_F(MineClearTest, TheClearRunsWhileThePlayerStaysAndLeavingEarlyCancelsItSoTheNextEntryStartsAgain) {
    Step(player, {0, 0, 0});
    EXPECT_FALSE(mine->mineClearUI()); // dormant until reset
    Step(player, {10, 0, 0});

    mine->ResetTrigger();
    ASSERT_TRUE(mine->mineClearUI());
    // The mine knows its panel only as a MineClearPanel; the cast gets the double back so that its
    // timer can be read.
    Ref<TimedPanel> panel =
        engine::Ref<TimedPanel>::From(dynamic_cast<TimedPanel*>(mine->mineClearUI().get()));
    EXPECT_TRUE(mine->c4Obj->activeSelf());
    EXPECT_FALSE(panel->clearAble);
    Step(player, {0, 0, 0});
    EXPECT_TRUE(panel->clearAble);
    driver.RunSeconds(1.0);
    // One of two seconds is 0.5. The tolerance of 0.05 stands for 0.1 s, which covers the frames
    // Step has already run.
    EXPECT_NEAR(panel->progress(), 0.5f, 0.05f);
    Step(player, {10, 0, 0}); // out before the end: cancelled
    EXPECT_FALSE(panel->clearAble);
    EXPECT_TRUE(mine->enterActive);

    Step(player, {0, 0, 0}); // from zero again
    // Had the first second been kept, 1.0 + 1.5 would exceed the 2 s and the mine would be cleared
    // here. From zero it takes the further 0.6 s, 2.1 in total.
    driver.RunSeconds(1.5);
    EXPECT_TRUE(cleared.empty());
    driver.RunSeconds(0.6);
    EXPECT_EQ(cleared, std::vector<std::string>{"Mine"});
    EXPECT_TRUE(mine->clearComplete);
    EXPECT_FALSE(mine->c4Obj->activeSelf());
    Step(player, {10, 0, 0});
    Step(player, {0, 0, 0});
    driver.RunSeconds(2.5);
    EXPECT_EQ(cleared.size(), 1u); // cleared once
}

TEST_F(MineClearTest, ReleasingGivesThePanelBackAndLeavesTheMineDormant) {
    mine->ResetTrigger();
    Ref<TimedPanel> panel =
        engine::Ref<TimedPanel>::From(dynamic_cast<TimedPanel*>(mine->mineClearUI().get()));
    mine->ResetTrigger(); // set up again: the same panel
    EXPECT_EQ(mine->mineClearUI(), panel);
    Step(player, {0, 0, 0});
    ASSERT_TRUE(panel->clearAble);

    mine->ReleaseTrigger(); // while clearing
    EXPECT_FALSE(mine->mineClearUI());
    EXPECT_FALSE(panel->clearAble);
    // The pool may hand this panel to another mine, so it must not keep a way to call this one.
    EXPECT_FALSE(panel->onClearComplete);
    EXPECT_FALSE(PoolManager::IsSpawned(panel->gameObject()));
    EXPECT_FALSE(panel->owner().activeSelf());
    Step(player, {10, 0, 0});
    Step(player, {0, 0, 0});
    // Longer than the whole clear, so a timer still running in the returned panel would have
    // finished.
    driver.RunSeconds(2.5);
    EXPECT_TRUE(cleared.empty());
}

TEST_F(MineClearTest, AMineWithoutAPanelTemplateSaysSoAndStaysDormant) {
    engine::LogCapture log;
    mine->mineClearUIObj = "DynamicTrigger/Nowhere";
    mine->ResetTrigger();
    EXPECT_TRUE(
        log.Contains("mine clearing \"Mine\": no clearing panel in template \"DynamicTrigger/Nowhere\""));
    // clearComplete is also raised when setting up fails, so it does not prove that a clear took
    // place: the callback list stays empty.
    EXPECT_TRUE(mine->clearComplete);
    Step(player, {0, 0, 0});
    driver.RunSeconds(2.5);
    EXPECT_TRUE(cleared.empty());
}

TEST_F(MineClearTest, ADestroyedMineHoldingItsPanelIsFreed) {
    mine->ResetTrigger();
    // The test keeps the panel alive past the mine, so a strong reference to the mine in the
    // panel's callback would show as a leak.
    Ref<TimedPanel> panel =
        engine::Ref<TimedPanel>::From(dynamic_cast<TimedPanel*>(mine->mineClearUI().get()));
    const std::weak_ptr<TriggerMineClear> watch = mine.shared();
    GameObject::Destroy(mine->gameObject());
    mine = nullptr;
    driver.RunFrames(2);
    EXPECT_TRUE(watch.expired()) << "the panel's callback let go of the mine";
    EXPECT_FALSE(panel->onClearComplete);
}

class TimeBombPickUpTest : public PickUpTriggerTest {
protected:
    void TearDown() override {
        // The side is static and the rows overwrite it, so it is put back for whichever test runs
        // next.
        MatchData::currentFactionType = FactionType::VB;
        PickUpTriggerTest::TearDown();
    }
};

TEST_F(TimeBombPickUpTest, TheBombGoesToThePlayerOrASoldierOfSideTAndStaysForAnyoneElse) {
    struct Row {
        const char* name;
        int32_t layer;
        const char* tag;
        FactionType playerSide;
        std::optional<FactionType> soldier; // a body of that side, or none
        // 1 stands for the player and 2 for a soldier, the same values that holdBombObj takes.
        int32_t holder;                     // 0: left lying
    };
    const Row rows[] = {
        {"the player on side T", 8, "Player", FactionType::T, {}, 1},
        {"the player on side VB", 8, "Player", FactionType::VB, {}, 0},
        {"the player's tag on a layer outside the mask", 0, "Player", FactionType::T, {}, 1},
        {"a soldier of side T", 9, "Enemy", FactionType::VB, FactionType::T, 2},
        {"a soldier of side VB", 10, "Enemy", FactionType::T, FactionType::VB, 0},
        {"a zombie", 19, "Zombie", FactionType::T, {}, 0},
        {"an object of the mask's layer that is no soldier", 9, "Enemy", FactionType::T, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MatchData::currentFactionType = row.playerSide;
        // The control is shared by all rows, so the holder left by the previous one is wiped
        // first.
        FPSTimeBombControl::Instance()->holdBombObj = 0;
        auto bomb = Volume<TriggerTimeBomb>("TriggerTimeBomb");
        // Replaces the mask from Volume with layers 9 and 10 but keeps the tag \"Player\". The
        // player on layer 8 thus gets in by tag alone and a soldier by layer alone, while the
        // zombie on layer 19 matches neither.
        bomb->filter.triggerMask = (1 << 9) | (1 << 10); // tag OR layer
        auto toucher = Mover("Toucher", row.layer, row.tag, {10, 0, 6});
        Ref<AIShooter> body;
        if (row.soldier) {
            body = toucher->AddComponent<AIShooter>();
            body->faction = *row.soldier;
        }
        Step(toucher, {0, 0, 0});
        EXPECT_EQ(FPSTimeBombControl::Instance()->holdBombObj, row.holder);
        EXPECT_EQ(bomb->owner().activeSelf(), row.holder == 0);
        if (body) {
            EXPECT_EQ(body->IsHoldTimeBomb(), row.holder == 2);
        }
        // Removed at once, since the next row puts a new bomb and a new body at the same spot.
        GameObject::DestroyImmediate(toucher);
        GameObject::DestroyImmediate(bomb->gameObject());
    }
}

} // namespace
