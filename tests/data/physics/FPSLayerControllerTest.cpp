/*
 * Tests the translation of damage target masks into physics layers and object tags, and the rule
 * that decides whether auto fire may shoot at an object. Target bits and layer numbers are
 * separate numberings, so the table spells out both. The auto fire check combines the two ideas:
 * the object's layer must be outside the given mask and its tag must be in the target list.
 */
#include "data/physics/FPSLayerController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

namespace {

using Tags = std::vector<std::string>;

TEST(FPSLayerControllerTest, DamageTargetMasksMapToLayersAndTags) {
    struct Row {
        const char* name;
        int32_t mask;
        int32_t layers;
        Tags tags, ignored;
    };
    // Target bits are 1 for T, 2 for VB, 4 for the player and 8 for zombies. Bits 2 and 4 together
    // give layers 10 and 8. Zombies asked for alone give layer 19, but -1 leaves that layer out
    // while still listing their tag.
    const std::vector<Row> rows = {
        {"no target", 0, 0, {}, {"Enemy", "CompanionAI", "Player", "Zombie"}},
        {"every target leaves zombies' layer out",
         -1,
         (1 << 8) | (1 << 9) | (1 << 10),
         {"Enemy", "CompanionAI", "Player", "Zombie"},
         {}},
        {"T", 1, 1 << 9, {"Enemy"}, {"CompanionAI", "Player", "Zombie"}},
        {"VB and the player", 2 | 4, (1 << 10) | (1 << 8), {"CompanionAI", "Player"}, {"Enemy", "Zombie"}},
        {"zombies", 8, 1 << 19, {"Zombie"}, {"Enemy", "CompanionAI", "Player"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FPSLayerController::GetAIDamgeLayer(row.mask, false), row.layers) << row.name;
        // The second argument adds layer 0 and changes nothing else.
        EXPECT_EQ(FPSLayerController::GetAIDamgeLayer(row.mask, true), row.layers | 1) << row.name;
        // Hit and ignored tags split the same four tags between them. The vectors are compared in
        // order, so the order of the tags matters too.
        EXPECT_EQ(FPSLayerController::GetDamageTags(row.mask), row.tags) << row.name;
        EXPECT_EQ(FPSLayerController::GetDamageIgnoreTags(row.mask), row.ignored) << row.name;
    }
    EXPECT_EQ(FPSLayerController::GetPlayerDamageLayer(false), 1 << 15);
    EXPECT_EQ(FPSLayerController::GetPlayerDamageLayer(true), (1 << 15) | 1);
}

TEST(FPSLayerControllerTest, EachSideHasItsFriendTagAndAnUnknownSideNone) {
    EXPECT_EQ(FPSLayerController::GetFirendTag(FactionType::T), "Enemy");
    EXPECT_EQ(FPSLayerController::GetFirendTag(FactionType::VB), "CompanionAI");
    EXPECT_EQ(FPSLayerController::GetFirendTag(FactionType::Zombie), "Zombie");
    EXPECT_EQ(FPSLayerController::GetFirendTag(FactionType::Neutral), "Player");
    EXPECT_EQ(FPSLayerController::GetFirendTag(static_cast<FactionType>(9)), "");
}

TEST(FPSLayerControllerTest, AnAutoFireTargetIsOffTheMaskedLayersWithATargetTag) {
    // Objects live in the shared runtime, so it is emptied before and after to keep the soldier
    // out of other tests.
    engine::Runtime::Reset();
    auto soldier = engine::GameObject::Create("Soldier");
    soldier->SetLayer(15);
    soldier->SetTag("Enemy");
    const Tags hit = {"Enemy", "Zombie"};
    EXPECT_TRUE(FPSLayerController::CanAutoFireTarget(*soldier, FPSLayerController::GetObstacleLayer(), hit));
    // Here the mask names the layers to refuse: the same soldier with the same tag fails once its
    // own layer 15 is in it.
    EXPECT_FALSE(FPSLayerController::CanAutoFireTarget(*soldier, 1 << 15, hit)) << "masked layer";
    soldier->SetTag("CompanionAI");
    EXPECT_FALSE(FPSLayerController::CanAutoFireTarget(*soldier, FPSLayerController::GetObstacleLayer(), hit))
        << "a friend";
    // 31 is the highest layer a 32-bit mask can hold. Layer 40 has no bit, so the answer must be
    // false even with all bits set.
    EXPECT_TRUE(FPSLayerController::InLayerMask(31, -1));
    EXPECT_FALSE(FPSLayerController::InLayerMask(40, -1));
    engine::Runtime::Reset();
}

} // namespace
