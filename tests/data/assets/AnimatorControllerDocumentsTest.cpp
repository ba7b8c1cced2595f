/*
 * Loads animator controllers by resource path from the content folder, checking that repeated
 * loads share one document and that only a missing file is logged.
 */
#include "data/assets/AnimatorControllerDocuments.h"

#include <gtest/gtest.h>

#include "platform/engine/system/Log.h"

namespace game {
namespace {

TEST(AnimatorControllerDocumentsTest, AShippedControllerLoadsOnceAndAMissingOneIsNamedInTheLog) {
    // The root is set first, since the paths below are relative to it.
    AnimatorControllerDocuments::SetContentRoot(FPS_SOURCE_DIR "/content");
    engine::LogCapture log;
    auto dagger = AnimatorControllerDocuments::Load("Animators/Weapons/Dagger");
    ASSERT_TRUE(dagger);
    EXPECT_EQ(dagger, AnimatorControllerDocuments::Load("Animators/Weapons/Dagger")) << "shared";
    EXPECT_GE(dagger->FindParameter(engine::AnimatorStringToHash("MeleeAttack")), 0);
    EXPECT_FALSE(AnimatorControllerDocuments::Load(""));
    // Checked before the missing path is tried, because that load adds the very text searched for
    // here.
    EXPECT_FALSE(log.Contains("animator controller"));
    EXPECT_FALSE(AnimatorControllerDocuments::Load("Animators/Weapons/Nothing"));
    EXPECT_TRUE(log.Contains("animator controller \"Animators/Weapons/Nothing\""));
}

} // namespace
} // namespace game
