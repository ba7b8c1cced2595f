/*
 * Checks that a pushed object leaves its rest pose and springs back to it, in position and in
 * angle, and that a soft push starts more gently than a hard one. Sprite() builds the object under
 * its parent, the driver runs the frames, and the results are read in local space.
 */
#include "flow/debug/TestSprite.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class TestSpriteTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // A sprite on a child standing at (1, 2, 3) under a parent moved away from the origin.
    engine::Ref<TestSprite> Sprite() {
        auto parent = engine::GameObject::Create("Parent");
        // In world space the child stands at (11, 2, 3), so mixing up the two spaces would show in
        // the local checks.
        parent->transform()->SetPosition({10, 0, 0});
        auto child = engine::GameObject::Create("Sprite");
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->SetLocalPosition({1, 2, 3});
        child->transform()->SetLocalEulerAngles({0, 30, 0});
        // The caller receives only the child's component, so the parent is held here; a second
        // call replaces it.
        keep = parent;
        return child->AddComponent<TestSprite>();
    }
    float Height(const engine::Ref<TestSprite>& sprite) const {
        return sprite->transform()->localPosition().y;
    }

    engine::HeadlessDriver driver;
    engine::Ref<engine::GameObject> keep;
};

TEST_F(TestSpriteTest, AtRestTheObjectStaysWhereItStoodUnderItsParent) {
    auto sprite = Sprite();
    driver.RunFrames(30);
    EXPECT_EQ(sprite->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(sprite->transform()->localEulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(TestSpriteTest, APushMovesTheObjectAndItSpringsBackASoftPushStartsGentler) {
    struct Row {
        const char* name;
        int32_t frames; // 0: a hard push
    };
    const Row rows[] = {{"hard", 0}, {"soft over 4 frames", 4}};
    float firstStep[2] = {};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].name);
        auto sprite = Sprite();
        sprite->positionOffset = {0, 1, 0};
        sprite->angleOffset = {0, 10, 0};
        sprite->frame = rows[i].frames;
        driver.RunFrames(1);
        rows[i].frames == 0 ? sprite->TestAddForce() : sprite->TestAddSoftForce();
        driver.RunFrames(1);
        // 2 is the local height Sprite() sets, so this is what the one frame after the push added.
        firstStep[i] = Height(sprite) - 2.0f;
        EXPECT_GT(firstStep[i], 0.0f);
        EXPECT_GT(sprite->transform()->localEulerAngles().y, 30.0f);
        driver.RunFrames(300);
        EXPECT_NEAR(Height(sprite), 2.0f, 1e-3f);
        EXPECT_NEAR(sprite->transform()->localEulerAngles().y, 30.0f, 1e-2f);
    }
    // The two rows differ only in how the push is spread: over 4 frames, the first carries 1/4 of
    // it.
    EXPECT_NEAR(firstStep[1], firstStep[0] / 4.0f, 1e-4f) << "a quarter of the push in its first frame";
}

} // namespace
} // namespace game
