/*
 * Puts damage sources, effect handlers and trap triggers into simulated scenes and checks the
 * health they take, the commands they accept and the switches they make. Scenes are often built on
 * an inactive object, so that fields are in place before it wakes; the driver then advances game
 * time, and the assertions read counters, health or positions. The damage tests measure hits as
 * health lost, in steps of 10 per hit. The trigger fixture extends the handler fixture to reuse
 * its targets and adds an idle trap, rebuilt for every test, for the triggers to switch.
 */
#include "actors/traps/DamageSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "actors/traps/ActiveHandler.h"
#include "actors/traps/ParticleHandler.h"
#include "actors/traps/RayHandler.h"
#include "actors/traps/Trap.h"
#include "actors/traps/TrapTrigger.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/system/Log.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Counts the commands that really ran, so one that is dropped or still waiting out its delay shows
// up as a missing play.
class CountingHandler : public EffectHandler {
public:
    int32_t plays = 0;
    void PlayOnce() override { ++plays; }
};

class TrapHandlersTest : public kit_test::KitFixture {
protected:
    // A target that can be hurt: a mover with health on the player's layer and tag.
    static Ref<kit::HealthControllerBase> Target(const std::string& name, Vector3 position) {
        auto object = GameObject::Create(name);
        object->SetLayer(8);
        object->SetTag("Player");
        object->transform()->SetPosition(position);
        auto capsule = object->AddComponent<engine::CharacterController>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.0f);
        auto health = object->AddComponent<kit::HealthControllerBase>();
        // ResetHealth has to follow the new maximum, because Lost measures from 1000. The amount
        // is far above the damage dealt here, so targets survive and can be hit again.
        health->maxHealth = 1000.0f;
        health->ResetHealth();
        return health;
    }
    // A trigger volume 2 m wide at the origin with a damage source of 10 per hit.
    static Ref<DamageSource> Volume(DamageSourceDuration duration, float tick) {
        auto object = GameObject::Create("volume");
        // Kept inactive until the source has its mode, duration and tick, so that no hit is dealt
        // with default values.
        object->SetActive(false);
        auto box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        auto source = object->AddComponent<DamageSource>();
        source->mode = DamageSourceMode::Volume;
        source->duration = duration;
        source->tickCooldown = tick;
        source->killType = KillWeaponType::TrapSpike;
        source->SetDamageValue(10);
        object->SetActive(true);
        return source;
    }
    // Holds only for targets made by Target, which start at 1000: a current health of 980 gives
    // 20, which is two hits of a source set to 10.
    static float Lost(const Ref<kit::HealthControllerBase>& health) {
        return 1000.0f - health->currentHealth;
    }
};

// The first command is due at 1.0 s, and the second arrives at 0.5 s while it waits. At 1.1 s one
// play has run and nothing is pending, so the second neither queued up for 1.5 s nor restarted the
// delay. The third is due at about 2.1 s and makes the total two.
TEST_F(TrapHandlersTest, AHandlerHoldsOneDelayedCommandAndDropsWhatArrivesMeanwhile) {
    auto handler = GameObject::Create("handler")->AddComponent<CountingHandler>();
    handler->delay = 1.0f;
    handler->Execute(EffectHandlerCommand::PlayOnce);
    driver.RunSeconds(0.5);
    handler->Execute(EffectHandlerCommand::PlayOnce);
    driver.RunSeconds(0.6);
    EXPECT_EQ(handler->plays, 1);
    EXPECT_FALSE(handler->isWaiting());
    handler->Execute(EffectHandlerCommand::PlayOnce); // free again after the first ran
    driver.RunSeconds(1.1);
    EXPECT_EQ(handler->plays, 2);
}

