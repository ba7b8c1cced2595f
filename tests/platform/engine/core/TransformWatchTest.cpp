/*
 * Checks who hears about transform changes and for how long. A watch is tied to one transform and
 * is called when that transform or an ancestor changes. The link can end in three ways, all tried
 * here: by Unwatch, by the death of the watch, or by the death of the transform. It must also
 * survive an object swapping its transform for another kind.
 */
#include "platform/engine/core/TransformWatch.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/core/Recorder.h"

namespace engine::test {
namespace {

class TransformWatchTest : public EngineTest {};

// Counts the notifications, so a test can tell a missed change from a single or a repeated one.
struct CountingWatch : TransformWatch {
    int changes = 0;
    void TransformChanged() override { ++changes; }
};

TEST_F(TransformWatchTest, AWatchHearsEveryChangeOfItsTransformAndItsAncestorsUntilItStops) {
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    CountingWatch watch;
    watch.Watch(*child->transform());
    struct Row {
        const char* name;
        std::function<void()> change;
        bool heard; // at least once (a re-parenting changes the transform in steps)
    };
    // The rows build on each other and must stay in this order: the third detaches the child,
    // which is why the old parent's move in the fourth must no longer be heard.
    const Row rows[] = {
        {"its own move",
         [&] {
             child->transform()->SetLocalPosition({1, 0, 0});
         },
         true},
        {"its parent's turn",
         [&] {
             parent->transform()->SetEulerAngles({0, 90, 0});
         },
         true},
        {"a re-parenting", [&] { child->transform()->SetParent(nullptr); }, true},
        {"the old parent's move",
         [&] {
             parent->transform()->SetPosition({5, 0, 0});
         },
         false},
        {"a sibling's move",
         [&] {
             GameObject::Create("other")->transform()->SetPosition({1, 1, 1});
         },
         false},
    };
    for (const Row& row : rows) {
        int before = watch.changes;
        row.change();
        // Only a rise is checked, not its size, since one change may notify more than once.
        EXPECT_EQ(watch.changes > before, row.heard) << row.name;
    }
    watch.Unwatch();
    const int heard = watch.changes;
    child->transform()->SetPosition({2, 2, 2});
    EXPECT_EQ(watch.watched(), nullptr);
    EXPECT_EQ(watch.changes, heard);
}

// A physics write-back sets both at once: the same pose as the two setters, heard once.
TEST_F(TransformWatchTest, APoseSetInOneCallMatchesTheTwoSettersAndIsHeardOnce) {
    // The parent is moved and turned so that going from world to local takes real work. Under an
    // identity parent the two ways would agree trivially.
    auto parent = GameObject::Create("parent");
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetEulerAngles({10, 70, 0});
    auto once = GameObject::Create("once");
    auto twice = GameObject::Create("twice");
    once->transform()->SetParent(parent->transform());
    twice->transform()->SetParent(parent->transform());
    CountingWatch watch;
    watch.Watch(*once->transform());
    const Vector3 position{4, -1, 2};
    const Quaternion rotation = Quaternion::Euler({0, 30, 45});
    once->transform()->SetPositionAndRotation(position, rotation);
    twice->transform()->SetRotation(rotation);
    twice->transform()->SetPosition(position);
    EXPECT_EQ(watch.changes, 1);
    // Compared with == and no explicit tolerance: the single call must come to the same local pose
    // as the two setters.
    EXPECT_EQ(once->transform()->localPosition(), twice->transform()->localPosition());
    EXPECT_EQ(once->transform()->localRotation(), twice->transform()->localRotation());
    watch.Unwatch();
}

TEST_F(TransformWatchTest, AWatchFollowsATakenOverTransformAndEndsWithADestroyedOne) {
    auto object = GameObject::Create("widget");
    CountingWatch first, second;
    first.Watch(*object->transform());
    second.Watch(*object->transform());
    // Adding a RectTransform replaces the object's plain transform. Both watches must move over to
    // the new one without being asked to watch again.
    auto rect = object->AddComponent<RectTransform>();
    EXPECT_EQ(first.watched(), rect.get());
    EXPECT_EQ(second.watched(), rect.get());
    // Read after the takeover, so any notification from the swap itself does not disturb the
    // counts below.
    int before = first.changes;
    rect->SetPosition({1, 0, 0});
    EXPECT_EQ(first.changes, before + 1);
    EXPECT_EQ(second.changes, before + 1);
    {
        CountingWatch shortLived; // unlinks itself when it dies
        shortLived.Watch(*rect);
    }
    rect->SetPosition({2, 0, 0});
    // One more move adds exactly one, which shows that the death of the third watch left the
    // remaining ones linked.
    EXPECT_EQ(first.changes, before + 2);
    Object::DestroyImmediate(object);
    rect.reset();
    object.reset(); // the last holders: the transform dies
    // Nobody called Unwatch. The dying transform clears the pointer in each watch, so a watch that
    // outlives its transform does not keep a dangling one.
    EXPECT_EQ(first.watched(), nullptr);
    EXPECT_EQ(second.watched(), nullptr);
}

} // namespace
} // namespace engine::test
