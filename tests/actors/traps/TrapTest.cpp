/*
 * Runs traps over small test mechanisms and over the real animator and particle mechanisms,
 * checking when each starts, completes a run and stops. Recording handlers are attached to
 * mechanism events and write into one journal owned by the fixture, so the order of its entries is
 * the order of the events and time differences give delays and rests. Activating a trap starts its
 * mechanisms, and the driver's frames then advance their runs. The animator fixture reuses the
 * journal but mostly activates its mechanism directly, without a trap.
 */
#include "actors/traps/Trap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/traps/TrapAnimator.h"
#include "actors/traps/TrapParticle.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/render/ParticleSystem.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;

namespace {

// Writes its label and the game time into a journal on every command.
class RecordingHandler : public EffectHandler {
public:
    std::string label;
    // Borrowed from the fixture and used without a null check, so it must be set before the first
    // command; Recorder does this right after creating the handler.
    std::vector<std::pair<std::string, float>>* journal = nullptr;
    void PlayOnce() override { journal->push_back({label, engine::Time::time()}); }
};

// A mechanism that completes a run every `runFrames` frames and counts its runs.
class CountingMechanism : public TrapMechanism {
public:
    int32_t runFrames = 1;
    int32_t frames = 0;
    int32_t runs = 0;
    // Returns true on the call that completes a run. With runFrames at 1 every call does; with 3
    // the calls give false, false, true, and the count starts over.
    bool Process() override {
        if (++frames < runFrames) {
            return false;
        }
        frames = 0;
        ++runs;
        return true;
    }
};

class TrapTest : public kit_test::KitFixture {
protected:
    std::vector<std::pair<std::string, float>> journal;