TEST_F(TrapHandlersTest, AContinuousVolumeHurtsOneOfTwoPlayersPerSharedTick) {
    auto source = Volume(DamageSourceDuration::Continuos, 0.2f);
    auto first = Target("first", {0.3f, 0, 0});
    auto second = Target("second", {-0.3f, 0, 0});
    driver.RunSeconds(1.0);
    // The tick belongs to the source, not to each target: 1.0 s at 0.2 s gives about 5 hits, or 50
    // health, over both players together. A separate tick for each player would give about 10 and
    // fail. The tolerance of 1 covers where the first and last tick fall.
    const float hits = (Lost(first) + Lost(second)) / 10.0f;
    EXPECT_NEAR(hits, 5.0f, 1.0f); // every 0.2 s, never both at once
    EXPECT_GT(Lost(first) + Lost(second), 0.0f);
    // Which player takes a given tick is left open, so the kill type may be recorded on either of
    // them.
    EXPECT_EQ(first->lastDamage().killWeapon == static_cast<int32_t>(KillWeaponType::TrapSpike) ||
                  second->lastDamage().killWeapon == static_cast<int32_t>(KillWeaponType::TrapSpike),
              true);
    // Reads the record of a player who was hurt; the other one may never have received a hit to
    // describe.
    const kit::DamageInfo& hit = Lost(first) > 0.0f ? first->lastDamage() : second->lastDamage();
    EXPECT_EQ(hit.attacker, kit::Attacker::Hazard());
}

// With ticks of 0.2 s, a continuous source would hit about five times in the first second. A loss
// of only 10 shows that the source remembers whom it has already hurt during this stay.
TEST_F(TrapHandlersTest, AOnceVolumeHurtsEachObjectOncePerStay) {
    Volume(DamageSourceDuration::Once, 0.2f);
    auto target = Target("target", {0, 0, 0});
    driver.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Lost(target), 10.0f);
    // At 5 m the target is well clear of the box, which reaches 1 m from the origin. The frames in
    // between let the exit be noticed; without them the return would count as the same stay and
    // cost no health.
    target->transform()->SetPosition({5, 0, 0});
    driver.RunFrames(3);
    target->transform()->SetPosition({0, 0, 0});
    driver.RunFrames(3);
    EXPECT_FLOAT_EQ(Lost(target), 20.0f);
}

// One hit is available without a command, and after it the source stays quiet however many 0.2 s
// ticks pass. PlayOnce opens exactly one more, so the loss goes from 10 to 20 and not further,
// although the target never leaves the volume.
TEST_F(TrapHandlersTest, ASourceControlledByItsMechanismHurtsOncePerPlayOnce) {
    auto source = Volume(DamageSourceDuration::ControlledByMechanism, 0.2f);
    auto target = Target("target", {0, 0, 0});
    driver.RunSeconds(0.5); // the first tick is open from the start
    EXPECT_FLOAT_EQ(Lost(target), 10.0f);
    driver.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Lost(target), 10.0f);
    source->Execute(EffectHandlerCommand::PlayOnce);
    driver.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Lost(target), 20.0f);
}

TEST_F(TrapHandlersTest, ARaySourceHurtsWhatItsForwardRayMeetsOncePerTick) {
    auto object = GameObject::Create("laser");
    auto source = object->AddComponent<DamageSource>();
    source->mode = DamageSourceMode::Ray;
    source->duration = DamageSourceDuration::Continuos;
    source->maxDistance = 5.0f;
    source->tickCooldown = 0.5f;
    source->SetDamageValue(10);
    // The ray starts at the origin and runs along z for 5 m: it meets this target at 3 m, while
    // the one at 8 m lies beyond its end.
    auto near = Target("near", {0, 0, 3});
    auto far = Target("far", {0, 0, 8});
    driver.RunSeconds(1.2); // ticks at 0, 0.5, 1.0
    EXPECT_FLOAT_EQ(Lost(near), 30.0f);
    EXPECT_FLOAT_EQ(Lost(far), 0.0f);
}

