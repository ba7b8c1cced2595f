/*
 * Tests a burst of icons that spreads from a start point and then flies to an end point. Play
 * creates the icons and turns the burst's direction for the next one, Update moves them, and Stop
 * clears them and restores the first direction. Each icon's spread is only known within limits, so
 * the tests compare against ranges instead of exact positions.
 */
#include "ui/battle/animations/FlyIconAni.h"

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Ref;

// A burst of four icons from (0, 0) to (400, 300) in its container.
class FlyIconAniTest : public engine::test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Ref<engine::RectTransform> root = engine::RectTransform::Create("Burst");
        Ref<engine::RectTransform> container = engine::RectTransform::Create("Container", root);
        Ref<engine::RectTransform> start = engine::RectTransform::Create("Start", container);
        Ref<engine::RectTransform> end = engine::RectTransform::Create("End", container);
        end->SetAnchoredPosition({400.0f, 300.0f});
        icon = engine::RectTransform::Create("Coin")->gameObject();
        icon->SetActive(false);
        burst = root->gameObject()->AddComponent<FlyIconAni>();
        burst->Container = container->gameObject();
        burst->LocalPosStart = start;
        burst->GoldPosEnd = end;
        burst->Count = 4.0f;
        burst->Rotate = 0.5f;
        burst->playEndRlease = false;
        // Awake is called by hand once the references, the count and the starting angle are set.
        // The angle of 0.5 given here is the one Stop returns to.
        burst->Awake();
    }

    Ref<FlyIconAni> burst;
    Ref<engine::GameObject> icon;
    engine::HeadlessDriver driver;
};

TEST_F(FlyIconAniTest, EachBurstFansOutAQuarterOfPiFurtherAndStopBringsTheFirstDirectionBack) {
    constexpr float Pi = std::numbers::pi_v<float>;
    burst->Play(icon);
    ASSERT_EQ(burst->icons().size(), 4u);
    for (const FlyIconData& data : burst->icons()) {
        // cos and sin of the burst's direction, each pushed by up to a third of pi, halved
        EXPECT_GE(data.xDir, std::cos(0.5f) * 0.5f - 1e-5f);
        // For an angle of 0.5 the cosine is about 0.878, so the horizontal part lies between 0.439
        // and (0.878 + 1.047) / 2 = 0.962.
        EXPECT_LE(data.xDir, (std::cos(0.5f) + Pi / 3.0f) * 0.5f + 1e-5f);
        EXPECT_GE(data.yDir, std::sin(0.5f) * 0.5f - 1e-5f);
    }
    // Each Play adds a quarter of pi, about 0.785, so the angle goes from 0.5 to 1.285 and then to
    // 2.071.
    EXPECT_FLOAT_EQ(burst->Rotate, 0.5f + Pi / 4.0f);
    burst->Play(icon);
    EXPECT_FLOAT_EQ(burst->Rotate, 0.5f + Pi / 2.0f);
    burst->Stop();
    EXPECT_FLOAT_EQ(burst->Rotate, 0.5f);
    EXPECT_TRUE(burst->icons().empty());
}

// The first step of every icon heads into the burst's fan: cos and sin of its direction, each
// pushed by up to a third of pi and halved, whichever way round the burst points.
TEST_F(FlyIconAniTest, TheFirstStepOfEveryIconHeadsIntoTheBurstsFan) {
    constexpr float Pi = std::numbers::pi_v<float>;
    const float directions[] = {0.5f, Pi / 2.0f, Pi, 1.5f * Pi, 1.9f * Pi};
    for (const float rotate : directions) {
        // Stop has to come before the angle is set, because it puts back the first direction and
        // would overwrite the new one. It also removes the previous round's icons.
        burst->Stop();
        burst->Rotate = rotate;
        burst->Play(icon);
        // A single Update from the start at (0, 0) makes each icon's position equal to its first
        // step. Dividing by ySpeed below removes the speed and leaves the direction.
        burst->Update();
        ASSERT_EQ(burst->icons().size(), 4u) << rotate;
        for (const FlyIconData& data : burst->icons()) {
            const engine::Vector3 at = data.ImgPrefab->transform()->localPosition();
            const float x = at.x / data.ySpeed;
            const float y = at.y / data.ySpeed;
            // With the angle at pi, for example, the cosine is -1, so x must lie between -0.5 and
            // (-1 + 1.047) / 2 = 0.024.
            EXPECT_GE(x, std::cos(rotate) * 0.5f - 1e-4f) << rotate;
            EXPECT_LE(x, (std::cos(rotate) + Pi / 3.0f) * 0.5f + 1e-4f) << rotate;
            EXPECT_GE(y, std::sin(rotate) * 0.5f - 1e-4f) << rotate;
            EXPECT_LE(y, (std::sin(rotate) + Pi / 3.0f) * 0.5f + 1e-4f) << rotate;
        }
    }
}

TEST_F(FlyIconAniTest, EveryIconArrivesAndTheLastEndsTheBurstOnce) {
    int arrivals = 0;
    int completes = 0;
    // Both callbacks write to locals of this test. ItemCall fires once per icon, whereas Complete
    // must fire once for the whole burst and not once per arrival.
    burst->ItemCall = [&arrivals] { ++arrivals; };
    burst->Complete = [&completes] { ++completes; };
    burst->Play(icon);
    driver.RunSeconds(5.0);
    EXPECT_EQ(arrivals, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(burst->isUpdating());
}

} // namespace
} // namespace game