    Ref<RecordingHandler> Recorder(const std::string& label) {
        auto handler = GameObject::Create(label)->AddComponent<RecordingHandler>();
        handler->label = label;
        handler->journal = &journal;
        return handler;
    }
    // Each call adds a new recorder, so one mechanism can report several events under different
    // labels. It also works on a mechanism that is already running, but only events after the call
    // are recorded.
    void Send(TrapMechanism& mechanism, MechanismEvents event, const std::string& label) {
        mechanism.Effects.push_back({event, Recorder(label), EffectHandlerCommand::PlayOnce});
    }
    // An OnEvent trap over `mechanisms`.
    Ref<Trap> MakeTrap(bool sync, std::vector<std::pair<Ref<TrapMechanism>, float>> mechanisms) {
        auto object = GameObject::Create("trap");
        object->SetActive(false); // set up before its Awake
        auto trap = object->AddComponent<Trap>();
        trap->startMode = TrapStartMode::OnEvent;
        trap->Sync = sync;
        for (auto& [mechanism, delay] : mechanisms) {
            trap->Mechanisms.push_back({mechanism, delay});
        }
        object->SetActive(true);
        return trap;
    }
    // Records the moment the mechanism is activated, not the end of a run; completed runs are
    // counted separately in runs.
    Ref<CountingMechanism> Counter(const std::string& name) {
        auto mechanism = GameObject::Create(name)->AddComponent<CountingMechanism>();
        Send(*mechanism, MechanismEvents::Activate, name);
        return mechanism;
    }
    // Gives the first entry with the label, so later repeats are ignored, and -1 if the label
    // never appeared. Tests use -1 to show that an event did not happen.
    float TimeOf(const std::string& label) const {
        for (const auto& [entry, at] : journal) {
            if (entry == label) {
                return at;
            }
        }
        return -1.0f;
    }
};

TEST_F(TrapTest, ASynchronisedTrapStartsEveryMechanismAtOnceAndAnUnsynchronisedOneAfterEachDelay) {
    for (bool sync : {true, false}) {
        SCOPED_TRACE(sync ? "sync" : "delays");
        // Both passes use the same labels, and TimeOf would otherwise find the entries of the
        // first pass.
        journal.clear();
        auto trap =
            MakeTrap(sync, {{Counter("now"), 0.0f}, {Counter("later"), 0.5f}, {Counter("last"), 1.0f}});
        // The clock runs on between passes, so starts are measured from here and not from zero.
        const float start = engine::Time::time();
        trap->Activate();
        driver.RunSeconds(1.5);
        // Stops the test if a start is missing, before the -1 from TimeOf is used as a time.
        ASSERT_EQ(journal.size(), 3u);
        EXPECT_FLOAT_EQ(TimeOf("now") - start, 0.0f);
        if (sync) {
            EXPECT_FLOAT_EQ(TimeOf("later") - start, 0.0f);
            EXPECT_FLOAT_EQ(TimeOf("last") - start, 0.0f);
        } else {
            // Delayed starts fall on a frame, so they may come late by up to 1/60 s, about 0.017
            // s; the tolerance is just above that.
            EXPECT_NEAR(TimeOf("later") - start, 0.5f, 0.02f);
            EXPECT_NEAR(TimeOf("last") - start, 1.0f, 0.02f);
        }
    }
}

// The start is due at 1.0 s and the trap is switched off at 0.5 s. Running on to 1.5 s passes the
// due time, so a start that was only postponed would be caught.
TEST_F(TrapTest, DeactivateCancelsTheStartsStillWaiting) {
    auto late = Counter("late");
    auto trap = MakeTrap(false, {{late, 1.0f}});
    trap->Activate();
    driver.RunSeconds(0.5);
    trap->Deactivate();
    driver.RunSeconds(1.0);
    EXPECT_EQ(TimeOf("late"), -1.0f);
    EXPECT_FALSE(late->isActive);
    EXPECT_EQ(late->runs, 0);
}

TEST_F(TrapTest, AnOnAwakeTrapStartsAtCreationAndIgnoresActivateAndToggle) {
    auto mechanism = Counter("saw");
    auto object = GameObject::Create("trap");
    object->SetActive(false);
    // The start mode is left at its default, which is OnAwake. The journal entry is expected
    // before any frame runs, so the mechanism is started within the activation itself.
    auto trap = object->AddComponent<Trap>();
    trap->Mechanisms.push_back({mechanism, 0.0f});
    object->SetActive(true); // Awake: OnAwake starts it
    EXPECT_TRUE(trap->isActive());
    EXPECT_EQ(journal.size(), 1u);
    trap->Activate();
    EXPECT_EQ(journal.size(), 1u);
    // Deactivate does work on such a trap. The Toggle after it would turn an OnEvent trap back on,
    // but here it changes nothing.
    trap->Deactivate();
    trap->Toggle();
    EXPECT_FALSE(trap->isActive());
    EXPECT_EQ(journal.size(), 1u);
}

// No frame is run between the calls, so the trap and its mechanism have to change state together
// within Toggle.
TEST_F(TrapTest, ToggleSwitchesAnOnEventTrapOnAndOff) {
    auto mechanism = Counter("blade");
    auto trap = MakeTrap(true, {{mechanism, 0.0f}});
    trap->Toggle();
    EXPECT_TRUE(trap->isActive());
    EXPECT_TRUE(mechanism->isActive);
    trap->Toggle();
    EXPECT_FALSE(trap->isActive());
    EXPECT_FALSE(mechanism->isActive);
}

// With a rest of 0.5 s the loop's fourth run would come at about 1.5 s, after the 1.2 s simulated.
// The other mechanism keeps its default play mode and clears its own active flag after one run,
// while the trap stays on.
TEST_F(TrapTest, ALoopRestsItsCooldownBetweenRunsAndAOnceRunStopsAfterOne) {
    auto loop = Counter("loop");
    loop->playMode = TrapPlayMode::Loop;
    loop->Cooldown = 0.5f;
    auto once = Counter("once");
    auto trap = MakeTrap(true, {{loop, 0.0f}, {once, 0.0f}});
    trap->Activate();
    driver.RunSeconds(1.2); // runs at the first frame, after ~0.5 s, after ~1.0 s
    EXPECT_EQ(loop->runs, 3);
    EXPECT_EQ(once->runs, 1);
    EXPECT_FALSE(once->isActive);
}

// animator

class TrapAnimatorTest : public TrapTest {
protected:
    // Builds a looping animator that moves to z = 4 and records all four loop events under their
    // enum names, so that a test can compare the journal with a plain list of names. The object
    // stays inactive until every field is set.
    Ref<TrapAnimator> Animator(TrapLoopMode loopMode, float duration, float cooldown) {
        auto object = GameObject::Create("mover");
        object->SetActive(false);
        auto animator = object->AddComponent<TrapAnimator>();
        animator->playMode = TrapPlayMode::Loop;
        animator->loopMode = loopMode;
        animator->duration = duration;
        animator->Cooldown = cooldown;
        animator->end = {0, 0, 4};
        for (auto event : {MechanismEvents::LoopStart, MechanismEvents::LoopEnd,
                           MechanismEvents::LoopReverseStart, MechanismEvents::LoopReverseEnd}) {
            Send(*animator, event, EnumName(event));
        }
        object->SetActive(true);
        return animator;
    }
    // Drops the times and keeps the order, for tests that check only the sequence of events.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& entry : journal) {
            labels.push_back(entry.first);
        }
        return labels;
    }
};

TEST_F(TrapAnimatorTest, APingPongGoesOutAndBackWithItsEventsAndRestsTheCooldownAtEachEnd) {
    auto animator = Animator(TrapLoopMode::PingPong, 1.0f, 2.0f);
    const float start = engine::Time::time();
    animator->Activate();
    // The second LoopStart is due at 1 + 2 + 1 + 2 = 6 s; the extra 0.1 s makes sure it is in the
    // journal.
    driver.RunSeconds(6.1); // out 1 s, rest 2 s, back 1 s, rest 2 s
    const std::vector<std::string> order{"LoopStart", "LoopEnd", "LoopReverseStart", "LoopReverseEnd",
                                         "LoopStart"};
    EXPECT_EQ(Labels(), order);
    // The indexes below need all five entries, and a failed EXPECT above would not stop the test.
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_NEAR(journal[1].second - start, 1.0f, 0.04f);
    EXPECT_NEAR(journal[2].second - journal[1].second, 2.0f, 0.04f); // rest at the far end
    EXPECT_NEAR(journal[3].second - journal[2].second, 1.0f, 0.04f);
    EXPECT_NEAR(journal[4].second - journal[3].second, 2.0f, 0.04f); // rest at home
}

