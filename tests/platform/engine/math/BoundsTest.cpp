/*
 * Fixes the edge rules and box arithmetic of Rect and Bounds, which differ in both. Rect is built
 * from its min corner and size and leaves out its max edges; Bounds is built from its centre and
 * size and includes its faces. The expected numbers follow from those two constructions.
 */
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Rect, ContainsIncludesTheMinEdgesAndExcludesTheMaxEdges) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_EQ(r.max(), Vector2(40, 60));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({39.9f, 59.9f}));
    EXPECT_FALSE(r.Contains({40, 30}));
    EXPECT_FALSE(r.Contains({20, 60}));
    EXPECT_FALSE(r.Contains({9.9f, 30}));
}

TEST(Rect, OverlapsNeedsSharedAreaNotATouchingEdge) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1))); // inside
    // This one starts at x = 10, exactly where r ends, so the shared area is zero.
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(0, -5, 10, 5)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    Bounds b({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(1, 2, 3));
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))); // touching at x = 1
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
}

TEST(Bounds, EncapsulateAndExpandGrowTheBox) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // This box spans y 4.5 to 5.5, so only the max y moves; x and z already fit.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    Bounds e({0, 0, 0}, {2, 2, 2});
    e.Expand(1);
    EXPECT_EQ(e.size(), Vector3(3, 3, 3)); // the size grows by the amount
}

TEST(Bounds, ClosestPointClampsOutsidePointsOntoTheBox) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -9}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint({0.2f, 0.3f, 0.4f}), Vector3(0.2f, 0.3f, 0.4f));
    // The nearest point is (1, 0, 0), 2 away, and the result is that distance squared.
    EXPECT_FLOAT_EQ(b.SqrDistance({3, 0, 0}), 4);
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    Bounds b({0, 0, 10}, {2, 2, 2});
    struct Row {
        const char* name;
        Ray ray;
        bool hits;
        float distance;
    };
    // Distances are in world units whatever the direction's length: the box starts at z = 9, so
    // direction (0, 0, 5) still gives 9, not 1.8. The third ray runs within the plane z = 9, and
    // that face counts as a hit. A start inside reports 0, not the distance to the exit.
    const Row rows[] = {
        {"head on", Ray({0, 0, 0}, {0, 0, 1}), true, 9},
        {"unnormalised direction", Ray({0, 0, 0}, {0, 0, 5}), true, 9},
        {"diagonal into a face", Ray({-3, 0, 9}, {1, 0, 0}), true, 2},
        {"pointing away", Ray({0, 0, 0}, {0, 0, -1}), false, 0},
        {"parallel beside", Ray({2, 0, 0}, {0, 0, 1}), false, 0},
        {"from inside", Ray({0, 0, 10}, {1, 0, 0}), true, 0},
    };
    for (const Row& row : rows) {
        // No row expects -1, so a hit that leaves the distance unwritten fails.
        float distance = -1;
        EXPECT_EQ(b.IntersectRay(row.ray, distance), row.hits) << row.name;
        if (row.hits) {
            EXPECT_NEAR(distance, row.distance, 1e-5f) << row.name;
        }
    }
}
