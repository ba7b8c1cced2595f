/*
 * Checks the life of objects and their components: when callbacks run, what activation and
 * destruction do to a hierarchy, how lookups search it and how a transform can be replaced. Most
 * of the order checks use a Recorder component, which logs its callbacks as "object.callback" and
 * can run an action inside one. TakeCalls returns the log and empties it, so tests call it after
 * their setup to drop the calls they don't care about. Where time matters, a HeadlessDriver runs
 * whole frames.
 */
#include "platform/engine/core/GameObject.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/core/Recorder.h"

#include <functional>
#include <unordered_set>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class GameObjectTest : public EngineTest {};

TEST_F(GameObjectTest,
       AddingABehaviourToAnActiveObjectRunsAwakeAndOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
    auto object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.OnEnable"));
    // The first frame gives Start, Update, LateUpdate and OnGUI with no FixedUpdate. The second
    // has no Start and begins with FixedUpdate.
    HeadlessDriver().RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.OnGUI", "A.FixedUpdate",
                                         "A.Update", "A.LateUpdate", "A.OnGUI"));
}

TEST_F(GameObjectTest, AwakeWaitsForTheFirstActivationAndRunsEvenWhenTheBehaviourIsDisabled) {
    auto parent = GameObject::Create("P");
    // The parent is switched off and the child placed under it before any Recorder is added. On an
    // active object, AddComponent would run Awake at once and there would be nothing left to wait
    // for.
    parent->SetActive(false);
    auto child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>()->SetEnabled(false);
    parent->AddComponent<Recorder>();
    EXPECT_TRUE(TakeCalls().empty());

    parent->SetActive(true);
    // The child's Recorder is disabled, so it gets Awake but no OnEnable. The parent finishes both
    // of its callbacks before the child is woken.
    EXPECT_THAT(TakeCalls(), ElementsAre("P.Awake", "P.OnEnable", "C.Awake"));
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(GameObjectTest, SetActiveFalseDisablesParentsBeforeChildrenAndSkipsChildrenAlreadyInactive) {
    auto root = GameObject::Create("R");
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    auto off = GameObject::Create("Off");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    off->transform()->SetParent(root->transform());
    for (auto& each : {root, a, b, off}) {
        each->AddComponent<Recorder>();
    }
    // Off is switched off by its own flag, so the later change of the root must neither disable it
    // a second time nor enable it again.
    off->SetActive(false);
    TakeCalls();

    root->SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("R.OnDisable", "A.OnDisable", "B.OnDisable"));
    EXPECT_FALSE(b->activeInHierarchy());
    // An object's own flag is separate from its state in the hierarchy: B is still set active and
    // is off only because of R. That is why switching R on is enough to bring B back.
    EXPECT_TRUE(b->activeSelf());

    root->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("R.OnEnable", "A.OnEnable", "B.OnEnable"));
    EXPECT_FALSE(off->activeInHierarchy());
}

TEST_F(GameObjectTest, SetActiveInsideOnDisableIsHarmless) {
    auto object = GameObject::Create("A");
    auto recorder = object->AddComponent<Recorder>();
    // The callback asks for the change that is already under way. The nested call must not start a
    // second round, so a single OnDisable is expected.
    recorder->actions["OnDisable"] = [](Recorder& self) { self.gameObject()->SetActive(false); };
    TakeCalls();
    object->SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnDisable"));
    EXPECT_FALSE(object->activeInHierarchy());
}

TEST_F(GameObjectTest, AwakeMayDestroyItsOwnObject) {
    // Immediate: OnEnable never runs and the object is dead at once.
    auto immediate = GameObject::Create("I");
    // The object is inactive while the action is installed. If it were active, AddComponent would
    // run Awake before the action was there.
    immediate->SetActive(false);
    immediate->AddComponent<Recorder>()->actions["Awake"] = [](Recorder& self) {
        Object::DestroyImmediate(self.gameObject());
    };
    // Deferred: the object lives to the end of the frame and never starts.
    auto lateDestroyer = GameObject::Create("L");
    lateDestroyer->SetActive(false);
    lateDestroyer->AddComponent<Recorder>()->actions["Awake"] = [](Recorder& self) {
        Object::Destroy(self.gameObject());
    };
    TakeCalls();

    immediate->SetActive(true);
    EXPECT_FALSE(immediate);
    // There is no OnDisable in the list, because the component was never enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("I.Awake", "I.OnDestroy"));

    lateDestroyer->SetActive(true);
    // Destroy only marks the object, so the handle still tests true until the frame has been run.
    EXPECT_TRUE(lateDestroyer);
    HeadlessDriver().RunFrames(1);
    EXPECT_FALSE(lateDestroyer);
    std::vector<std::string> calls = TakeCalls();
    // Counts are used instead of a full list, so the test fixes only that Start never ran and
    // OnDestroy ran once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "L.Start"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "L.OnDestroy"), 1);
}