TEST_F(TrapHandlersTest, AParticleSourceHurtsWhatItsParticlesHitOncePerTick) {
    struct Row {
        const char* name;
        DamageSourceMode mode;
        DamageSourceDuration duration;
        float lost;
    };
    // Particles reach the target 0.27 s in and hit it every frame from then on; ticks of 0.5 s
    // allow hits at about 0.27 and 0.78 s, and a mechanism-controlled source only its first.
    const Row rows[] = {
        {"once", DamageSourceMode::Particle, DamageSourceDuration::Once, 20.0f},
        {"continuous", DamageSourceMode::Particle, DamageSourceDuration::Continuos, 20.0f},
        {"controlled by its mechanism", DamageSourceMode::Particle,
         DamageSourceDuration::ControlledByMechanism, 10.0f},
        {"a ray source (its ray of 0 m meets nothing) ignores the particles' hits", DamageSourceMode::Ray,
         DamageSourceDuration::Continuos, 0.0f},
    };
    // Each row builds its own nozzle and target and destroys both at the end, so particles of one
    // row cannot hurt the target of the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto object = GameObject::Create("nozzle");
        object->SetActive(false);
        auto particles = object->AddComponent<engine::ParticleSystem>();
        // At 10 m/s the particles cover the 2.7 m to the front of the capsule (3 m less its 0.3 m
        // radius) in 0.27 s. A lifetime of 1 s lets them fly up to 10 m, so they do not die on the
        // way.
        particles->main.startSpeed = 10.0f;
        particles->main.startLifetime = 1.0f;
        // About one particle for each 1/60 s frame keeps hits coming without gaps, which leaves
        // the 0.5 s tick as the limit on damage.
        particles->emission.rateOverTime = 60.0f;
        particles->collision.enabled = true;
        auto source = object->AddComponent<DamageSource>();
        source->mode = row.mode;
        source->duration = row.duration;
        source->tickCooldown = 0.5f;
        source->killType = KillWeaponType::TrapFlametwr;
        source->SetDamageValue(10);
        object->SetActive(true);
        auto target = Target("target", {0, 0, 3});
        driver.RunSeconds(1.0);
        EXPECT_FLOAT_EQ(Lost(target), row.lost);
        // The row that loses nothing has no hit whose kill type could be compared.
        if (row.lost > 0.0f) {
            EXPECT_EQ(target->lastDamage().killWeapon, static_cast<int32_t>(KillWeaponType::TrapFlametwr));
        }
        engine::Object::DestroyImmediate(object);
        engine::Object::DestroyImmediate(target->gameObject());
    }
}

// Validity depends on the handler's settings as well as its type, so the particle handler is put
// in Instantiate mode first, while the damage source keeps its default duration, under which
// PlayOnce is refused.
TEST_F(TrapHandlersTest, HandlersAcceptTheCommandsTheyReactTo) {
    auto object = GameObject::Create("handlers");
    auto particles = object->AddComponent<ParticleHandler>();
    particles->mode = ParticleHandlerMode::Instantiate;
    auto ray = object->AddComponent<RayHandler>();
    auto damage = object->AddComponent<DamageSource>();
    auto active = object->AddComponent<ActiveHandler>();
    struct Row {
        const char* name;
        EffectHandler* handler;
        EffectHandlerCommand command;
        bool valid;
    };
    const Row rows[] = {
        {"instantiated particles play once", particles.get(), EffectHandlerCommand::PlayOnce, true},
        {"instantiated particles do not play", particles.get(), EffectHandlerCommand::Play, false},
        {"a ray cannot play once", ray.get(), EffectHandlerCommand::PlayOnce, false},
        {"a ray stops", ray.get(), EffectHandlerCommand::Stop, true},
        {"damage needs its mechanism", damage.get(), EffectHandlerCommand::PlayOnce, false},
        {"a switch takes anything", active.get(), EffectHandlerCommand::Pause, true},
    };
    for (const Row& row : rows) {
        // A fresh string for each row, because the check below ties the message to the verdict: a
        // refusal has to explain itself, and an accepted command has to leave the text empty.
        std::string error;
        EXPECT_EQ(row.handler->IsCommandValid(row.command, error), row.valid) << row.name;
        EXPECT_EQ(error.empty(), row.valid) << row.name;
    }
    // The same source now accepts the PlayOnce it refused above, so the duration is looked up at
    // the time of the call. Play is still refused.
    damage->duration = DamageSourceDuration::ControlledByMechanism;
    std::string error;
    EXPECT_TRUE(damage->IsCommandValid(EffectHandlerCommand::PlayOnce, error));
    EXPECT_FALSE(damage->IsCommandValid(EffectHandlerCommand::Play, error));
}

