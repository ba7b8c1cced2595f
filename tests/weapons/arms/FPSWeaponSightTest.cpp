/*
 * Steps the crosshair with fixed input and checks its opening, the accuracy drawn from it, the
 * bars' positions and colour, and the headshot marker. One number drives most of this:
 * currentProgress, from 0 for closed to 1 for fully open, which Step moves towards a target set by
 * the input. Accuracy is computed from it, and UpdateSprite turns it into bar offsets. Most tests
 * use a sight assembled from bare objects in SetUp; the last one loads the player rig and checks
 * the sprites it was authored with.
 */
#include "weapons/arms/FPSWeaponSight.h"

#include <gtest/gtest.h>

#include <string>

#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Image.h"
#include "tests/battle/player/BattleStateReset.h"

namespace game {
namespace {

// A fixed step passed to Step by hand, so results don't depend on the engine's clock.
constexpr float Frame = 1.0f / 60.0f;

class FPSWeaponSightTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        auto object = engine::GameObject::Create("Sight");
        sight = object->AddComponent<FPSWeaponSight>();
        sight->root = object;
        // Loops over the addresses of the sight's own fields, so assigning through the pointer
        // fills in the sight.
        for (auto* bar : {&sight->left, &sight->right, &sight->top, &sight->bottom}) {
            auto child = engine::GameObject::Create("Bar");
            child->transform()->SetParent(object->transform(), false);
            *bar = child->transform();
        }
        auto leftImage = engine::GameObject::Create("LeftImage");
        // The colour test reads this one bar; the rig test at the end covers all four.
        sight->leftRender = leftImage->AddComponent<engine::Image>();
        for (auto* part :
             {&sight->leftTop, &sight->rightTop, &sight->leftDown, &sight->rightDown, &sight->centerPoint}) {
            *part = engine::GameObject::Create("Mark");
        }
        sight->greenIcon = engine::MakeRef<engine::Sprite>("Green", engine::Vector2{8, 8});
        sight->redIcon = engine::MakeRef<engine::Sprite>("Red", engine::Vector2{8, 8});
        // 0.15 and 0.6 are the bar offsets when closed and fully open, and 2.0 is the change of
        // progress per second. The expected numbers in the tests below follow from these.
        sight->ResetData(0.15f, 0.6f, 30.0f, 2.0f);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // `seconds` of frames with the same input; returns the last reported accuracy.
    float Hold(const SightInput& input, float seconds) {
        // At a speed of 2 per second the whole range takes half a second, so the 3 seconds used
        // below reach the target from any start and an extra frame from rounding makes no
        // difference.
        for (float t = 0.0f; t < seconds; t += Frame) {
            sight->Step(input, false, Frame);
        }
        return sight->accuracy;
    }