// A component without callbacks of its own, so it adds nothing to the recorded calls. Its plain
// field shows what can still be read after destruction.
struct Marker : Behaviour {
    int value = 7;
};

TEST_F(GameObjectTest, ADestroyedObjectTestsFalseAndItsEngineStateIsAnErrorNotACrash) {
    auto object = GameObject::Create("Gone");
    auto marker = object->AddComponent<Marker>();
    Ref<GameObject> sameObject = marker->gameObject();
    // The set is filled while the object is alive and searched after its death. The hash and the
    // equality of a handle must therefore not depend on whether the object still lives, or the
    // entry could no longer be found.
    std::unordered_set<Ref<GameObject>> set{object};
    ASSERT_TRUE(object);

    Object::DestroyImmediate(object);

    EXPECT_FALSE(object);
    EXPECT_FALSE(IsAlive(marker));
    EXPECT_TRUE(object == nullptr);
    EXPECT_TRUE(object == sameObject) << "handles compare by identity, also after destruction";
    EXPECT_EQ(set.count(sameObject), 1u);
    // The handle keeps the memory of a destroyed component valid, so a plain member can be read.
    // Calls that need the engine's state throw instead.
    EXPECT_EQ(marker->value, 7) << "plain fields stay readable";
    EXPECT_THROW(object->SetActive(true), MissingReferenceException);
    EXPECT_THROW(marker->gameObject(), MissingReferenceException);
    EXPECT_THROW(object->GetComponent<Marker>(), MissingReferenceException);
    // A handle that never held anything throws a different exception from one whose object was
    // destroyed, so the two cases can be told apart.
    Ref<GameObject> empty;
    EXPECT_THROW(empty->name(), NullReferenceException);
    Object::Destroy(object); // destroying again is a no-op
}

// A closing screen that opens another on its way out (a manager made on first use, a tip).
TEST_F(GameObjectTest, AResetAlsoDestroysWhatTheTeardownCallbacksMake) {
    Ref<Recorder> madeOnTheWayOut;
    auto closing = GameObject::Create("Closing")->AddComponent<Recorder>();
    closing->actions["OnDisable"] = [&madeOnTheWayOut](Recorder&) {
        madeOnTheWayOut = GameObject::Create("Late")->AddComponent<Recorder>();
        // The new object is also marked to survive scene changes, which must not let it survive a
        // reset.
        Object::DontDestroyOnLoad(madeOnTheWayOut);
    };
    // The reset disables the closing object, and its callback creates another one in the middle of
    // the teardown. A single pass over the objects known at the start would miss it.
    Runtime::Reset();
    // This uses get() because a handle to a destroyed object tests false. The raw pointer tells
    // "was made and then destroyed" from "was never made", without which the next check would pass
    // for nothing.
    ASSERT_TRUE(madeOnTheWayOut.get() != nullptr);
    EXPECT_FALSE(IsAlive(madeOnTheWayOut)) << "a component left alive would outlive its object";
    std::vector<std::string> calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Late.OnDestroy"), 1);
    EXPECT_TRUE(Object::FindObjectsOfType<Recorder>(true).empty());
}