TEST_F(TrapHandlersTest, ARayHandlerEndsItsBeamAtTheFirstObstacle) {
    // Centred at z = 4 and 1 m thick, the wall has its near face at 4 - 0.5 = 3.5, the value
    // expected for the beam's end.
    Solid("wall", {0, 0, 4}, {4, 4, 1});
    auto object = GameObject::Create("laser");
    object->SetActive(false);
    auto beam = GameObject::Create("beam");
    beam->transform()->SetParent(object->transform(), false);
    // The handler is given the spark but not this renderer; it has to find the line on its child
    // by itself.
    auto line = beam->AddComponent<engine::LineRenderer>();
    auto spark = GameObject::Create("spark");
    spark->transform()->SetParent(object->transform(), false);
    auto ray = object->AddComponent<RayHandler>();
    ray->sparkParticle = spark->transform();
    ray->playOnAwake = true;
    object->SetActive(true);
    driver.RunFrames(2);
    EXPECT_TRUE(ray->isActive());
    // Point 1 is the far end of the line, and the spark is moved to the same spot on the wall.
    EXPECT_NEAR(line->GetPosition(1).z, 3.5f, 1e-3f);
    EXPECT_NEAR(spark->transform()->position().z, 3.5f, 1e-3f);
    ray->Stop();
    EXPECT_FALSE(ray->isActive());
    // Stopping has to switch off the beam's object too, or the last line drawn would stay visible.
    EXPECT_FALSE(beam->activeSelf());
}

// trap triggers

class TrapTriggerTest : public TrapHandlersTest {
protected:
    // Has no mechanisms, so its active flag alone tells whether a trigger switched it.
    Ref<Trap> trap;
    void SetUp() override {
        TrapHandlersTest::SetUp();
        auto object = GameObject::Create("trap");
        object->SetActive(false);
        trap = object->AddComponent<Trap>();
        // An OnEvent trap is idle at first and obeys triggers; one started on awake would already
        // be running and would ignore Activate and Toggle.
        trap->startMode = TrapStartMode::OnEvent;
        object->SetActive(true);
    }
};

// Toggle makes each accepted entry visible: one leaves the trap on, a second would turn it off
// again. The second entry comes about 0.1 s after the first, inside the 1 s cooldown, so the trap
// stays on; the third comes after it and turns the trap off.
TEST_F(TrapTriggerTest, AVolumeTriggerIgnoresASecondEntryWithinItsCooldown) {
    auto object = GameObject::Create("plate");
    object->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    auto trigger = object->AddComponent<TrapTrigger>();
    trigger->trap = trap;
    trigger->trapSwitch.action = TrapTriggerAction::Toggle;
    trigger->trapSwitch.cooldown = 1.0f;
    trigger->SetTagNames({"Player"});
    int32_t entries = 0;
    // The enter event is not held back by the cooldown. Counting it proves that the second entry
    // was noticed and that only its switching was suppressed.
    trigger->onTriggerEnter.AddListener([&] { ++entries; });
    auto target = Target("player", {0, 0, 0});
    driver.RunFrames(3);
    EXPECT_TRUE(trap->isActive());
    target->transform()->SetPosition({5, 0, 0});
    driver.RunFrames(3);
    target->transform()->SetPosition({0, 0, 0});
    driver.RunFrames(3);
    EXPECT_EQ(entries, 2);
    EXPECT_TRUE(trap->isActive()); // the second toggle came within the cooldown
    target->transform()->SetPosition({5, 0, 0});
    // Waiting outside lets the cooldown run out and also makes the next move a new entry.
    driver.RunSeconds(1.0);
    target->transform()->SetPosition({0, 0, 0});
    driver.RunFrames(3);
    EXPECT_FALSE(trap->isActive());
}

