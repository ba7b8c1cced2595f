/*
 * Checks how PoolManager spawns, reuses, releases and drops instances of a prefab. Each prefab has
 * its own pool, made by the first spawn or by warming, and its instances start under a shared root
 * that survives scene loads. An instance moved under a scene object dies with that scene, so the
 * tests also check that pools discard dead entries. PoolProbe counts lifecycle calls and can
 * release its object while a spawn is still in progress. The manager's state is global, so SetUp
 * resets the runtime before each test.
 */
#include "core/framework/pool/PoolManager.h"
#include "core/framework/pool/ObjectPoolRoot.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// Counts the lifecycle callbacks of one pooled instance; when armed, gives its
// object back to the pool as soon as it is enabled.
class PoolProbe : public engine::Behaviour {
public:
    void Awake() override { ++awakes; }
    void OnEnable() override {
        ++enables;
        // An instance is also enabled once while it is being made, before it counts as spawned;
        // the check skips that call. On the enable done by the spawn, the release runs inside
        // SpawnObject.
        if (releaseOnEnable && PoolManager::IsSpawned(gameObject())) {
            PoolManager::ReleaseObject(gameObject());
        }
    }
    void OnDisable() override { ++disables; }

    int awakes = 0;
    int enables = 0;
    int disables = 0;
    bool releaseOnEnable = false;
};

Ref<GameObject> LoadTemplate(const std::string& path, bool releaseOnEnable) {
    // The values are captured by copy because the function is kept and may run after LoadTemplate
    // has returned.
    engine::Resources::RegisterTemplate(path, [path, releaseOnEnable] {
        // Names the object after the last part of the path: "PoolTest/Effect" gives "Effect".
        // Without a slash, rfind returns npos, and adding 1 wraps to 0, so the whole path is used.
        Ref<GameObject> made = GameObject::Create(path.substr(path.rfind('/') + 1));
        made->AddComponent<PoolProbe>()->releaseOnEnable = releaseOnEnable;
        return made;
    });
    return engine::Resources::Load<GameObject>(path);
}

class Pools : public ::testing::Test {
protected:
    // One test also calls this by hand to start each of its rows afresh, so it must work when run
    // again within a test.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::RegisterScene("PoolTest.Next", [] { GameObject::Create("NextSceneObject"); });
        effect = LoadTemplate("PoolTest/Effect", false);
        ASSERT_TRUE(effect);
    }
    void TearDown() override { engine::SceneManager::UnregisterScene("PoolTest.Next"); }

    void LoadNextScene() {
        engine::SceneManager::LoadScene("PoolTest.Next");
        // The load is carried out by the frame that follows the request; the ASSERT then proves
        // that the new scene is really there.
        driver.RunFrames(1);
        ASSERT_TRUE(GameObject::Find("NextSceneObject"));
    }
    static PoolProbe& Probe(const Ref<GameObject>& instance) { return *instance->GetComponent<PoolProbe>(); }
    // Returns -1 when there is no pool, which keeps that case apart from a pool with no items.
    int32_t CountOf(const Ref<GameObject>& prefab) const {
        const PoolManager::Pool* pool = PoolManager::FindPool(prefab);
        return pool == nullptr ? -1 : pool->Count();
    }
    // Needs an existing pool, since the result of FindPool is used without a check; call CountOf
    // first where that is in doubt.
    int32_t UsedOf(const Ref<GameObject>& prefab) const {
        return PoolManager::FindPool(prefab)->CountUsedItems();
    }

    engine::HeadlessDriver driver;
    Ref<GameObject> effect;
};

TEST_F(Pools, TheFirstSpawnMakesAPoolOfOneAndASecondSpawnGrowsIt) {
    const Ref<GameObject> first = PoolManager::SpawnObject(effect);
    ASSERT_TRUE(first);
    EXPECT_EQ(CountOf(effect), 1);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->name(), "Effect(Clone)");
    EXPECT_EQ(first->transform()->parent(), ObjectPoolRoot::Root());
    EXPECT_EQ(ObjectPoolRoot::Root()->gameObject()->name(), "__OBJECTPOOLROOT__");
    // Made active from the template, deactivated at once, then activated by the spawn.
    EXPECT_EQ(Probe(first).awakes, 1);
    EXPECT_EQ(Probe(first).enables, 2);
    EXPECT_EQ(Probe(first).disables, 1);

    const Ref<GameObject> second = PoolManager::SpawnObject(effect);
    EXPECT_NE(second, first);
    // The only instance was still out, so the pool had to add one instead of reusing it.
    EXPECT_EQ(CountOf(effect), 2);
    EXPECT_EQ(UsedOf(effect), 2);
}

