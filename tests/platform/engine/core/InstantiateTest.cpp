/*
 * Checks what Instantiate makes of an object tree: names, settings, fields, links, pose and
 * transform types, and the moment at which the copy wakes. Tests build a source tree, copy it and
 * compare the two, using recorded callbacks where the order matters. Templates registered with
 * Resources go through the same copying, but the template itself stays asleep and out of searches
 * while its copies behave like ordinary objects.
 */
#include "platform/engine/core/GameObject.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Links to a child of its own tree, which the copy must see as its own child.
struct Gun : Behaviour {
    int ammo = 30;
    Ref<Transform> muzzle;
    // Copying the component copies the handle as it is, so without this step the new gun would
    // still point at the muzzle of the original.
    void RemapReferences(const CloneMap& map) override { muzzle = map.Find(muzzle); }
};

// The deleted copy constructor is what makes the type impossible to copy. Declaring it also
// removes the implicit default constructor, so that one is asked for explicitly.
struct Uncopyable : Behaviour {
    Uncopyable() = default;
    Uncopyable(const Uncopyable&) = delete;
};

class InstantiateTest : public EngineTest {};

TEST_F(InstantiateTest, ACopyIsNamedCloneAndCopiesFieldsChildrenAndInternalLinks) {
    auto original = GameObject::Create("Rifle");
    original->SetTag("Weapon");
    original->SetLayer(8);
    auto muzzle = GameObject::Create("Muzzle");
    muzzle->transform()->SetParent(original->transform());
    muzzle->transform()->SetLocalPosition({0, 0, 2});
    auto scope = GameObject::Create("Scope");
    scope->transform()->SetParent(original->transform());
    // Switched off before the copy is made, to show that a child's own active flag is copied as
    // well.
    scope->SetActive(false);
    auto gun = original->AddComponent<Gun>();
    // 12 differs from the default of 30, so a gun that was built anew instead of copied would be
    // noticed.
    gun->ammo = 12;
    gun->muzzle = muzzle->transform();

    auto copy = Object::Instantiate(original);

    EXPECT_EQ(copy->name(), "Rifle(Clone)");
    EXPECT_EQ(copy->tag(), "Weapon");
    EXPECT_EQ(copy->layer(), 8);
    ASSERT_EQ(copy->transform()->childCount(), 2);
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "Muzzle") << "children keep their names";
    EXPECT_FALSE(copy->transform()->Find("Scope")->gameObject()->activeSelf());
    auto copiedGun = copy->GetComponent<Gun>();
    ASSERT_TRUE(copiedGun);
    EXPECT_NE(copiedGun, gun);
    EXPECT_EQ(copiedGun->ammo, 12);
    // The link must lead to the copy's own Muzzle, found here by name below the copy.
    EXPECT_EQ(copiedGun->muzzle, copy->transform()->Find("Muzzle"));
    EXPECT_TRUE(copiedGun->isActiveAndEnabled());
    EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
}

TEST_F(InstantiateTest, TheCopyAwakesOnlyOnceItIsCompleteAndPlaced) {
    auto original = GameObject::Create("Enemy");
    auto child = GameObject::Create("Head");
    child->transform()->SetParent(original->transform());
    original->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    auto parent = GameObject::Create("Spawn");
    parent->transform()->SetPosition({10, 0, 0});
    TakeCalls();
    std::vector<std::string> seen;
    // The original has already been through Awake, so this action first runs in the copy, which
    // receives it along with the other fields of the Recorder. It notes what the copy can see at
    // that moment.
    original->GetComponent<Recorder>()->actions["Awake"] = [&](Recorder& self) {
        seen.push_back(self.transform()->parent() ? self.transform()->parent()->name() : "none");
        seen.push_back(std::to_string(self.transform()->childCount()));
    };

    auto copy = Object::Instantiate(original, parent->transform(), false);

    EXPECT_THAT(TakeCalls(),
                ElementsAre("Enemy(Clone).Awake", "Enemy(Clone).OnEnable", "Head.Awake", "Head.OnEnable"));
    // The parent and the child were both in place when Awake ran. If waking came before placing,
    // the first entry would be "none".
    EXPECT_THAT(seen, ElementsAre("Spawn", "1"));
    // The original stands at the origin. Taken as a local position under a parent at x = 10, that
    // gives (10, 0, 0) in the world.
    EXPECT_EQ(copy->transform()->position(), Vector3(10, 0, 0)) << "the original's pose taken as local";
}

TEST_F(InstantiateTest, WorldPositionStaysKeepsTheOriginalsWorldPose) {
    auto original = GameObject::Create("Box");
    original->transform()->SetPosition({1, 2, 3});
    auto parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    auto kept = Object::Instantiate(original, parent->transform(), true);
    EXPECT_EQ(kept->transform()->position(), Vector3(1, 2, 3));
    // The world x stays 1 under a parent at 10, so the local x becomes 1 - 10 = -9.
    EXPECT_EQ(kept->transform()->localPosition(), Vector3(-9, 2, 3));
    auto placed = Object::Instantiate(original, Vector3(0, 5, 0), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 5, 0));
    EXPECT_EQ(placed->transform()->rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(InstantiateTest, InstantiatingAComponentReturnsTheCopysMatchingComponent) {
    auto original = GameObject::Create("Rifle");
    auto gun = original->AddComponent<Gun>();
    // The whole object is copied although only a component is passed in. The result is the
    // component of the copy that corresponds to it.
    auto copiedGun = Object::Instantiate(gun);
    ASSERT_TRUE(copiedGun);
    EXPECT_EQ(copiedGun->gameObject()->name(), "Rifle(Clone)");
}

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsReportedAndLeftOut) {
    auto original = GameObject::Create("Odd");
    original->AddComponent<Uncopyable>();
    LogCapture log;
    auto copy = Object::Instantiate(original);
    // The failure concerns one component only: the object is still copied, without it, and the log
    // names both the type and the object.
    EXPECT_FALSE(copy->GetComponent<Uncopyable>());
    EXPECT_TRUE(log.Contains("the Uncopyable of 'Odd' cannot be copied"));
}

