/*
 * Builds two small hierarchies, copies the poses of one onto the other and checks the result. The
 * parts are matched by the order in which they were added, not by name, since A goes to RA and B
 * to RB. The runtime is reset at both ends because created objects live in its global state.
 */
#include "core/framework/objects/CopyTransform.h"

#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// Passing false to SetParent keeps local values, so position is an offset from the parent. The
// renderer is what makes the part count as drawn.
Ref<GameObject> Part(const Ref<GameObject>& parent, const char* name, engine::Vector3 position) {
    Ref<GameObject> part = GameObject::Create(name);
    part->transformRef().SetParent(parent->transform(), false);
    part->transformRef().SetLocalPosition(position);
    part->AddComponent<engine::MeshRenderer>();
    return part;
}

TEST(CopyTransformTest, EachDrawnPartTakesThePoseOfItsCounterpartInOrder) {
    engine::Runtime::Reset();
    Ref<GameObject> origin = GameObject::Create("Origin");
    origin->transformRef().SetPosition({0.0f, 10.0f, 0.0f});
    Ref<GameObject> a = Part(origin, "A", {1.0f, 0.0f, 0.0f});
    a->transformRef().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    a->transformRef().SetLocalScale({2.0f, 2.0f, 2.0f});
    Part(origin, "B", {0.0f, 0.0f, 3.0f});
    // The origin has one part more than the result, so the copy also has to cope with unequal
    // counts.
    Part(origin, "Extra", {7.0f, 7.0f, 7.0f});

    Ref<GameObject> result = GameObject::Create("Result");
    Ref<GameObject> ra = Part(result, "RA", {});
    Ref<GameObject> rb = Part(result, "RB", {});

    auto copy = GameObject::Create("Copier")->AddComponent<CopyTransform>();
    copy->originRoot = origin->transform();
    copy->resultRoot = result->transform();
    copy->Copy();

    EXPECT_FLOAT_EQ(ra->transformRef().position().x, 1.0f);
    // The height of 10 comes from the origin root, while the result root stays at its default
    // position. Copying the local position would give 0 here.
    EXPECT_FLOAT_EQ(ra->transformRef().position().y, 10.0f);
    EXPECT_NEAR(ra->transformRef().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ra->transformRef().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(rb->transformRef().position().z, 3.0f);
    engine::Runtime::Reset();
}

} // namespace
} // namespace game