TEST_F(Pools, WarmingMakesInactiveInstancesButNeverGrowsAnExistingPool) {
    PoolManager::SpawnObject(effect);
    // The pool already exists with one instance, so the request for five is ignored rather than
    // topped up.
    PoolManager::WarmPool(effect, 5);
    EXPECT_EQ(CountOf(effect), 1);

    const Ref<GameObject> other = LoadTemplate("PoolTest/Other", false);
    PoolManager::WarmPool(other, 0);
    // Warming with a null prefab is silently ignored, whereas spawning with one throws.
    PoolManager::WarmPool(nullptr, 3);
    EXPECT_EQ(CountOf(other), -1) << "no pool for a size of 0";
    PoolManager::WarmOrDispose(true, other, 3);
    EXPECT_EQ(CountOf(other), 3);
    EXPECT_EQ(UsedOf(other), 0);
    for (int32_t slot = 0; slot < 3; ++slot) {
        const Ref<GameObject>& instance = PoolManager::FindPool(other)->Slot(slot).item;
        EXPECT_FALSE(instance->activeSelf());
        // One disable shows that the instance was active when made and was then switched off; no
        // spawn has enabled it yet.
        EXPECT_EQ(Probe(instance).disables, 1);
    }
}

TEST_F(Pools, ASpawnPlacesTheInstanceAtThePoseBeforeItsEnableStepsRun) {
    const engine::Vector3 position(1.0f, 2.0f, 3.0f);
    const engine::Quaternion rotation = engine::Quaternion::Euler(engine::Vector3(0.0f, 90.0f, 0.0f));
    const Ref<GameObject> placed = PoolManager::SpawnObject(effect, position, rotation);
    EXPECT_NEAR(engine::Vector3::Distance(placed->transform()->position(), position), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::Quaternion::Angle(placed->transform()->rotation(), rotation), 0.0f, 1e-3f);

    PoolManager::ReleaseObject(placed);
    const Ref<GameObject> again = PoolManager::SpawnObject(effect);
    ASSERT_EQ(again, placed);
    // The instance was last at (1, 2, 3). A spawn without a pose moves it to zero, so no position
    // is left over from its earlier use.
    EXPECT_NEAR(engine::Vector3::Distance(again->transform()->position(), engine::Vector3::zero()), 0.0f,
                1e-5f);
}

TEST_F(Pools, ReleasingDeactivatesAlwaysAndChangesOnlyThePoolThatHandedTheObjectOut) {
    const Ref<GameObject> spawned = PoolManager::SpawnObject(effect);
    PoolManager::ReleaseObject(spawned);
    EXPECT_FALSE(spawned->activeSelf());
    EXPECT_FALSE(PoolManager::IsSpawned(spawned));
    EXPECT_EQ(UsedOf(effect), 0);

    // Released twice: only deactivated again.
    spawned->SetActive(true);
    PoolManager::ReleaseObject(spawned);
    EXPECT_FALSE(spawned->activeSelf());
    EXPECT_EQ(CountOf(effect), 1);
    EXPECT_EQ(UsedOf(effect), 0);

    // Made without the pools: only deactivated.
    const Ref<GameObject> loose = GameObject::Create("Loose");
    PoolManager::ReleaseObject(loose);
    EXPECT_FALSE(loose->activeSelf());
    // Releasing an object that no pool knows must not create a pool for it.
    EXPECT_EQ(CountOf(loose), -1);
    EXPECT_EQ(CountOf(effect), 1);
}

TEST_F(Pools, AReleasedInstanceKeepsItsParentUnlessReleasedWithResetParent) {
    const Ref<GameObject> holder = GameObject::Create("Holder");
    holder->transform()->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    const Ref<GameObject> spawned =
        PoolManager::SpawnObject(effect, engine::Vector3(12.0f, 0.0f, 0.0f), engine::Quaternion::identity());
    // Keeping the world pose leaves the instance at world x = 12, which is local x = 2 under the
    // holder at 10.
    spawned->transform()->SetParent(holder->transform(), true);

    PoolManager::ReleaseObject(spawned);
    const Ref<GameObject> again = PoolManager::SpawnObject(effect);
    ASSERT_EQ(again, spawned);
    EXPECT_EQ(again->transform()->parent(), holder->transform()) << "comes back under the last parent";

    // The spawn without a pose has moved the instance, so it is put back at a known world x before
    // the reset of its parent is checked.
    again->transform()->SetPosition(engine::Vector3(12.0f, 0.0f, 0.0f));
    PoolManager::ReleaseObject(again, true);
    EXPECT_EQ(again->transform()->parent(), ObjectPoolRoot::Root());
    EXPECT_NEAR(again->transform()->position().x, 12.0f, 1e-5f) << "world pose kept";
}

TEST_F(Pools, InstancesUnderThePoolRootOutliveSceneLoads) {
    PoolManager::WarmPool(effect, 2);
    // The search starts after slot 0, so slot 1 is the instance that the next spawn must return.
    // Getting it back after the load shows that it survived.
    const Ref<GameObject> before = PoolManager::FindPool(effect)->Slot(1).item;
    LoadNextScene();
    EXPECT_EQ(PoolManager::SpawnObject(effect), before);
    EXPECT_EQ(CountOf(effect), 2);
}

