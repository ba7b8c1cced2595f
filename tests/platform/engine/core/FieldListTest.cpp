/*
 * Checks that a type's list of fields drives copying, visiting and link remapping. Small records
 * declare their lists through a static Fields(), and the tests compare what a copy holds with how
 * the list marks each member. The last test puts the same idea to work in a component:
 * instantiating a tree copies the component, and its RemapReferences then turns links to the
 * source tree into links to the copy.
 */
#include "platform/engine/core/FieldList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tests/platform/engine/core/Recorder.h"

namespace engine::test {
namespace {

struct Leaf {
    int32_t value = 0;
    int32_t scratch = 0; // working state
    int32_t unlisted = 0;

    // One member is stored, one is marked as run-time and one is left out, so a single record
    // covers the three ways a copy can treat a member.
    static constexpr auto Fields() {
        return std::tuple{Field<&Leaf::value>("value"), Field<&Leaf::scratch, FieldUse::RunTime>("scratch")};
    }
};

struct Branch {
    std::string name;
    Leaf leaf;
    std::vector<Leaf> leaves;

    static constexpr auto Fields() {
        return std::tuple{Field<&Branch::name>("name"), Field<&Branch::leaf>("leaf"),
                          Field<&Branch::leaves>("leaves")};
    }
};

TEST(FieldListTest, ACopyTakesStoredFieldsDownNestedRecordsAndListsAndStartsWorkingStateAfresh) {
    // The leaves are filled in the order value, scratch, unlisted. From {7, 8, 9} the copy should
    // keep 7 and hold 0 for the other two, their defaults.
    Branch source{"trunk", {1, 2, 3}, {{4, 5, 6}, {7, 8, 9}}};
    const Branch copy = CopyFields(source);
    EXPECT_EQ(copy.name, "trunk");
    EXPECT_EQ(copy.leaf.value, 1);
    ASSERT_EQ(copy.leaves.size(), 2u);
    EXPECT_EQ(copy.leaves[1].value, 7);
    for (const Leaf& leaf : {copy.leaf, copy.leaves[0], copy.leaves[1]}) {
        EXPECT_EQ(leaf.scratch, 0) << "a run-time field is not copied";
        EXPECT_EQ(leaf.unlisted, 0) << "a member the list leaves out is not copied";
    }
}

class Gauge {
public:
    float level() const { return stored; }
    // Negative input ends up as 0, which lets a test tell a write through the setter from a direct
    // write to the member.
    void SetLevel(float value) { stored = value < 0.0f ? 0.0f : value; }
    static constexpr auto Fields() { return std::tuple{Property<&Gauge::level, &Gauge::SetLevel>("level")}; }

private:
    float stored = 1.0f;
};

TEST(FieldListTest, APropertyIsReadAndWrittenThroughItsAccessors) {
    Gauge gauge;
    std::vector<std::string> names;
    ForEachField<Gauge>([&](const auto& field) {
        names.emplace_back(field.name);
        // The property has no member to refer to, so the lambda works on a value read by the
        // getter, and what it leaves there goes back through the setter: 1 is read, -3 is written
        // and 0 is stored.
        field.Visit(gauge, [](float& value) {
            EXPECT_FLOAT_EQ(value, 1.0f);
            value = -3.0f;
        });
    });
    EXPECT_EQ(names, std::vector<std::string>{"level"});
    EXPECT_FLOAT_EQ(gauge.level(), 0.0f) << "the setter's rule applies";
    // 2.5 differs from the default of 1, so a copy that was merely default constructed would fail.
    gauge.SetLevel(2.5f);
    EXPECT_FLOAT_EQ(CopyFields(gauge).level(), 2.5f);
}

// An entry of a list of records that link.
struct LinkEntry {
    Ref<Transform> point;
    float delay = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field<&LinkEntry::point>("point"), Field<&LinkEntry::delay>("delay")};
    }
};

class Linker : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<Transform> part;
    std::vector<Ref<GameObject>> group;
    int32_t count = 0;
    std::vector<LinkEntry> entries;
    Ref<GameObject> found; // working state, set at run time

    // The links come in several shapes: a direct object, a component, a list of objects and a list
    // of records with links inside. A new link member has to be listed here too, since RemapLinks
    // is given nothing but the object and the map.
    static constexpr auto Fields() {
        return std::tuple{
            Field<&Linker::target>("target"),   Field<&Linker::part>("part"),
            Field<&Linker::group>("group"),     Field<&Linker::count>("count"),
            Field<&Linker::entries>("entries"), Field<&Linker::found, FieldUse::RunTime>("found")};
    }
    void RemapReferences(const CloneMap& map) override { RemapLinks(*this, map); }
};

class FieldListLinkTest : public EngineTest {};

TEST_F(FieldListLinkTest, LinksOfACopiedTreePointIntoTheCopyAndLinksOutsideItStay) {
    Ref<GameObject> outside = GameObject::Create("Outside");
    Ref<GameObject> root = GameObject::Create("Root");
    Ref<GameObject> child = GameObject::Create("Child");
    child->transformRef().SetParent(root->transform(), false);
    Ref<Linker> linker = root->AddComponent<Linker>();
    linker->target = child;
    linker->part = child->transform();
    // One entry lies inside the copied tree and one outside, so the same list shows a link that
    // must change and one that must not.
    linker->group = {root, outside};
    linker->count = 4;
    linker->entries = {{child->transform(), 0.5f}, {outside->transform(), 1.0f}};
    // Marked as run-time, yet still expected to point at the copy's child afterwards; otherwise
    // the copy would act on the source tree.
    linker->found = child;

    Ref<GameObject> copy = Object::Instantiate(root);
    Ref<Linker> copied = copy->GetComponent<Linker>();
    Ref<GameObject> copiedChild = copy->transformRef().GetChild(0)->gameObject();
    EXPECT_EQ(copied->target, copiedChild);
    EXPECT_EQ(copied->part, copiedChild->transform());
    ASSERT_EQ(copied->group.size(), 2u);
    EXPECT_EQ(copied->group[0], copy);
    EXPECT_EQ(copied->group[1], outside);
    EXPECT_EQ(copied->count, 4);
    ASSERT_EQ(copied->entries.size(), 2u);
    EXPECT_EQ(copied->entries[0].point, copiedChild->transform()) << "a record in a list links into the copy";
    EXPECT_FLOAT_EQ(copied->entries[0].delay, 0.5f);
    EXPECT_EQ(copied->entries[1].point, outside->transform());
    EXPECT_EQ(copied->found, copiedChild) << "a run-time link is remapped too";
}

} // namespace
} // namespace engine::test
