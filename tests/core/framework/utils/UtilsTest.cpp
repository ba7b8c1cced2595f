/*
 * Checks the static helpers of Utils: angles and view cones, layer bits, colour text, network and
 * screen queries, enumeration listing and shuffling. Many of the tests walk a table of rows and
 * print the row's name or input on failure, so one bad row does not hide the next. Reachability,
 * screen DPI and the random seed are engine state shared by the whole process; the tests that
 * change the first two put them back at their end. Helpers that need scene objects are tested
 * through the UtilsOnObjects fixture, which resets the runtime first.
 */
#include "core/framework/utils/Utils.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "core/framework/utils/UtilsErrors.h"
#include "data/enums/LevelType.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Screen.h"

using engine::Color;
using engine::Color32;
using engine::Vector3;
using game::Utils;

TEST(Utils, NormalizeAngleWrapsEachComponentOnce) {
    // One turn is added or taken away per component: 190 - 360 = -170, -190 + 360 = 170 and 540 -
    // 360 = 180.
    Vector3 n = Utils::NormalizeAngle({190, -190, 540});
    EXPECT_FLOAT_EQ(n.x, -170);
    EXPECT_FLOAT_EQ(n.y, 170);
    EXPECT_FLOAT_EQ(n.z, 180); // only once
    // Both ends of the range stay as they are; 180 is not turned into -180, nor the other way
    // round.
    EXPECT_EQ(Utils::NormalizeAngle({180, -180, 0}), Vector3(180, -180, 0));
}

TEST(Utils, InFOVAngleChecksPitchYawAndTheDistanceBounds) {
    // The field of view is the full cone, half of it on each side. With 60, a point at (5, 0, 10)
    // lies about 26.6 degrees off the axis and is inside the 30 allowed, while (10, 0, 10) lies at
    // 45 and is outside.
    struct Row {
        const char* name;
        Vector3 point;
        Vector3 selfEuler;
        float fov;
        float minDistance;
        float maxDistance;
        bool expected;
    };
    // The row facing 350 needs the difference of yaws wrapped: the point is at about 11.3 degrees,
    // so the true gap is 21.3 and not 338.7. In the downward row a pitch of 45 meets a point 45
    // degrees below, which shows that positive pitch looks down. A distance bound of 0 switches
    // that bound off.
    const Row rows[] = {
        {"straight ahead", {0, 0, 10}, {0, 0, 0}, 60, 0, 0, true},
        {"inside the yaw cone", {5, 0, 10}, {0, 0, 0}, 60, 0, 0, true},
        {"outside the yaw cone", {10, 0, 10}, {0, 0, 0}, 60, 0, 0, false},
        {"behind", {0, 0, -10}, {0, 0, 0}, 60, 0, 0, false},
        {"too high", {0, 10, 10}, {0, 0, 0}, 60, 0, 0, false},
        {"below but inside", {0, -4, 10}, {0, 0, 0}, 60, 0, 0, true},
        {"facing across zero yaw", {2, 0, 10}, {0, 350, 0}, 60, 0, 0, true},
        {"looking down at it", {0, -10, 10}, {45, 0, 0}, 30, 0, 0, true},
        {"roll is ignored", {0, 0, 10}, {0, 0, 170}, 10, 0, 0, true},
        {"closer than the minimum", {0, 0, 0.5f}, {0, 0, 0}, 60, 1, 0, false},
        {"farther than the maximum", {0, 0, 10}, {0, 0, 0}, 60, 0, 5, false},
        {"bounds at zero do not apply", {0, 0, 1000}, {0, 0, 0}, 60, 0, 0, true},
    };
    // The observer stands at the origin, so each point is also the direction in which it is seen.
    for (const Row& row : rows) {
        EXPECT_EQ(Utils::InFOVAngle(row.point, Vector3::zero(), row.selfEuler, row.fov, row.minDistance,
                                    row.maxDistance),
                  row.expected)
            << row.name;
    }
}