TEST_F(TrapTriggerTest, AKeyOrButtonTriggerSwitchesWhileTheKeyIsHeldWithATaggedObjectInside) {
    struct Row {
        const char* name;
        TrapTriggerInteraction interaction;
        const char* tag;
        int32_t beforeKey, whileHeld, afterRelease; // activations by 0.4, 1.0 and 1.6 s
    };
    // The key goes down at 0.5 s and up at 0.9 s; with a cooldown of 0.15 s a held key
    // activates at about 0.5, 0.65 and 0.8 s.
    const Row rows[] = {
        {"a key trigger", TrapTriggerInteraction::KeyCode, "Player", 0, 3, 3},
        {"a button trigger", TrapTriggerInteraction::InputButton, "Player", 0, 3, 3},
        {"a key trigger with nobody of its tags inside", TrapTriggerInteraction::KeyCode, "Untagged", 0, 0,
         0},
        {"an entry trigger", TrapTriggerInteraction::None, "Player", 1, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The script presses E, the second key of the button, so the button row also shows that
        // any key bound to it will do.
        engine::Input::SetButtons({{"Use", {"T", "E"}}});
        // The press has to come 0.5 s into each row, so script times count from this call; by the
        // second row the driver has already run 1.6 s.
        engine::Input::SetSource(engine::ScriptedInput::Parse("0.5 keydown E\n0.9 keyup E\n", "keys.txt"));
        auto object = GameObject::Create("lever");
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        auto trigger = object->AddComponent<TrapTrigger>();
        trigger->trap = trap;
        trigger->trapSwitch.action = TrapTriggerAction::Activate;
        trigger->trapSwitch.cooldown = 0.15f;
        trigger->SetTagNames({"Player"});
        trigger->interaction = row.interaction;
        trigger->SetKey("E");
        trigger->input = "Use";
        int32_t activations = 0;
        // Activations are counted on the switch, because the trap stays active after the first one
        // and is shared by all rows, so its own state could not tell one from three.
        trigger->trapSwitch.onActivate.AddListener([&] { ++activations; });
        object->SetActive(true);
        auto target = Target("player", {0, 0, 0});
        // Replaces the tag given by Target before any frame runs, so the trigger never sees a
        // tagged object in the row that expects none.
        target->owner().SetTag(row.tag);
        driver.RunSeconds(0.4);
        EXPECT_EQ(activations, row.beforeKey);
        // Ends at 1.0 s, after the release at 0.9 s. A fourth activation would be due at about
        // 0.95 s, which is too late. The entry trigger stays at one, since remaining inside is not
        // a new entry.
        driver.RunSeconds(0.6);
        EXPECT_EQ(activations, row.whileHeld);
        driver.RunSeconds(0.6);
        EXPECT_EQ(activations, row.afterRelease);
        engine::Object::DestroyImmediate(object);
        engine::Object::DestroyImmediate(target->gameObject());
        // Buttons and source are set through static calls and would otherwise carry over into the
        // next row or test.
        engine::Input::Reset();
    }
}

// An unknown key is refused at once by an exception, while an unknown button name is accepted on
// assignment and reported only when the trigger wakes.
TEST_F(TrapTriggerTest, ATriggerRefusesAKeyTheEngineDoesNotKnowAndReportsAMissingButton) {
    auto trigger = GameObject::Create("lever")->AddComponent<TrapTrigger>();
    EXPECT_THROW(trigger->SetKey("Hyper"), std::invalid_argument);
    trigger->SetKey("Left Ctrl");
    EXPECT_EQ(trigger->key(), "Left Ctrl");

    // Capturing has to start before the panel is activated, because the message is logged during
    // activation, with no frame run.
    engine::LogCapture log;
    auto object = GameObject::Create("panel");
    object->SetActive(false);
    auto panel = object->AddComponent<TrapTrigger>();
    panel->interaction = TrapTriggerInteraction::InputButton;
    panel->input = "Fly";
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("TrapTrigger on 'panel': no input button is called \"Fly\""));
}

// The untagged hits must not use up the cooldown: once the tag changes, activations come at about
// 0 and 1.0 s of the 1.5 s run. Had the cooldown started with the first untagged hit, only one
// would fit.
TEST_F(TrapTriggerTest, ARayTriggerActsOnTaggedHitsOncePerCooldown) {
    auto object = GameObject::Create("eye");
    auto trigger = object->AddComponent<TrapRaycast>();
    trigger->trap = trap;
    trigger->trapSwitch.action = TrapTriggerAction::Activate;
    trigger->trapSwitch.cooldown = 1.0f;
    trigger->maxDistance = 5.0f;
    trigger->SetTagNames({"Player"});
    int32_t activations = 0;
    trigger->trapSwitch.onActivate.AddListener([&] { ++activations; });
    auto stranger = Target("crate", {0, 0, 2});
    stranger->owner().SetTag("Untagged");
    driver.RunFrames(5);
    EXPECT_EQ(activations, 0);
    stranger->owner().SetTag("Player");
    driver.RunSeconds(1.5);
    EXPECT_EQ(activations, 2); // at once, then after the cooldown
    EXPECT_TRUE(trap->isActive());
}

} // namespace