TEST_F(GameObjectTest, DestroyTakesEffectAtTheEndOfTheFrameWithChildrenAfterTheirParent) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    HeadlessDriver driver;
    // A first frame gets Start out of the way, so the list below holds only an ordinary frame
    // followed by the destruction.
    driver.RunFrames(1);
    TakeCalls();

    Object::Destroy(parent);
    EXPECT_TRUE(parent) << "still alive until the end of the frame";
    driver.RunFrames(1);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    // The doomed objects still take part in the whole frame. After that OnDisable runs for the
    // parent and the child, and only then does OnDestroy run for both, so neither is destroyed
    // while the other is still enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("P.FixedUpdate", "C.FixedUpdate", "P.Update", "C.Update",
                                         "P.LateUpdate", "C.LateUpdate", "P.OnGUI", "C.OnGUI", "P.OnDisable",
                                         "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(GameObjectTest, DestroyWithADelayWaitsForThatMuchScaledTime) {
    auto object = GameObject::Create("A");
    Object::Destroy(object, 0.5f);
    HeadlessDriver driver;
    // 30 frames for 0.5 seconds come to 1/60 of a second a frame.
    EXPECT_EQ(driver.RunUntil([&] { return !object; }, 100), 30);
}

TEST_F(GameObjectTest, DestroyingAComponentRemovesOnlyIt) {
    auto object = GameObject::Create("A");
    auto recorder = object->AddComponent<Recorder>();
    auto marker = object->AddComponent<Marker>();
    TakeCalls();
    Object::DestroyImmediate(recorder);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnDisable", "A.OnDestroy"));
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->GetComponent<Recorder>());
    EXPECT_EQ(object->GetComponent<Marker>(), marker);

    // The capture has to exist before the call whose message it should catch.
    LogCapture log;
    // An object can't be without a transform, so the request is logged and the transform stays,
    // unlike the Recorder above.
    Object::DestroyImmediate(object->transform());
    EXPECT_TRUE(log.Contains("cannot be destroyed alone"));
    EXPECT_TRUE(object->transform());
}

TEST_F(GameObjectTest, LookupsFollowTheHierarchyAndSkipInactiveObjectsUnlessAsked) {
    auto root = GameObject::Create("Root");
    auto middle = GameObject::Create("Middle");
    auto leaf = GameObject::Create("Leaf");
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    auto rootMarker = root->AddComponent<Marker>();
    auto leafMarker = leaf->AddComponent<Marker>();
    leaf->SetTag("Player");

    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), leafMarker);
    EXPECT_EQ(middle->GetComponentInParent<Marker>(), rootMarker);
    // The order of the result is part of the check: the object itself comes first, then what lies
    // below it.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Ref<Marker>>{rootMarker, leafMarker}));
    EXPECT_EQ(GameObject::Find("Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("Root/Middle/Leaf"), leaf);
    EXPECT_FALSE(GameObject::Find("Middle/Leaf")) << "a path starts at a root";
    EXPECT_EQ(GameObject::FindWithTag("Player"), leaf);

    // Only the middle object is switched off, but the leaf below it becomes inactive in the
    // hierarchy too. The searches skip it unless they are passed true.
    middle->SetActive(false);
    EXPECT_FALSE(middle->GetComponentInChildren<Marker>());
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(true), leafMarker);
    EXPECT_FALSE(GameObject::Find("Leaf"));
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(), (std::vector<Ref<Marker>>{rootMarker}));
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true), (std::vector<Ref<Marker>>{rootMarker, leafMarker}));
}

TEST_F(GameObjectTest, ALayerOutsideZeroToThirtyOneIsReportedAndIgnored) {
    auto object = GameObject::Create("A");
    // A valid layer other than the default is set first, so the check can tell that the bad value
    // was ignored and not replaced by 0.
    object->SetLayer(19);
    LogCapture log;
    object->SetLayer(32);
    EXPECT_EQ(object->layer(), 19);
    EXPECT_TRUE(log.Contains("layer 32 of 'A' is not in 0-31"));
}

// Transform types of a test's own, standing for the engine's derived transforms.
struct PanelTransform : Transform {
    int setting = 0;
};
// Derives from Transform but not from PanelTransform, so neither type can stand in for the other.
struct OtherTransform : Transform {};

