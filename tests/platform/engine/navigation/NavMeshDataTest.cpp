/*
 * Builds navigation meshes directly from vertices and boxes, with no scene or frames, and queries
 * them for paths, nearest points and moves along the surface. Each test gathers a NavMeshGeometry,
 * passes it with settings to Build and then only queries the result; unusable input is reported by
 * an exception. Positions on the mesh are compared loosely, since its edges keep an agent's radius
 * away from the geometry and its surface only approximates the floor.
 */
#include "platform/engine/navigation/NavMeshData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/platform/engine/navigation/WideFloor.h"

using engine::NavMeshBuildError;
using engine::NavMeshBuildSettings;
using engine::NavMeshData;
using engine::NavMeshGeometry;
using engine::NavMeshHit;
using engine::NavMeshPathStatus;
using engine::Vector3;

namespace {

void AddAxisBox(NavMeshGeometry& g, Vector3 min, Vector3 max) {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z. So i = 5 gives
        // max.x, min.y, max.z.
        corners[i] = {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
    }
    g.AddBox(corners);
}

// A 20 x 20 m floor with a 2 m high wall across x = 0 from z = -10 to z = 6: the way from
// one side to the other goes round the wall's end near z = 6..10.
NavMeshGeometry FloorWithWall() {
    NavMeshGeometry g;
    AddAxisBox(g, {-10, -1, -10}, {10, 0, 10});
    AddAxisBox(g, {-0.5f, 0, -10}, {0.5f, 2, 6});
    return g;
}

// Sums the straight legs. Starting at index 1 gives 0 for an empty or one-point path, with no
// subtraction from an unsigned size.
float PathLength(const std::vector<Vector3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        length += Vector3::Distance(corners[i - 1], corners[i]);
    }
    return length;
}

} // namespace

TEST(NavMeshData, APathAroundAWallGoesPastTheWallsEnd) {
    auto mesh = NavMeshData::Build(FloorWithWall(), NavMeshBuildSettings{});
    std::vector<Vector3> corners;
    ASSERT_EQ(mesh->CalculatePath({-5, 0, -5}, {5, 0, -5}, corners), NavMeshPathStatus::PathComplete);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().x, -5, 0.3f);
    EXPECT_NEAR(corners.back().x, 5, 0.3f);
    bool passesEnd = false;
    for (const Vector3& c : corners) {
        passesEnd = passesEnd || c.z > 6.0f;
    }
    EXPECT_TRUE(passesEnd);
    // From z = -5 up to 6 is 11 m, walked once on each side of the wall.
    EXPECT_GT(PathLength(corners), 2 * 11.0f); // at least up to z = 6 and back
}

// Pairs of points spread over the middle 30 m of the wide floor: every pair in plain sight gets
// the straight line, however the polygons between its ends are cut.
TEST(NavMeshData, AGoalInPlainSightIsReachedInAStraightLine) {
    using namespace engine::wide_floor;
    NavMeshGeometry g;
    AddAxisBox(g, {-FloorHalfSize, -1, -FloorHalfSize}, {FloorHalfSize, 0, FloorHalfSize});
    for (const Post& post : Posts) {
        AddAxisBox(g, post.centre - post.halfSize, post.centre + post.halfSize);
    }
    auto mesh = NavMeshData::Build(g, NavMeshBuildSettings{});
    const auto spread = [](float x, float z) {
        // Folds growing multiples into [-15, 15): for i = 5, x = 36.55 wraps to 6.55 and shifts to
        // -8.45. The inputs are never negative, so fmod gives no negative remainder.
        return Vector3(std::fmod(x, 30.0f) - 15.0f, 0, std::fmod(z, 30.0f) - 15.0f);
    };
    std::vector<Vector3> corners;
    int inSight = 0;
    int bent = 0;
    std::string first;
    for (int i = 0; i < 400; ++i) {
        const Vector3 from = spread(i * 7.31f, i * 3.77f);
        const Vector3 to = spread(i * 5.13f + 3.0f, i * 9.91f + 1.0f);
        // Pairs whose line comes within 0.8 m of a post are skipped, because the agent's radius
        // could rightly bend their path.
        if (!InPlainSight(from, to, 0.8f)) {
            continue;
        }
        ++inSight;
        ASSERT_EQ(mesh->CalculatePath(from, to, corners), NavMeshPathStatus::PathComplete);
        // The increment runs only for a path without exactly two corners, and its old value is
        // compared, so each bent path is counted but only the first is described.
        if (corners.size() != 2 && bent++ == 0) {
            first = "(" + std::to_string(from.x) + ", " + std::to_string(from.z) + ") to (" +
                    std::to_string(to.x) + ", " + std::to_string(to.z) +
                    "): " + std::to_string(PathLength(corners)) + " m for " +
                    std::to_string(Vector3::Distance(from, to));
        }
    }
    // Without this, a sweep that skipped nearly every pair would pass with nothing bent.
    EXPECT_GT(inSight, 200) << "the sweep covers the floor";
    EXPECT_EQ(bent, 0) << "of " << inSight << "; the first " << first;
}

