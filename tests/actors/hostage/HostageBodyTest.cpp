// The hostage's body document (templates/AI/Models/Hostage): what a copy taken from the catalogue
// is made of, and that a destroyed one that followed the player is freed.
#include "actors/hostage/AIHostage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "actors/CharacterHealthBar.h"
#include "actors/Ragdoll.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "flow/boot/GameComponents.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/kit/combat/CombatAIControllerBase.h"
#include "platform/kit/companion/FollowTargetComponent.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "tests/platform/kit/KitFixture.h"

namespace game {
namespace {

// Works on the real content folder rather than on a body built in code, so an edit to the
// hostage's document can fail these tests.
class HostageBodyTest : public kit_test::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // Component types, controller documents and the template folder are all registered before
        // a test loads the body by its catalogue path.
        GameComponents::Register();
        AnimatorControllerDocuments::SetContentRoot(FPS_SOURCE_DIR "/content");
        engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" /
                                                 "templates");
    }
    static engine::Ref<engine::GameObject> Copy() {
        engine::Ref<engine::GameObject> original =
            engine::Resources::Load<engine::GameObject>("AI/Models/Hostage");
        // Tests get an instance and leave the loaded original alone. A failed load gives null,
        // which the callers assert on.
        return original ? engine::Object::Instantiate(original) : nullptr;
    }
};

TEST_F(HostageBodyTest, ACopyHoldsItsOwnMarkerShadowHitBoxesCompanionAndPoses) {
    engine::Ref<engine::GameObject> body = Copy();
    ASSERT_TRUE(body);
    // One frame lets the new copy's components start before they are read.
    driver.RunFrames(1);
    engine::Ref<AIHostage> hostage = body->GetComponent<AIHostage>();
    ASSERT_TRUE(hostage);
    const engine::Transform& root = body->transformRef();
    EXPECT_EQ(body->layer(), 10) << "enemy bullets find it with the player's side";
    // Compared with the child found under this copy's own root: a reference still pointing into
    // the original would fail here.
    EXPECT_EQ(hostage->effectRender, root.Find("Marker")->gameObject());
    EXPECT_EQ(hostage->shadowRender, root.Find("Shadow")->gameObject());
    EXPECT_EQ(hostage->movesetID, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FLOAT_EQ(hostage->healthScale, 0.5f);
    EXPECT_EQ(hostage->fsmGraph, "Hostage");
    ASSERT_TRUE(hostage->healBarUI);
    ASSERT_TRUE(body->GetComponent<engine::Animator>());

    engine::Ref<kit::FollowTargetComponent> companion = body->GetComponent<kit::FollowTargetComponent>();
    ASSERT_TRUE(companion);
    EXPECT_FLOAT_EQ(companion->maxFriendDistance, 4.0f);
    EXPECT_FLOAT_EQ(companion->minFriendDistance, 1.5f);

    engine::Ref<Ragdoll> ragdoll = body->GetComponent<Ragdoll>();
    ASSERT_TRUE(ragdoll);
    EXPECT_EQ(ragdoll->characterHips, root.Find("Hips"));
    struct Part {
        const char* path;
        int32_t reaction;
        float multiplier;
    };
    // Each row holds a hit box's path, its reaction and its damage factor. The head counts 4.0
    // against 1.0 for the hips and 0.75 for the legs.
    for (const Part& part :
         {Part{"Hips", 1, 1.0f}, Part{"Hips/Head", 3, 4.0f}, Part{"Hips/Legs", 0, 0.75f}}) {
        SCOPED_TRACE(part.path);
        engine::Ref<engine::Transform> box = root.Find(part.path);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->gameObject()->layer(), 15);
        auto receiver = box->gameObject()->GetComponent<kit::BodyPartDamageReceiver>();
        ASSERT_TRUE(receiver);
        EXPECT_EQ(receiver->reactionID, part.reaction);
        EXPECT_FLOAT_EQ(receiver->damageMultiplier, part.multiplier);
    }
}

TEST_F(HostageBodyTest, ADestroyedHostageThatFollowedThePlayerIsFreed) {
    Floor();
    BuildNavMesh();
    // The player stands 3 m from the origin, inside the 4 m at which the companion takes someone
    // to follow.
    auto player = Body<kit::CombatAIControllerBase>("player", {3, 0, 0}, 8, "Player");
    player->ResetHealth();
    // Counted before the hostage exists, so the last check can demand exactly the same number
    // again.
    const int32_t listeners = player->onDead.listenerCount();
    std::weak_ptr<engine::Object> freed;
    std::weak_ptr<engine::Object> companion;
    {
        engine::Ref<engine::GameObject> body = Copy();
        ASSERT_TRUE(body);
        driver.RunFrames(1);
        engine::Ref<AIHostage> hostage = body->GetComponent<AIHostage>();
        hostage->BeginLife();
        hostage->SetChaseAction(true);
        driver.RunSeconds(1.0);
        // Without a follow target the companion would have no link to the player, and the checks
        // below would prove nothing.
        ASSERT_TRUE(hostage->HasFollowTarget());
        // The player is now both followed and targeted, so two kinds of link have to be let go.
        hostage->SetCurrentTarget(player);
        freed = hostage.shared();
        companion = body->GetComponent<kit::FollowTargetComponent>().shared();
        engine::Object::Destroy(body);
    }
    // Destroy does its work at the end of a frame, so one has to run before the pointers are
    // checked.
    driver.RunFrames(1);
    EXPECT_TRUE(freed.expired());
    EXPECT_TRUE(companion.expired());
    EXPECT_EQ(player->onDead.listenerCount(), listeners) << "the companion stopped listening to the player";
}

} // namespace
} // namespace game