TEST_F(GameObjectTest, AnObjectCreatedWithATransformTypeHasItAsItsOneTransform) {
    auto object = GameObject::Create<PanelTransform>("Panel");

    auto panel = Cast<PanelTransform>(object->transform());
    ASSERT_TRUE(panel);
    // The transform counts as a component. A size of 1 shows that no plain Transform was made
    // beside the derived one.
    EXPECT_EQ(object->components().size(), 1u);
    EXPECT_EQ(object->GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(panel->gameObject(), object);
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_EQ(GameObject::Find("Panel"), object) << "a root of the active scene like any other";
}

TEST_F(GameObjectTest, AddingATransformTypeHandsThePlainTransformsPlaceOverToIt) {
    auto parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    // Siblings are made before and after the object, so its index is 1 of 0 to 2. A replacement
    // that was simply appended would end up last and be noticed.
    auto before = GameObject::Create("Before");
    before->transform()->SetParent(parent->transform());
    auto object = GameObject::Create("Object");
    object->transform()->SetParent(parent->transform());
    object->transform()->SetLocalPosition({1, 2, 3});
    object->transform()->SetLocalEulerAngles({0, 90, 0});
    object->transform()->SetLocalScale({2, 2, 2});
    auto after = GameObject::Create("After");
    after->transform()->SetParent(parent->transform());
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(object->transform(), false);
    child->transform()->SetLocalPosition({0, 0, 1});
    object->AddComponent<Recorder>();
    // Keeps a handle to the transform that is about to be replaced, so that its end can be
    // checked.
    Ref<Transform> plain = object->transform();
    // The child's local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0), moved
    // by (1, 2, 3) and then by the parent's 10, giving about (13, 2, 3). It depends on the
    // position, rotation and scale of the replaced transform, so losing one of them would show.
    Vector3 childWorld = child->transform()->position();

    Ref<PanelTransform> panel = object->AddComponent<PanelTransform>();

    ASSERT_TRUE(panel);
    EXPECT_EQ(object->transform(), panel);
    EXPECT_FALSE(plain) << "the replaced transform is destroyed";
    ASSERT_EQ(object->components().size(), 2u);
    // The new transform takes the first place in the list, ahead of the Recorder that was added
    // earlier.
    EXPECT_EQ(object->components().front(), panel);
    EXPECT_EQ(panel->parent(), parent->transform());
    EXPECT_EQ(panel->GetSiblingIndex(), 1) << "its place among its siblings";
    EXPECT_EQ(panel->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(panel->localEulerAngles(), Vector3(0, 90, 0));
    EXPECT_EQ(panel->localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(panel->childCount(), 1);
    EXPECT_EQ(child->transform()->parent(), panel);
    EXPECT_EQ(child->transform()->position(), childWorld);
    EXPECT_EQ(parent->transform()->Find("Object/Child"), child->transform());

    // Destroying the object must reach the child through the replacement. The parent is left with
    // Before and After.
    Object::DestroyImmediate(object);
    EXPECT_FALSE(child) << "the children are still owned through the new transform";
    EXPECT_EQ(parent->transform()->childCount(), 2);
}

TEST_F(GameObjectTest, AddingATransformTypeTheObjectCannotTakeIsReported) {
    auto object = GameObject::Create<PanelTransform>("Panel");
    Ref<Transform> panel = object->transform();
    struct Row {
        const char* name;
        // The call is stored and not made here, so that it runs in the loop while that row's log
        // capture is active.
        std::function<Ref<Transform>()> add;
        bool returnsTheTransform;
        const char* logged;
    };
    const Row rows[] = {
        {"the type it already is", [&] { return Ref<Transform>(object->AddComponent<PanelTransform>()); },
         true, "the transform of 'Panel' already is a PanelTransform; it is returned"},
        {"a plain Transform", [&] { return object->AddComponent<Transform>(); }, true,
         "the transform of 'Panel' already is a PanelTransform; it is returned"},
        {"another transform type", [&] { return Ref<Transform>(object->AddComponent<OtherTransform>()); },
         false, "the transform of 'Panel' is a PanelTransform; a OtherTransform cannot replace it"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        Ref<Transform> added = row.add();
        // For an unrelated transform type the result must not be the existing transform. In the
        // other two cases the caller gets back the one that is there, since a PanelTransform also
        // serves as a plain Transform.
        EXPECT_EQ(added == panel, row.returnsTheTransform);
        EXPECT_TRUE(log.Contains(row.logged));
        EXPECT_EQ(object->transform(), panel);
        // Whatever was asked for, the object keeps its one transform, with no second one left
        // behind.
        EXPECT_EQ(object->components().size(), 1u);
    }
}

} // namespace
} // namespace engine::test
