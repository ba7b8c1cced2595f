/*
 * Tests the two helicopter sequences in simulated time. The first fixture flies an
 * ApacheBattleCtrl between waypoints with a seated player. InsertionTest builds a whole ApacheAni
 * rig from short clips, whose end events start the next step, and follows it through the slide,
 * the landing and the screen fade until its root is destroyed. Times passed to RunSeconds add up
 * within a test, so changing one shifts all the checks after it.
 */
#include "actors/helicopter/ApacheAni.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/helicopter/ApacheBattleCtrl.h"
#include "core/framework/fades/FadeInOutUI.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Image.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

class HelicopterTest : public kit_test::KitFixture {
protected:
    static CustomWaypointData Waypoint(Vector3 position, float yaw) {
        CustomWaypointData data;
        data.position = position;
        data.eulerAngle = {0, yaw, 0};
        return data;
    }
};

TEST_F(HelicopterTest, TheRideSeatsThePlayerReportsTheFirstWaypointAtOnceAndFliesEachMoveInItsTime) {
    auto heli = GameObject::Create("Apache");
    auto seat = GameObject::Create("Seat");
    seat->transform()->SetParent(heli->transform(), false);
    seat->transform()->SetLocalPosition({0, 1, 0});
    auto ride = heli->AddComponent<ApacheBattleCtrl>();
    ride->playerContainer = heli->transform();
    ride->playerPoint = seat->transform();
    ride->moveSpeed = 0.5f; // two seconds a move
    std::vector<Vector3> reached;
    ride->onMoveEnd = [&](const CustomWaypointData& data) { reached.push_back(data.position); };
    auto player = GameObject::Create("Player");

    ride->Init(Waypoint({0, 10, 0}, 0), player->transform());
    // No frame has run since Init, so the first waypoint must have been reported inside the call
    // itself.
    EXPECT_EQ(reached, std::vector<Vector3>{Vector3(0, 10, 0)});
    EXPECT_EQ(player->transform()->parent(), heli->transform());
    // The seat's local height of 1 on top of the helicopter's 10 gives 11.
    EXPECT_EQ(player->transform()->position(), Vector3(0, 11, 0));

    ride->MoveTo(Waypoint({20, 10, 0}, 90));
    driver.RunSeconds(1.0);
    // A move of 20 m in two seconds is at x 10 after one second; the 0.3 m leaves room for the
    // frame step.
    EXPECT_NEAR(heli->transform()->position().x, 10.0f, 0.3f);
    ride->MoveTo(Waypoint({10, 10, 20}, 0)); // a new goal mid-way starts from here
    driver.RunSeconds(1.0);
    // Two seconds after the first MoveTo its goal would have been due. The count is still 1, so a
    // replaced goal is never reported.
    EXPECT_EQ(reached.size(), 1u);
    // The new move takes its own full two seconds from the moment it was ordered: 1.0 + 1.1 passes
    // that by 0.1 s.
    driver.RunSeconds(1.1);
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[1], Vector3(10, 10, 20));
    EXPECT_EQ(heli->transform()->position(), Vector3(10, 10, 20));
    EXPECT_EQ(player->transform()->position(), Vector3(10, 11, 20)); // carried along
}

// The insertion, with clips of 0.5 s whose end events drive it.
class InsertionTest : public HelicopterTest {
protected:
    Ref<ApacheAni> insertion;
    Ref<FadeInOutUI> fade;
    Ref<GameObject> character;
    // The fade's alpha at each onPlayerReady call, so its size counts the calls and its values
    // tell how dark the screen was.
    std::vector<float> readyAlpha;

