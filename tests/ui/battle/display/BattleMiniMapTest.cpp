/*
 * Checks where the radar puts a point and how its markers follow the lists of living bodies. The
 * tests place bodies directly into the shared AI control lists, run enough frames for a refresh
 * and then read the marker lists of the map. Markers are reused through spare lists kept by kind,
 * so the tests also switch modes on the pooled display to see that a marker of one kind does not
 * turn up as another. The AI control outlives a test, so its lists are cleared afterwards.
 */
#include "ui/battle/display/BattleMiniMap.h"

#include "tests/ui/battle/display/DisplayFixture.h"

namespace game::testing_fixture {
namespace {

class MiniMapTest : public DisplayTest {
protected:
    void TearDown() override {
        FPSAIControl& bodies = *FPSAIControl::Instance();
        // These lists belong to a singleton, so bodies left in them would show up as markers in
        // the next test.
        for (auto* list : {&bodies.activePersonTObjs, &bodies.activePersonVBObjs, &bodies.activeZombieObjs,
                           &bodies.totalActivePersonObjs}) {
            list->clear();
        }
        DisplayTest::TearDown();
    }
    BattleMiniMap& map() { return *display->miniMap; }
    // The bodies stand in a row one unit apart along z, all at the same distance east. With the
    // player at the origin, the default of 12 puts the first one at x = 40 on the map.
    static std::vector<engine::Ref<engine::GameObject>> Bodies(int32_t count, float east = 12.0f) {
        std::vector<engine::Ref<engine::GameObject>> made;
        for (int32_t i = 0; i < count; ++i) {
            made.push_back(engine::GameObject::Create("body"));
            made.back()->transform()->SetPosition({east, 0.0f, static_cast<float>(i)});
        }
        return made;
    }
    // The map redraws every second frame, so two frames contain one redraw whichever frame the
    // cadence is on.
    void Refresh() { driver.RunFrames(2); }
};

TEST(MiniMapPosition, NearPointsScaleAndFarPointsSitOnTheRimInTheirDirection) {
    struct Row {
        engine::Vector3 point;
        engine::Vector2 expected;
    };
    // The map scale is 40 / 12, or 10/3 per world unit, so its rim of 100 is reached at 30 units.
    // The height of 5 in the first row has no effect. A point 45 south would land at 150 and is
    // held at 100. The last point is 50 away, so its direction (0.6, 0.8) times 100 gives (60,
    // 80).
    const Row rows[] = {{{12.0f, 5.0f, 0.0f}, {40.0f, 0.0f}},
                        {{0.0f, 0.0f, -45.0f}, {0.0f, -100.0f}},
                        {{30.0f, 0.0f, 40.0f}, {60.0f, 80.0f}}};
    for (const Row& row : rows) {
        const engine::Vector2 at = BattleMiniMap::MapPosition(row.point, {0.0f, 0.0f, 0.0f});
        EXPECT_NEAR(at.x, row.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, row.expected.y, 1e-3f);
    }
}

TEST_F(MiniMapTest, MarkersFollowTheLivingOpponentsFromSpareListsEverySecondFrame) {
    FPSAIControl& bodies = *FPSAIControl::Instance();
    const int32_t warm = map().madeMarkers(BattleMiniMap::Kind::T);
    bodies.activePersonTObjs = Bodies(10);
    Refresh();
    EXPECT_EQ(map().tMarkers().size(), 10u);
    // A total of exactly 10 shows that the markers made in advance were used before new ones were
    // created.
    EXPECT_EQ(map().madeMarkers(BattleMiniMap::Kind::T), 10) << warm << " made in advance, the rest made now";
    EXPECT_NEAR(map().tMarkers()[0]->anchoredPosition().x, 40.0f, 1e-3f);
    bodies.activePersonTObjs.resize(4);
    driver.RunFrames(1);
    driver.RunFrames(1);
    EXPECT_EQ(map().tMarkers().size(), 4u);
    // Going from 10 bodies to 4 frees 6 markers, which must be kept for reuse.
    EXPECT_EQ(map().spareMarkers(BattleMiniMap::Kind::T).size(), 6u);
    // Cadence: one refresh in two frames.
    bodies.activePersonTObjs = Bodies(5);
    // Holds the first frame at which the fifth marker appeared, or 0 if neither of the two frames
    // refreshed the map.
    int32_t refreshedAfter = 0;
    for (int32_t frame = 1; frame <= 2 && refreshedAfter == 0; ++frame) {
        driver.RunFrames(1);
        refreshedAfter = map().tMarkers().size() == 5u ? frame : 0;
    }
    EXPECT_GT(refreshedAfter, 0);
    EXPECT_TRUE(map().visibleMarkers().empty()) << "no camera: nothing seen on the screen";
}

TEST_F(MiniMapTest, AfterAZombieBattleATeamBattleDrawsOpponentsWithTheirOwnMarker) {
    FPSAIControl& bodies = *FPSAIControl::Instance();
    // SetUp has already opened a mission display, so it is put away before the same display is
    // opened in another mode.
    FPSUIControl::Instance()->HideBattleStateUI();
    Open(LevelType::PVPZombie);
    bodies.activeZombieObjs = Bodies(3);
    Refresh();
    ASSERT_EQ(map().vbMarkers().size(), 3u) << "zombies are kept in the VB list";
    for (const auto& marker : map().vbMarkers()) {
        // The list a marker is in and its kind are separate things: zombies sit in the VB list but
        // are drawn with the T marker. That is what makes the change of mode below worth testing.
        EXPECT_EQ(map().KindOf(marker), BattleMiniMap::Kind::T);
    }
    bodies.activeZombieObjs.clear();
    FPSUIControl::Instance()->HideBattleStateUI();
    // The same pooled display in a team battle on side T: the opponents are side VB.
    BattleData::Mode.playFaction = FactionType::T;
    Open(LevelType::PVPTeam);
    bodies.activePersonVBObjs = Bodies(3);
    Refresh();
    ASSERT_EQ(map().vbMarkers().size(), 3u);
    for (const auto& marker : map().vbMarkers()) {
        EXPECT_EQ(map().KindOf(marker), BattleMiniMap::Kind::VB) << "a team-mate's marker is never a T one";
    }
}

TEST_F(MiniMapTest, TheFreeForAllDrawsBothSidesOnTheRadarAndNothingOnTheScreen) {
    FPSAIControl& bodies = *FPSAIControl::Instance();
    FPSUIControl::Instance()->HideBattleStateUI();
    Open(LevelType::PVPPersonal);
    // The two sides get different counts, so lists that were swapped would be noticed.
    bodies.activePersonTObjs = Bodies(2);
    bodies.activePersonVBObjs = Bodies(3);
    Refresh();
    EXPECT_EQ(map().tMarkers().size(), 2u);
    EXPECT_EQ(map().vbMarkers().size(), 3u);
    EXPECT_TRUE(map().visibleMarkers().empty());
}

} // namespace
} // namespace game::testing_fixture
