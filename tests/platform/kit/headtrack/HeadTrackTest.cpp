/*
 * Builds a body with a head bone 1.7 m up, hands that bone to the tracker and measures the bone's
 * forward direction after a run of frames, when the turn has had time to settle.
 */
#include "platform/kit/headtrack/HeadTrack.h"

#include <gtest/gtest.h>

#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::GameObject;
using engine::Vector3;

namespace {

class HeadTrackTest : public kit_test::KitFixture {
protected:
    engine::Ref<HeadTrack> tracker;
    engine::Ref<engine::Transform> head;

    void SetUp() override {
        KitFixture::SetUp();
        auto body = GameObject::Create("body");
        auto bone = GameObject::Create("head");
        bone->transform()->SetParent(body->transform(), false);
        bone->transform()->SetLocalPosition({0, 1.7f, 0});
        head = bone->transform();
        tracker = body->AddComponent<HeadTrack>();
        tracker->head = head;
    }
};

TEST_F(HeadTrackTest, TheHeadTurnsToWhatItLooksAtButNoFurtherThanItsLimit) {
    tracker->SetLookTarget({2, 1.7f, 10}); // within the limit
    driver.RunFrames(60);
    EXPECT_NEAR(Vector3::Angle(head->forward(), Vector3(2, 0, 10)), 0.0f, 0.5f);
    // Seen from the head this is (10, 0, -1), about 96 degrees from forward, so the turn ends at
    // 80.
    tracker->SetLookTarget({10, 1.7f, -1}); // behind the right shoulder
    driver.RunFrames(60);
    EXPECT_NEAR(Vector3::Angle(head->forward(), Vector3::forward()), 80.0f, 0.5f);
    // Without a target the head stays turned; it does not swing back to forward.
    tracker->ClearLookTarget();
    const Vector3 held = head->forward();
    driver.RunFrames(10);
    EXPECT_NEAR(Vector3::Angle(head->forward(), held), 0.0f, 1e-3f);
}

} // namespace
