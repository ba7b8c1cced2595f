/*
 * Drives a PathIndication by hand, without a scene. The fixture builds an inactive arrow prefab
 * and lets InitPath make the arrows. Each test then feeds corner lists to UpdatePath or calls
 * ReleasePath, and reads the result back through effects().
 */
#include "actors/guide/PathIndication.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/ParticleSystem.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

class PathIndicationTest : public ::testing::Test {
protected:
    engine::HeadlessDriver driver;
    Ref<PathIndication> path;
    Ref<GameObject> arrow;

    PathIndicationTest() {
        // Reset runs before the first object is created and again in the destructor, so no object
        // passes from one test to the next.
        engine::Runtime::Reset();
        arrow = GameObject::Create("Arrow");
        arrow->SetActive(false);
        auto system = arrow->AddComponent<engine::ParticleSystem>();
        system->main.startSpeed = 2.0f;
        system->main.playOnAwake = false;
        path = GameObject::Create("Guide")->AddComponent<PathIndication>();
        path->arrowPrefab = arrow;
        // The prefab has to be set before this call, because the arrows are made from it here.
        path->InitPath();
    }
    ~PathIndicationTest() override { engine::Runtime::Reset(); }

    std::vector<bool> Playing() const {
        std::vector<bool> playing;
        for (const auto& fx : path->effects()) {
            playing.push_back(fx->isPlaying());
        }
        return playing;
    }
};

TEST_F(PathIndicationTest, ArrowsShowTheFirstSegmentsOfAPathThatAreLongEnough) {
    struct Row {
        const char* name;
        std::vector<Vector3> corners;
        std::vector<bool> playing;
    };
    const Row rows[] = {
        {"two corners: one arrow", {{0, 0, 0}, {0, 0, 4}}, {true, false, false, false}},
        {"six corners: the first four segments",
         {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 4}, {4, 0, 4}, {4, 0, 6}},
         {true, true, true, true}},
        {"a segment of 0.4 m shows nothing",
         {{0, 0, 0}, {0, 0, 0.4f}, {0, 0, 3}},
         {false, true, false, false}},
        {"no path", {}, {false, false, false, false}},
    };
    ASSERT_EQ(path->effects().size(), 4u);
    // The rows share one path, so each row also checks that the arrows of the row before are put
    // out. In the third row the 2.6 m segment lights arrow two, not arrow one: an arrow keeps its
    // segment's index when an earlier segment is too short.
    for (const Row& row : rows) {
        path->UpdatePath(row.corners);
        EXPECT_EQ(Playing(), row.playing) << row.name;
    }
}

TEST_F(PathIndicationTest, AnArrowLivesExactlyAsLongAsItsParticlesTakeToTheSegmentsEnd) {
    path->UpdatePath({{0, 0, 0}, {3, 0, 0}});
    const auto& first = path->effects().front();
    EXPECT_FLOAT_EQ(first->main.startLifetime, 1.5f); // 3 m at 2 m/s
    EXPECT_EQ(first->transform()->position(), Vector3(0, 0, 0));
    EXPECT_NEAR(first->transform()->forward().x, 1.0f, 1e-5f);
}

TEST_F(PathIndicationTest, ReleasingGivesTheArrowsBack) {
    // The object is held before the release, since effects() is empty afterwards and could no
    // longer lead to it.
    auto first = path->effects().front()->gameObject();
    path->ReleasePath();
    EXPECT_TRUE(path->effects().empty());
    EXPECT_FALSE(first->activeSelf());
}

} // namespace