TEST_F(InstantiateTest, ATemplateNeverWakesAndItsCopiesDo) {
    int built = 0;
    Resources::RegisterTemplate("Enemies/Soldier", [&] {
        // Counts the runs of the builder, so the test can show that loading twice doesn't build
        // twice.
        ++built;
        auto root = GameObject::Create("Soldier");
        // On an ordinary active object this would run Awake at once. During a template build it
        // must not, which the empty call list below confirms.
        root->AddComponent<Recorder>();
        return root;
    });
    auto soldier = Resources::Load<GameObject>("Enemies/Soldier");
    ASSERT_TRUE(soldier);
    EXPECT_TRUE(Resources::Load<GameObject>("Enemies/Soldier") == soldier);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(soldier->isTemplate());
    EXPECT_FALSE(soldier->activeInHierarchy());
    EXPECT_FALSE(GameObject::Find("Soldier"));
    EXPECT_TRUE(TakeCalls().empty());

    // The copy drops the template mark, wakes at once and can be found by name, none of which
    // holds for its source.
    auto copy = Object::Instantiate(soldier);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_THAT(TakeCalls(), ElementsAre("Soldier(Clone).Awake", "Soldier(Clone).OnEnable"));
    EXPECT_EQ(GameObject::Find("Soldier(Clone)"), copy);
}

// Lives in the unnamed namespace, so the same name can be used in another test source without a
// clash.
struct PanelTransform : Transform {
    int setting = 0;
};

TEST_F(InstantiateTest, EachCopyKeepsItsOriginalsTransformTypeAndSettings) {
    auto original = GameObject::Create<PanelTransform>("Panel");
    Cast<PanelTransform>(original->transform())->setting = 4;
    // A plain transform sits between two derived ones, so the type has to be kept object by object
    // and can't be taken over from the root or the parent.
    auto plain = GameObject::Create("Plain");
    plain->transform()->SetParent(original->transform());
    plain->transform()->SetLocalPosition({0, 1, 0});
    auto inner = GameObject::Create<PanelTransform>("Inner");
    inner->transform()->SetParent(plain->transform());
    inner->transform()->SetLocalPosition({2, 0, 0});
    Cast<PanelTransform>(inner->transform())->setting = 9;

    auto copy = Object::Instantiate(original);

    auto copiedPanel = Cast<PanelTransform>(copy->transform());
    ASSERT_TRUE(copiedPanel);
    EXPECT_EQ(copiedPanel->setting, 4);
    // Again a single component: the derived transform is the copy's only one and not an addition
    // to a plain one.
    EXPECT_EQ(copy->components().size(), 1u);
    Ref<Transform> copiedPlain = copy->transform()->Find("Plain");
    ASSERT_TRUE(copiedPlain);
    EXPECT_FALSE(Cast<PanelTransform>(copiedPlain)) << "a plain transform stays plain";
    auto copiedInner = Cast<PanelTransform>(copy->transform()->Find("Plain/Inner"));
    ASSERT_TRUE(copiedInner);
    EXPECT_EQ(copiedInner->setting, 9);
    EXPECT_EQ(copiedInner->localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(copiedInner->parent(), copiedPlain);
    EXPECT_NE(copiedInner, inner->transform());
}

TEST_F(InstantiateTest, ATemplatePartReachedOnlyThroughItsTransformLivesUntilTheBuildIsDone) {
    // A weak pointer watches the object without keeping it alive, so the test itself can't be the
    // reason it survives.
    std::weak_ptr<GameObject> stray;
    Resources::RegisterTemplate("Props/Crate", [&] {
        auto root = GameObject::Create("Crate");
        // The handle to the new object is a temporary that ends with this statement, and the
        // transform alone doesn't keep its object alive. The build has to hold it until SetParent
        // on the next line ties it to the root.
        Ref<Transform> lid = GameObject::Create("Lid")->transform(); // nothing else holds the object yet
        lid->SetParent(root->transform());
        // Never given a parent, so nothing in the finished tree owns it and it should go away when
        // the build lets go of its parts.
        stray = GameObject::Create("Stray").shared();
        return root;
    });

    auto crate = Resources::Load<GameObject>("Props/Crate");

    ASSERT_TRUE(crate);
    ASSERT_EQ(crate->transform()->childCount(), 1);
    EXPECT_EQ(crate->transform()->GetChild(0)->name(), "Lid");
    EXPECT_TRUE(stray.expired()) << "a part left without a parent is let go once the build is done";
}

} // namespace
} // namespace engine::test