TEST(NavMeshData, AnUnreachableTargetGivesAPartialPathEndingAtTheNearestReachablePoint) {
    NavMeshGeometry g;
    AddAxisBox(g, {-10, -1, -10}, {10, 0, 10});
    AddAxisBox(g, {20, -1, -10}, {30, 0, 10}); // an island beyond a gap
    auto mesh = NavMeshData::Build(g, NavMeshBuildSettings{});
    std::vector<Vector3> corners;
    // The gap spans x = 10 to 20. The status tells the caller that the goal was not reached, and
    // the corners still lead to the near edge.
    ASSERT_EQ(mesh->CalculatePath({0, 0, 0}, {25, 0, 0}, corners), NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(corners.back().x, 10 - 0.5f, 0.4f); // the floor's edge less the agent radius
}

TEST(NavMeshData, SamplePositionFindsTheSurfaceOnlyWithinTheDistance) {
    auto mesh = NavMeshData::Build(FloorWithWall(), NavMeshBuildSettings{});
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition({3, 1.5f, 3}, hit, 2.0f));
    EXPECT_NEAR(hit.position.y, 0, 0.2f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.2f);
    // The floor is 5 m below, beyond the 2 m limit. `hit` still holds the earlier success, so the
    // flag must be cleared on failure.
    EXPECT_FALSE(mesh->SamplePosition({3, 5, 3}, hit, 2.0f));
    EXPECT_FALSE(hit.hit);
}

TEST(NavMeshData, MoveAlongSurfaceStopsAtTheWall) {
    auto mesh = NavMeshData::Build(FloorWithWall(), NavMeshBuildSettings{});
    // The target lies on the mesh too, but beyond the wall. Unlike a path query, the move does not
    // go round: it ends before the near face at x = -0.5.
    Vector3 end = mesh->MoveAlongSurface({-3, 0, 0}, {3, 0, 0});
    EXPECT_LT(end.x, -0.5f);
}

TEST(NavMeshData, BadGeometryIsRefusedWithTheReason) {
    NavMeshGeometry empty;
    EXPECT_THROW(NavMeshData::Build(empty, {}), NavMeshBuildError);
    NavMeshGeometry broken;
    broken.vertices = {{0, 0, 0}, {1, 0, 0}};
    // Only indices 0 and 1 exist, so 5 is the offending one, and the message has to name it.
    broken.indices = {0, 1, 5};
    try {
        NavMeshData::Build(broken, {});
        FAIL() << "an out-of-range index was accepted";
    } catch (const NavMeshBuildError& e) {
        EXPECT_NE(std::string(e.what()).find("index 5"), std::string::npos);
    }
}

TEST(NavMeshData, TheContentHashFollowsGeometryAndSettings) {
    NavMeshGeometry a = FloorWithWall(), b = FloorWithWall();
    EXPECT_EQ(engine::NavMeshContentHash(a, {}), engine::NavMeshContentHash(b, {}));
    // A shift of 1 cm in one vertex must change the hash, or a slightly altered level would count
    // as the same content.
    b.vertices[0].x += 0.01f;
    EXPECT_NE(engine::NavMeshContentHash(a, {}), engine::NavMeshContentHash(b, {}));
    NavMeshBuildSettings wide;
    wide.agentRadius = 1.0f;
    EXPECT_NE(engine::NavMeshContentHash(a, {}), engine::NavMeshContentHash(a, wide));
}