    static Ref<engine::Animation> Clips(const Ref<GameObject>& object,
                                        std::vector<std::pair<const char*, const char*>> clips) {
        auto animation = object->AddComponent<engine::Animation>();
        for (auto [name, endEvent] : clips) {
            engine::AnimationClip clip{name, 0.5f, engine::WrapMode::Once, {}};
            // A null end event gives a clip that ends without telling anyone. Otherwise the event
            // sits at 0.5 s, the very end of the clip.
            if (endEvent != nullptr) {
                engine::AnimationEvent event;
                event.time = 0.5f;
                event.functionName = endEvent;
                clip.events.push_back(event);
            }
            animation->AddClip(clip);
        }
        return animation;
    }
    void SetUp() override {
        HelicopterTest::SetUp();
        // The clips name their end functions by string, so the names are registered before any
        // clip can play.
        ApacheAni::RegisterEvents();
        Floor();
        auto root = GameObject::Create("ApacheInsertion");
        insertion = root->AddComponent<ApacheAni>();
        auto heli = GameObject::Create("Heli");
        heli->transform()->SetParent(root->transform(), false);
        // The clips play on Heli while ApacheAni sits on the root above it, so this component
        // carries the link back to the root.
        heli->AddComponent<ApacheAniEvent>()->aniRoot = insertion;
        insertion->apacheAni =
            Clips(heli, {{"ApacheAni", "PlayApacheAniEnd"}, {"ApacheExitAni", "PlayEnterAniEnd"}});
        // Each call adds a further Animation to the same Heli object, so helicopter, door and rope
        // clips are kept in three separate players.
        insertion->doorAni = Clips(
            heli, {{"ApacheDoorOpenAni", "PlayDoorAniEnd"}, {"ApacheDoorCloseAni", "PlayDoorCloseAniEnd"}});
        insertion->ropeAni =
            Clips(heli, {{"RopeAni", "PlayRopeAniEnd"}, {"RopeCollAni", "PlayCollectRopeAniEnd"}});
        auto slider = GameObject::Create("Slider");
        // The slide starts 5 m above the floor, well out of reach of the 1 m ray.
        slider->transform()->SetPosition({0, 5, 0});
        character = GameObject::Create("Character");
        character->transform()->SetParent(slider->transform(), false);
        insertion->sliderRoot = slider->transform();
        insertion->playerTrans = character->transform();
        insertion->playerGroundRoot = GameObject::Create("Ground")->transform();
        insertion->apacheCamera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
        auto panel = GameObject::Create("Fade");
        fade = panel->AddComponent<FadeInOutUI>();
        fade->fadeImage = panel->AddComponent<engine::Image>();
        insertion->fadeInOutUI = fade;
        insertion->onPlayerReady = [this] { readyAlpha.push_back(fade->fadeAlpha()); };
    }
};

TEST_F(InsertionTest, TheSlideStopsWithinOneCheckOfTheGroundComingInReach) {
    insertion->PlaySlide();
    EXPECT_TRUE(insertion->isSliding());
    driver.RunSeconds(6.0);
    EXPECT_FALSE(insertion->isSliding());
    // the ray of 1 m reaches the floor (y 0) from y 1; one check later at most 0.1 m lower
    const float y = insertion->sliderRoot->position().y;
    EXPECT_LE(y, 1.0f);
    // The lowest stop is 1.0 - 0.1 = 0.9 m; the bound of 0.88 adds 0.02 m of slack.
    EXPECT_GE(y, 0.88f);
}

TEST_F(InsertionTest, TheClipsDriveTheStepsAndThePlayerIsReadyUnderACoveredScreenBeforeTheInsertionEnds) {
    insertion->InitApache();
    // Three clips of 0.5 s one after another take 1.5 s, which leaves 0.1 s to spare.
    driver.RunSeconds(1.6); // helicopter, door, rope
    insertion->PlaySlide(); // the character's clip
    driver.RunSeconds(6.0);
    insertion->PlayToGroundEnd(); // the landing clip
    driver.RunSeconds(1.2);       // the rope comes in, the door closes
    EXPECT_EQ(character->transform()->parent(), insertion->playerGroundRoot);
    EXPECT_TRUE((*insertion->apacheAni)["ApacheExitAni"]->enabled);
    // Held apart from insertion so that the object can still be asked whether it is alive after
    // the sequence has destroyed it.
    auto root = insertion->gameObject();
    // Rope, door and exit clips take 1.5 s together, and 1.2 + 0.6 = 1.8 s have now run. The
    // screen is still closing, so the player must not be reported ready yet.
    driver.RunSeconds(0.6); // the exit clip ends: the closing starts
    ASSERT_EQ(readyAlpha.size(), 0u);
    driver.RunSeconds(0.9);
    ASSERT_EQ(readyAlpha.size(), 1u);
    EXPECT_FLOAT_EQ(readyAlpha[0], 1.0f);
    EXPECT_FALSE(character->activeSelf());
    EXPECT_FALSE(insertion->apacheCamera->enabled());
    EXPECT_TRUE(engine::IsAlive(root));
    driver.RunSeconds(1.1);
    EXPECT_FALSE(engine::IsAlive(root));
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    // Its parts link their root: the ended insertion is freed all the same.
    const std::weak_ptr<ApacheAni> watch = insertion.shared();
    insertion = nullptr;
    character = nullptr;
    root = nullptr;
    driver.RunFrames(2);
    EXPECT_TRUE(watch.expired());
}

} // namespace