TEST_F(TrapAnimatorTest, TheWayBackWithADifferentReverseOfNoLengthTakesTheForwardDuration) {
    auto animator = Animator(TrapLoopMode::PingPong, 1.0f, 0.0f);
    animator->differentReverse = true;
    // Zero falls back to the forward duration of 1 s instead of counting as an instant return,
    // which would put the two reverse events within a frame or so of each other.
    animator->reverseDuration = 0.0f;
    animator->Activate();
    driver.RunSeconds(2.2);
    // At least four, because by 2.2 s the next way out may already have begun.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_NEAR(journal[3].second - journal[2].second, 1.0f, 0.04f);
}

TEST_F(TrapAnimatorTest, ARepeatRunThatOvershootsRestartsAtTheNormalisedRemainder) {
    auto animator = Animator(TrapLoopMode::Repeat, 2.0f, 0.0f);
    // Elapsed seconds, just short of the 2 s run. The next step reaches 2.04 s, which is 1.02
    // runs, so 0.02 of a run is left over. The check expects time to hold that fraction, not the
    // 0.04 s it stands for.
    animator->time = 1.99f;
    // one frame of 0.05 s: 2.04 s of 2 s
    engine::HeadlessDriver slow(0.05);
    // The run is put in progress by hand instead of through Activate, so it continues from the
    // time set above and the journal holds a LoopEnd without a LoopStart.
    animator->isActive = true;
    animator->nextActivate = 0.0f;
    slow.RunFrames(1);
    EXPECT_NEAR(animator->time, 0.02f, 1e-4f);
    EXPECT_NEAR(animator->position, 0.02f, 1e-4f);
    EXPECT_EQ(Labels(), std::vector<std::string>{"LoopEnd"});
}

// A frame of about 0.0167 s exceeds the 0.01 s run, yet completes only one: three frames give
// three pairs of start and end, and the surplus is not turned into further runs.
TEST_F(TrapAnimatorTest, ARunOfNoDurationTakesOneHundredthOfASecond) {
    auto animator = Animator(TrapLoopMode::Repeat, 0.0f, 0.0f);
    animator->Activate();
    driver.RunFrames(3);
    // each 1/60 s frame is more than a whole run: every frame completes one
    EXPECT_EQ(Labels(), (std::vector<std::string>{"LoopStart", "LoopEnd", "LoopStart", "LoopEnd", "LoopStart",
                                                  "LoopEnd"}));
}

TEST_F(TrapAnimatorTest, ATranslatingAnimatorMovesBetweenItsPointsInTheAnchorsSpace) {
    auto anchor = GameObject::Create("anchor");
    anchor->transform()->SetPosition({10, 0, 0});
    auto animator = Animator(TrapLoopMode::PingPong, 1.0f, 5.0f);
    animator->anchor = anchor->transform();
    // The animator was already activated before it got its anchor, so Init has to run again to
    // place it. Its start point then lies at the anchor, x = 10, with no frame needed.
    animator->Init();
    EXPECT_EQ(animator->transform()->position(), engine::Vector3(10, 0, 0));
    animator->Activate();
    // The way out takes 1 s and the 5 s rest holds the object at the far end, so the position can
    // be checked closely. The offset of 4 is added to the anchor's position, which leaves x at 10.
    driver.RunSeconds(1.1);
    EXPECT_NEAR(animator->transform()->position().z, 4.0f, 1e-4f);
    EXPECT_NEAR(animator->transform()->position().x, 10.0f, 1e-4f);
}

TEST_F(TrapTest, AParticleMechanismWithNoCooldownNeverEndsARunAndRestartsAStoppedSystem) {
    auto object = GameObject::Create("flame");
    object->SetActive(false);
    auto system = object->AddComponent<engine::ParticleSystem>();
    system->main.duration = 0.5f;
    // A system that does not loop ends by itself after 0.5 s, so it can only keep playing if the
    // mechanism starts it again.
    system->main.loop = false;
    system->main.playOnAwake = false;
    auto mechanism = object->AddComponent<TrapParticle>();
    mechanism->particle = system;
    object->SetActive(true);
    // Nobody set this duration on the mechanism; it is taken from the particle system on
    // activation.
    EXPECT_FLOAT_EQ(mechanism->duration, 0.5f);
    auto trap = MakeTrap(true, {{mechanism, 0.0f}});
    trap->Activate();
    driver.RunFrames(1);
    EXPECT_TRUE(system->isPlaying());
    system->Stop();
    driver.RunFrames(1);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(mechanism->isActive);
    // Added only now, after the mechanism has started. Two seconds are four times the system's
    // duration, so a run that ended with the particles would have left an entry.
    Send(*mechanism, MechanismEvents::Deactivate, "ended");
    driver.RunSeconds(2.0);
    EXPECT_EQ(TimeOf("ended"), -1.0f);
}

} // namespace