    engine::Ref<FPSWeaponSight> sight;
};

TEST_F(FPSWeaponSightTest, TheOpeningFollowsMovementJumpsAndShots) {
    struct Row {
        std::string name;
        float from;
        SightInput input;
        float opening;
        float accuracy;
    };
    // The fields are, in order, moving, crouching, on the ground and firing. A default input has
    // to mean standing on the ground, because the all-false jumping input is expected to open the
    // sight fully.
    const SightInput still{};
    const SightInput crouching{false, true, true, false};
    const SightInput walking{true, false, true, false};
    const SightInput crouchWalking{true, true, true, false};
    const SightInput jumping{false, false, false, false};
    const SightInput walkFiring{true, false, true, true};
    // Each row starts away from its target, so the progress has to travel to pass. Accuracy is 1
    // minus the opening, except when standing still, where the resting fifth is not counted
    // against it.
    const Row rows[] = {
        {"standing still keeps a fifth open yet is fully accurate", 1.0f, still, 0.2f, 1.0f},
        {"crouching still closes it fully", 1.0f, crouching, 0.0f, 1.0f},
        {"walking crouched closes it too", 0.5f, crouchWalking, 0.0f, 1.0f},
        {"walking alone opens it to half", 0.0f, walking, 0.5f, 0.5f},
        {"a jump opens it fully", 0.0f, jumping, 1.0f, 0.0f},
        {"firing while walking opens it fully", 0.0f, walkFiring, 1.0f, 0.0f},
    };
    for (const Row& row : rows) {
        // The sight is shared by all rows, so the start is set each time instead of following from
        // the row before.
        sight->currentProgress = row.from;
        const float accuracy = Hold(row.input, 3.0f);
        EXPECT_NEAR(sight->currentProgress, row.opening, 1e-5f) << row.name;
        EXPECT_NEAR(accuracy, row.accuracy, 1e-5f) << row.name;
        // Despite its name this field runs the other way from accuracy: 0 is a perfect aim and 1
        // the widest spread.
        EXPECT_NEAR(sight->currentAccuracy, 1.0f - row.accuracy, 1e-5f) << row.name;
    }
}

TEST_F(FPSWeaponSightTest, StandingStillSpreadIsMeasuredAboveTheRestingFifth) {
    // Starts at about 0.633 and closes by 2 / 60 in one step. The accuracy has to come from the
    // progress after the move; taken before it, the result would be about 0.54.
    sight->currentProgress = 0.6f + 2.0f * Frame; // one frame of closing lands on 0.6
    sight->Step({}, false, Frame);
    EXPECT_NEAR(sight->currentProgress, 0.6f, 1e-5f);
    EXPECT_NEAR(sight->currentAccuracy, 0.5f, 1e-5f) << "(0.6 - 0.2) / (1 - 0.2)";
}

TEST_F(FPSWeaponSightTest, BarsSitAtTheRestAndOpenOffsetsOnTheirAxes) {
    // Columns are left, right, top and bottom. The row index doubles as the progress, 0 for the
    // closed offsets and 1 for the open ones.
    const float expected[][4] = {{-0.15f, 0.15f, 0.15f, -0.15f}, {-0.6f, 0.6f, 0.6f, -0.6f}};
    for (int open = 0; open < 2; ++open) {
        sight->UpdateSprite(static_cast<float>(open));
        EXPECT_NEAR(sight->left->localPosition().x, expected[open][0], 1e-6f);
        EXPECT_NEAR(sight->right->localPosition().x, expected[open][1], 1e-6f);
        EXPECT_NEAR(sight->top->localPosition().y, expected[open][2], 1e-6f);
        EXPECT_NEAR(sight->bottom->localPosition().y, expected[open][3], 1e-6f);
        // Bars may slide only along their own axis, so the other coordinate must be exactly 0.
        EXPECT_EQ(sight->left->localPosition().y, 0.0f);
        EXPECT_EQ(sight->top->localPosition().x, 0.0f);
    }
}

TEST_F(FPSWeaponSightTest, BarsTurnRedOnATargetAndGreenOffIt) {
    EXPECT_EQ(sight->leftRender->sprite, sight->greenIcon) << "reset shows green";
    sight->Step({}, true, Frame);
    EXPECT_EQ(sight->leftRender->sprite, sight->redIcon);
    sight->Step({}, false, Frame);
    EXPECT_EQ(sight->leftRender->sprite, sight->greenIcon);
}

TEST_F(FPSWeaponSightTest, AHeadShotShowsTheMarkerForItsTimeAndASecondOneDoesNotExtendIt) {
    // Sent as a global event and not by a call on the sight, so this also shows that the component
    // is already listening after SetUp.
    vp_GlobalEvent<bool>::Send(FPSWeaponSight::HeadShotEvent, true);
    int shownFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Falls while the marker is showing. If the second shot restarted the timer, the marker
        // would stay for 5 + 19 = 24 frames.
        if (frame == 5) {
            vp_GlobalEvent<bool>::Send(FPSWeaponSight::HeadShotEvent, true);
        }
        sight->Step({}, false, 0.01f);
        shownFrames += sight->centerPoint->activeSelf() ? 1 : 0;
        // One corner mark stands for the rest: it must appear and vanish on the same frames as the
        // centre point.
        EXPECT_EQ(sight->leftTop->activeSelf(), sight->centerPoint->activeSelf());
    }
    EXPECT_EQ(shownFrames, 19) << "0.2 s of 0.01 s frames, hidden on the frame that reaches it";
    EXPECT_FALSE(sight->isHeadShot);
}

// The rig as authored: its four bars show the catalogue's green bar sprite, untinted, and the red
// one while the aim rests on a target.
TEST(FPSWeaponSightContentTest, TheRigsCrosshairBarsAreGreenSpritesThatTurnRedOnATarget) {
    // This test has no fixture, so it resets the engine itself at both ends and clears the
    // resource registry when done. The templates are set up before the rig is loaded.
    engine::Runtime::Reset();
    player_test::UseTemplates();
    auto rig =
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Player/PlayerController"));
    engine::Ref<FPSWeaponSight> sight = rig->GetComponentInChildren<FPSWeaponSight>(true);
    ASSERT_TRUE(sight);
    const engine::Ref<engine::Image> bars[] = {sight->leftRender, sight->rightRender, sight->topRender,
                                               sight->bottomRender};
    // The colour the bar shows: the middle of its sprite's picture.
    auto shown = [](const engine::Ref<engine::Image>& bar) {
        // A missing bar, sprite or picture yields the clear colour, in which neither red nor green
        // is larger, so the comparisons below fail instead of dereferencing null.
        const engine::SpritePicture* picture = bar && bar->sprite ? bar->sprite->picture() : nullptr;
        return picture ? picture->At(picture->width / 2, picture->height / 2) : engine::Color::clear();
    };
    for (const auto& bar : bars) {
        ASSERT_TRUE(bar && bar->sprite);
        // A white tint leaves a sprite's own colours unchanged, so the colour sampled from the
        // picture is what the bar shows.
        EXPECT_EQ(bar->color, engine::Color::white());
        EXPECT_GT(shown(bar).g, shown(bar).r) << "green off target";
    }
    sight->Step({}, true, Frame);
    for (const auto& bar : bars) {
        EXPECT_EQ(bar->sprite, sight->redIcon);
        EXPECT_GT(shown(bar).r, shown(bar).g) << "red on a target";
    }
    sight->Step({}, false, Frame);
    EXPECT_GT(shown(bars[0]).g, shown(bars[0]).r) << "green again";
    engine::Runtime::Reset();
    engine::Resources::ClearRegistry();
}

} // namespace
} // namespace game