// An instance parented into a scene dies with it; the pool must not hand it out again.
TEST_F(Pools, AnInstanceDestroyedWithItsSceneIsDroppedAndNeverHandedOutAgain) {
    // Death can strike an instance that is out or one that is already free in the pool; both must
    // end the same way.
    struct Row {
        const char* situation;
        bool releasedBeforeTheLoad;
    };
    for (const Row& row : {Row{"destroyed while out", false}, Row{"released under its scene parent", true}}) {
        // Gives each row a new runtime and template, so that the second does not inherit the first
        // one's pool.
        SetUp();
        const Ref<GameObject> holder = GameObject::Create("SceneHolder");
        const Ref<GameObject> lost = PoolManager::SpawnObject(effect);
        // Moves the instance from the lasting pool root into the scene, so that the load destroys
        // it.
        lost->transform()->SetParent(holder->transform(), false);
        if (row.releasedBeforeTheLoad) {
            PoolManager::ReleaseObject(lost);
        }
        LoadNextScene();
        // A Ref to a destroyed object tests as false although it was never set to null.
        ASSERT_FALSE(lost) << row.situation << ": died with the scene";

        const Ref<GameObject> fresh = PoolManager::SpawnObject(effect);
        EXPECT_TRUE(fresh) << row.situation;
        EXPECT_NE(fresh, lost) << row.situation;
        EXPECT_TRUE(fresh->activeInHierarchy()) << row.situation;
        // The dead entry is removed and one new instance is made; were the entry merely skipped,
        // the count would be 2.
        EXPECT_EQ(CountOf(effect), 1) << row.situation << ": the dead instance is gone";
        EXPECT_EQ(UsedOf(effect), 1) << row.situation;
        EXPECT_FALSE(PoolManager::IsSpawned(lost)) << row.situation;
        // A destroyed object is tolerated here, unlike a null Ref, which throws. The next check
        // makes sure that the late release does not hit the new instance.
        EXPECT_NO_THROW(PoolManager::ReleaseObject(lost)) << row.situation;
        EXPECT_TRUE(PoolManager::IsSpawned(fresh)) << row.situation;
    }
}

TEST_F(Pools, ReleasingAnInstanceThatDiedWhileOutDropsIt) {
    const Ref<GameObject> holder = GameObject::Create("SceneHolder");
    // The first spawn makes a pool of one and the second grows it, so lost is in slot 0 and kept
    // in slot 1.
    const Ref<GameObject> lost = PoolManager::SpawnObject(effect);
    const Ref<GameObject> kept = PoolManager::SpawnObject(effect);
    lost->transform()->SetParent(holder->transform(), false);
    LoadNextScene();

    // The release itself removes the dead entry without waiting for a spawn. The later slot moves
    // down, which is why kept is then found in slot 0.
    PoolManager::ReleaseObject(lost);
    EXPECT_EQ(CountOf(effect), 1);
    EXPECT_EQ(UsedOf(effect), 1);
    EXPECT_EQ(PoolManager::FindPool(effect)->Slot(0).item, kept);
}

TEST_F(Pools, DisposingAPoolDestroysEveryInstanceAndTheNextSpawnMakesANewPool) {
    PoolManager::WarmPool(effect, 2);
    const Ref<GameObject> out = PoolManager::SpawnObject(effect);
    // The spawn took slot 1, so slot 0 holds the instance that is still free. Both Refs are taken
    // now because the pool is gone after the disposal.
    const Ref<GameObject> free = PoolManager::FindPool(effect)->Slot(0).item;
    PoolManager::WarmOrDispose(false, effect, 2);
    // The destruction needs a frame to finish before the Refs test as false.
    driver.RunFrames(1);

    EXPECT_FALSE(out) << "also the one handed out";
    EXPECT_FALSE(free);
    // The pool itself is removed, not just emptied, so the next spawn starts again with a pool of
    // one.
    EXPECT_EQ(CountOf(effect), -1);
    EXPECT_FALSE(PoolManager::IsSpawned(out));
    EXPECT_NO_THROW(PoolManager::ReleaseObject(out));

    const Ref<GameObject> next = PoolManager::SpawnObject(effect);
    EXPECT_TRUE(next);
    EXPECT_EQ(CountOf(effect), 1);
}

TEST_F(Pools, AnInstanceThatReleasesItselfWhenEnabledIsBackInItsPool) {
    const Ref<GameObject> selfReleasing = LoadTemplate("PoolTest/SelfReleasing", true);
    // The release happens inside this call, so the caller gets back an instance that is already
    // inactive and free.
    const Ref<GameObject> instance = PoolManager::SpawnObject(selfReleasing);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_FALSE(PoolManager::IsSpawned(instance));
    // The release during the enable must be the last word: if the spawn marked the instance as
    // used afterwards, it would never become free.
    EXPECT_EQ(UsedOf(selfReleasing), 0);
    EXPECT_EQ(PoolManager::SpawnObject(selfReleasing), instance) << "free for the next spawn";
}

TEST_F(Pools, SpawningOrReleasingNothingIsAnError) {
    // A null prefab or object is treated as a caller's mistake and throws, whereas a Ref to a
    // destroyed instance is accepted by ReleaseObject.
    EXPECT_THROW(PoolManager::SpawnObject(nullptr), engine::NullReferenceException);
    EXPECT_THROW(PoolManager::ReleaseObject(nullptr), engine::NullReferenceException);
}

} // namespace
} // namespace game
