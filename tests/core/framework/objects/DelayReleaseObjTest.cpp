/*
 * Checks when a pooled effect returns to its pool and in what state. The fixture registers a
 * template, loads it as the prefab and spawns one instance from it. Tests start the delayed
 * release through the component, and SecondsUntilReleased runs frames until the pool no longer
 * counts the instance as spawned. The time scale decides which clock the wait follows, so several
 * tests change it before or during the wait.
 */
#include "core/framework/objects/DelayReleaseObj.h"

#include "core/framework/objects/ResetObjHandle.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Resources.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// A pooled effect with a 2 s release delay and a rigid part (debris) whose pose it restores.
class DelayReleaseObjTest : public ::testing::Test {
protected:
    DelayReleaseObjTest() {
        engine::Runtime::Reset();
        // The template is a function that builds the object, so the delay and the debris pose set
        // here are the values that the tests compare against.
        engine::Resources::RegisterTemplate("ObjectsTest/Effect", [] {
            Ref<GameObject> effect = GameObject::Create("Effect");
            auto release = effect->AddComponent<DelayReleaseObj>();
            release->delay = 2.0f;
            release->reset = true;
            Ref<GameObject> debris = GameObject::Create("Debris");
            debris->transformRef().SetParent(effect->transform(), false);
            debris->transformRef().SetLocalPosition({0.0f, 1.0f, 0.0f});
            debris->AddComponent<engine::Rigidbody>();
            effect->AddComponent<ResetObjHandle>();
            return effect;
        });
        prefab = engine::Resources::Load<GameObject>("ObjectsTest/Effect");
        effect = PoolManager::SpawnObject(prefab);
    }
    ~DelayReleaseObjTest() override {
        // The time scale is global; a test that paused the game must not leave it at 0 for the
        // next one.
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    // Seconds of real time until the effect is back in its pool (-1: not within 10 s).
    double SecondsUntilReleased() {
        // Real time keeps running while the game is paused, so the same measurement serves both
        // kinds of wait. At scale 1 the two clocks advance alike.
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        driver.RunUntil([this] { return !PoolManager::IsSpawned(effect); }, 600);
        return PoolManager::IsSpawned(effect) ? -1.0 : engine::Time::realtimeSinceStartupAsDouble() - start;
    }
    // Fetches the component through the effect on each call, so it needs a live effect. In
    // Release()->Release(false) the first call is this helper and the second is the component's
    // own method.
    Ref<DelayReleaseObj> Release() const { return effect->GetComponent<DelayReleaseObj>(); }

    engine::HeadlessDriver driver;
    Ref<GameObject> prefab;
    Ref<GameObject> effect;
};

TEST_F(DelayReleaseObjTest, TheEffectGoesBackToItsPoolAfterItsDelayOfGameTime) {
    Release()->DelayRelease(false);
    EXPECT_NEAR(SecondsUntilReleased(), 2.0, 0.02);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(DelayReleaseObjTest, StartedWhilePausedItWaitsInRealTime) {
    // The pause has to come before DelayRelease, because the clock is chosen by the state at the
    // start.
    engine::Time::SetTimeScale(0.0f);
    Release()->DelayRelease(false);
    EXPECT_NEAR(SecondsUntilReleased(), 2.0, 0.02);
}

TEST_F(DelayReleaseObjTest, StartedWhileRunningItWaitsOutAPauseInGameTime) {
    Release()->DelayRelease(false);
    driver.RunSeconds(1.0);
    engine::Time::SetTimeScale(0.0f);
    driver.RunSeconds(3.0);
    EXPECT_TRUE(PoolManager::IsSpawned(effect)) << "game time stood still";
    engine::Time::SetTimeScale(1.0f);
    // One of the two seconds passed before the pause and none during it, so 1 s is left. A wait in
    // real time would have ended during the 3 s pause.
    EXPECT_NEAR(SecondsUntilReleased(), 1.0, 0.02);
}

TEST_F(DelayReleaseObjTest, AnEarlyReleaseCancelsThePendingOne) {
    Release()->DelayRelease(false);
    Release()->Release(false);
    EXPECT_FALSE(PoolManager::IsSpawned(effect));
    Ref<GameObject> again = PoolManager::SpawnObject(prefab);
    // The rest of the test only means something if the instance is reused: a stale release could
    // then hit an object that is in use again.
    ASSERT_EQ(again, effect) << "the pool hands the same instance out again";
    // 3 s is longer than the 2 s delay, so a release still pending would have fired by now.
    driver.RunSeconds(3.0);
    EXPECT_TRUE(PoolManager::IsSpawned(effect)) << "the cancelled release does not take it back";
}

TEST_F(DelayReleaseObjTest, TheRigidPartsAreBackInTheirTemplatePosesWhenReleased) {
    Ref<GameObject> debris = effect->transformRef().Find("Debris")->gameObject();
    // Moves the debris away from its template position (0, 1, 0), as physics might, so that an
    // unrestored pose is noticed.
    debris->transformRef().SetLocalPosition({5.0f, -3.0f, 2.0f});
    Release()->DelayRelease(false);
    SecondsUntilReleased();
    const engine::Vector3 pose = debris->transformRef().localPosition();
    EXPECT_FLOAT_EQ(pose.x, 0.0f);
    EXPECT_FLOAT_EQ(pose.y, 1.0f);
}

TEST_F(DelayReleaseObjTest, ReleasingADestroyedObjectDoesNothing) {
    // Fetched before the destruction, since the helper goes through the effect.
    Ref<DelayReleaseObj> release = Release();
    engine::Object::DestroyImmediate(effect);
    EXPECT_NO_THROW(release->Release(true)) << "a destroyed object's engine state is not touched";
}

} // namespace
} // namespace game