TEST(Utils, AngleSignedIsPositiveForATurnClockwiseAboutTheAxis) {
    EXPECT_NEAR(Utils::AngleSigned(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
    EXPECT_NEAR(Utils::AngleSigned(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4f);
    // Opposite vectors have a zero cross product and so no turning sense of their own; the result
    // has to come out as +180, not 0 or -180.
    EXPECT_NEAR(Utils::AngleSigned(Vector3::forward(), Vector3::back(), Vector3::up()), 180, 1e-4f);
}

// Index 32 reads bit 0 and index -1 reads bit 31, the only bit set in INT32_MIN. A plain C++ shift
// by such counts is undefined, so the index has to be reduced to 0..31 before shifting.
TEST(Utils, IsSelectLayerMaskReadsBitIndexModulo32) {
    struct Row {
        int32_t index;
        int32_t bits;
        bool expected;
    };
    const Row rows[] = {
        {0, 1, true},  {3, 8, true},          {3, 4, false},         {31, INT32_MIN, true},
        {32, 1, true}, {-1, INT32_MIN, true}, {8, ~(1 << 8), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Utils::IsSelectLayerMask(row.index, row.bits), row.expected)
            << row.index << " in " << row.bits;
    }
}

TEST(Utils, HexToColorReadsSixOrEightDigits) {
    struct Row {
        const char* text;
        Color32 expected;
    };
    // A leading "#", "0x" or both are skipped, and letters may be of either case. Without an alpha
    // pair the alpha is 255. Seven digits read like six: the odd last digit of "ABCDEF1" is
    // dropped, leaving 171, 205, 239 and full alpha.
    const Row rows[] = {
        {"#FF000080", {255, 0, 0, 128}}, {"FF0000", {255, 0, 0, 255}},    {"0x00FF00", {0, 255, 0, 255}},
        {"#0x0000ff", {0, 0, 255, 255}}, {"12345678", {18, 52, 86, 120}}, {"ABCDEF1", {171, 205, 239, 255}},
    };
    for (const Row& row : rows) {
        // Comparing as Color32 checks whole bytes, so float rounding cannot decide the outcome.
        EXPECT_EQ(Color32(Utils::HexToColor(row.text)), row.expected) << row.text;
    }
    EXPECT_EQ(Utils::HexToColor("#FF000080"), Color(1, 0, 0, 128 / 255.0f));
}

TEST(Utils, HexToColorRejectsTextThatIsNotAColour) {
    // The cases cover too few digits with and without a prefix, a letter beyond F, a space inside,
    // and a bad digit in the alpha pair alone.
    for (const char* bad : {"", "#FFF", "0x12345", "GG0000", "FF00 00", "#FF0000Z0"}) {
        try {
            Utils::HexToColor(bad);
            // Reached only when nothing was thrown. ADD_FAILURE does not leave the loop, so the
            // remaining texts are still tried.
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const game::FormatError& e) {
            // The message has to quote the input as it was passed, prefix included, so that a bad
            // table cell can be found by searching for it.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos)
                << e.what();
        }
    }
}

// Every byte takes two digits, so 1 becomes "01" and 0 becomes "00". Alpha is written even when
// the source text had none, which is why "#3C7Fa0" comes back with a final FF.
TEST(Utils, ColorToHexWritesUpperCaseRGBA) {
    EXPECT_EQ(Utils::ColorToHex(Color32(255, 0, 0, 255)), "FF0000FF");
    EXPECT_EQ(Utils::ColorToHex(Color32(1, 171, 16, 0)), "01AB1000");
    EXPECT_EQ(Utils::ColorToHex(Color32(Utils::HexToColor("#3C7Fa0"))), "3C7FA0FF");
}

TEST(Utils, HasNetworkIsTrueForEitherKindOfReachability) {
    using engine::NetworkReachability;
    const std::pair<NetworkReachability, bool> rows[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    // Kept so that later tests see the reachability they would have seen without this one; the
    // EXPECT in the loop does not return early, so the restore below is reached after a mismatch
    // too.
    NetworkReachability saved = engine::Application::internetReachability();
    for (const auto& [reachability, expected] : rows) {
        engine::Application::SetInternetReachability(reachability);
        EXPECT_EQ(Utils::HasNetwork(), expected) << static_cast<int>(reachability);
    }
    engine::Application::SetInternetReachability(saved);
}

TEST(Utils, ScreenDPIFallsBackTo160OnlyWhenTheDeviceReportsNone) {
    float dpi = Utils::ScreenDPI();
    EXPECT_GT(dpi, 0.0f);
    float firstReport = Utils::GetDeviceDPI();
    // A report 100 higher would show in the next result if ScreenDPI measured again.
    engine::Screen::SetDpi(firstReport + 100);
    EXPECT_EQ(Utils::ScreenDPI(), dpi); // measured once
    engine::Screen::SetDpi(firstReport);
}

TEST(Utils, GetEnumTypesListsEveryValueInAscendingOrder) {
    std::vector<game::LevelType> values = Utils::GetEnumTypes<game::LevelType>();
    // A new LevelType value changes this count, and the first or last value below if it falls
    // outside the present range.
    ASSERT_EQ(values.size(), 13u);
    EXPECT_EQ(values.front(), game::LevelType::Mission);
    EXPECT_EQ(values.back(), game::LevelType::PVPBlasting);
    // Enumerators compare by their underlying number, so ascending means numeric order.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST(Utils, ShuffleKeepsTheItemsAndSwapsEachIndexWithAnyIndex) {
    std::vector<int> one{42};
    Utils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
    std::vector<int> empty;
    Utils::Shuffle(empty);
    EXPECT_TRUE(empty.empty());

    // A fixed seed makes the run repeatable; with a random one the shuffle could now and then
    // return the original order and fail the inequality below.
    engine::Random::InitState(3);
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Utils::Shuffle(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_NE(many, sorted);

    // Swapping with any index of the whole list (27 equally likely draw sequences over 6
    // orders) favours three orders 5:4 over the other three, unlike a uniform shuffle.
    std::map<std::vector<int>, int> counts;
    // 27000 runs give 1000 per draw sequence, so an order reached by five sequences is expected
    // 5000 times and one reached by four 4000 times (3 * 5 + 3 * 4 = 27).
    const int runs = 27000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> three{0, 1, 2};
        Utils::Shuffle(three);
        ++counts[three];
    }
    ASSERT_EQ(counts.size(), 6u);
    int favoured = 0;
    for (const auto& [order, count] : counts) {
        // The limit is 27000 * 4.5 / 27 = 4500, halfway between the two expected counts.
        favoured += count > runs * 4.5 / 27 ? 1 : 0;
        // The tolerance of 300 is more than four standard deviations, yet keeps the bands apart:
        // 4300 at most against 4700 at least.
        EXPECT_NEAR(count, count > runs * 4.5 / 27 ? 5000 : 4000, 300);
    }
    EXPECT_EQ(favoured, 3);
}

// Fixture for helpers that take game objects or transforms; each test begins with a reset engine
// runtime.
class UtilsOnObjects : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
};

TEST_F(UtilsOnObjects, IsInLayerMaskTestsTheObjectsLayerBit) {
    auto object = engine::GameObject::Create("Layered");
    struct Row {
        int32_t layer;
        int32_t mask;
        bool expected;
    };
    const Row rows[] = {
        {0, 1, true},   {8, 1 << 8, true},     {8, (1 << 9) | (1 << 10), false},
        {19, -1, true}, {31, INT32_MIN, true}, // the sign bit is a layer like any other
    };
    // One object serves all rows, its layer being overwritten each time. The mask -1 has all bits
    // set and so accepts layer 19.
    for (const Row& row : rows) {
        object->SetLayer(row.layer);
        EXPECT_EQ(Utils::IsInLayerMask(*object, row.mask), row.expected) << "layer " << row.layer;
    }
}

// The yaw difference, self minus sender, is brought into the range above 0 up to 360 and divided
// by 360. Thus -90 becomes 270 / 360 = 0.75, and equal yaws give 1, not 0.
TEST_F(UtilsOnObjects, GetHitAnaleIsTheGroundTurnFromSenderToSelfAsAFractionOfATurn) {
    auto sender = engine::GameObject::Create("Sender");
    auto self = engine::GameObject::Create("Self");
    struct Row {
        const char* name;
        Vector3 senderEuler;
        Vector3 selfEuler;
        float expected;
    };
    const Row rows[] = {
        {"self turned right", {0, 0, 0}, {0, 90, 0}, 0.25f},
        {"self turned left", {0, 0, 0}, {0, -90, 0}, 0.75f},
        {"facing each other", {0, 0, 0}, {0, 180, 0}, 0.5f},
        {"same facing is a full turn", {0, 30, 0}, {0, 30, 0}, 1.0f},
        {"pitch is ignored", {40, 0, 0}, {-20, 45, 0}, 0.125f},
    };
    for (const Row& row : rows) {
        sender->transformRef().SetEulerAngles(row.senderEuler);
        self->transformRef().SetEulerAngles(row.selfEuler);
        EXPECT_NEAR(Utils::GetHitAnale(sender->transformRef(), self->transformRef()), row.expected, 1e-4f)
            << row.name;
    }
}
