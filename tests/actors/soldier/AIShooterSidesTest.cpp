// Which layers and tags a soldier looks for and hits follow its side and the mode: in a team
// fight each side's soldiers see and hit the other side and the player only when he is on it.
#include "actors/soldier/AIShooter.h"

#include <gtest/gtest.h>

#include "data/physics/FPSLayerController.h"
#include "platform/kit/combat/ShooterManager.h"
#include "tests/battle/modes/ArenaFixture.h"

namespace game::testing_battle {
namespace {

using Layers = FPSLayerController;

class AIShooterSidesTest : public ArenaTest {};

TEST_F(AIShooterSidesTest, InATeamFightEachSideSeesAndHitsTheOtherSideAndThePlayerOnlyAsAnOpponent) {
    StartArena(LevelType::PVPTeam, FactionType::VB);
    // Both sides need a living soldier before the table runs, since the loop takes the front one
    // of each.
    ASSERT_TRUE(UntilLiving(FactionType::T, 1));
    ASSERT_TRUE(UntilLiving(FactionType::VB, 1));
    struct Row {
        FactionType side;
        int32_t ownLayer, otherLayer;
        std::string_view ownTag, otherTag;
        bool seesThePlayer;
    };
    // The player is on VB here, so only the T row expects him to be seen. In that row the
    // soldier's own layer is EnemyMask and its opponents' is CompanionAIMask; both of its masks
    // must hold the latter and the player's layer, but not its own.
    const Row rows[] = {
        {FactionType::T, Layers::EnemyMask, Layers::CompanionAIMask, Layers::Enemy, Layers::CompanionAI,
         true},
        {FactionType::VB, Layers::CompanionAIMask, Layers::EnemyMask, Layers::CompanionAI, Layers::Enemy,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.side));
        const engine::Ref<engine::GameObject>& body = Living(row.side).front();
        const AIShooter& soldier = Soldier(body);
        EXPECT_EQ(body->layer(), row.ownLayer);
        EXPECT_EQ(body->tag(), row.ownTag);
        const int32_t seen = soldier.sight.detectionLayers;
        const int32_t hit = soldier.shooterManager()->damageLayers;
        // What it sees and what it hits must agree on soldiers and the player; the two masks are
        // told apart on the default layer, after this loop.
        for (const int32_t mask : {seen, hit}) {
            EXPECT_TRUE(Layers::InLayerMask(row.otherLayer, mask));
            EXPECT_FALSE(Layers::InLayerMask(row.ownLayer, mask));
            EXPECT_EQ(Layers::InLayerMask(Layers::PlayerMask, mask), row.seesThePlayer);
        }
        EXPECT_TRUE(Layers::InLayerMask(Layers::DefaultMask, hit)) << "bullets stop at the level";
        EXPECT_FALSE(Layers::InLayerMask(Layers::DefaultMask, seen));
        // Sight carries a tag list beside its layer mask, and both must name the same opponents.
        EXPECT_TRUE(soldier.sight.tagsToDetect.Contains(row.otherTag));
        EXPECT_FALSE(soldier.sight.tagsToDetect.Contains(row.ownTag));
        EXPECT_EQ(soldier.sight.tagsToDetect.Contains(Layers::Player), row.seesThePlayer);
    }
}

} // namespace
} // namespace game::testing_battle
