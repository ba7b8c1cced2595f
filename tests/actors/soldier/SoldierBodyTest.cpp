// The soldiers' body documents (templates/AI/Models): what a copy taken from the catalogue is
// made of, for every gun-carrying model.
#include "actors/soldier/AIShooter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "actors/AIC4Manager.h"
#include "actors/CharacterHealthBar.h"
#include "actors/Ragdoll.h"
#include "core/framework/pool/PoolManager.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "flow/boot/GameComponents.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "platform/kit/headtrack/HeadTrack.h"
#include "tests/platform/kit/KitFixture.h"

namespace game {
namespace {

// The tests that cover every model loop over this list, so a model added here is checked by them
// without further change; the single-model tests take the first entry.
constexpr const char* Models[] = {"AI/Models/Terrorist", "AI/Models/SAS_T", "AI/Models/SAS_VB",
                                  "AI/Models/GSG9_T", "AI/Models/GSG9_VB"};

// Works on bodies built straight from their templates, with no battle running. SetUp prepares what
// loading needs and Copy hands out fresh bodies; the tests then run a few frames through the
// driver, because parts of a body, such as the ragdoll's limbs, are ready only once it is awake.
class SoldierBodyTest : public kit_test::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        GameComponents::Register();
        AnimatorControllerDocuments::SetContentRoot(FPS_SOURCE_DIR "/content");
        engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" /
                                                 "templates");
    }
    // Null when the path cannot be loaded, which is why callers assert the result before using it.
    static engine::Ref<engine::GameObject> Copy(const char* model) {
        engine::Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(model);
        return original ? engine::Object::Instantiate(original) : nullptr;
    }
};

TEST_F(SoldierBodyTest, EveryLimbIsALayer15HitBoxWithItsReactionAndMultiplierUnderTheRagdollsHips) {
    struct Limb {
        const char* path;
        int32_t reaction;
        bool overrides;
        float multiplier;
    };
    // The head stands out with reaction 3 and a multiplier of 4; the legs, at 0.75, are the limbs
    // that do not override the reaction. The table must list every ragdoll part, because its
    // length, 7, is also the number of parts expected below.
    const Limb limbs[] = {
        {"Hips", 1, true, 1.0f},
        {"Hips/Chest", 1, true, 1.0f},
        {"Hips/Chest/Head", 3, true, 4.0f},
        {"Hips/Chest/LeftArm", 1, true, 1.0f},
        {"Hips/Chest/RightArm", 1, true, 1.0f},
        {"Hips/LeftLeg", 0, false, 0.75f},
        {"Hips/RightLeg", 0, false, 0.75f},
    };
    for (const char* model : Models) {
        SCOPED_TRACE(model);
        engine::Ref<engine::GameObject> body = Copy(model);
        ASSERT_TRUE(body);
        driver.RunFrames(1); // awake: the ragdoll has taken its limbs
        engine::Ref<Ragdoll> ragdoll = body->GetComponent<Ragdoll>();
        ASSERT_TRUE(ragdoll);
        // A copy has to refer to its own limbs. Were the field still pointing into the original,
        // its hips would have the same name but be another object, and this comparison would fail.
        EXPECT_EQ(ragdoll->characterHips, body->transformRef().Find("Hips")) << "the copy's own hips";
        EXPECT_EQ(ragdoll->bodyParts().size(), std::size(limbs));
        for (const Limb& limb : limbs) {
            SCOPED_TRACE(limb.path);
            engine::Ref<engine::Transform> part = body->transformRef().Find(limb.path);
            ASSERT_TRUE(part);
            EXPECT_EQ(part->gameObject()->layer(), 15);
            auto receiver = part->gameObject()->GetComponent<kit::BodyPartDamageReceiver>();
            ASSERT_TRUE(receiver);
            EXPECT_EQ(receiver->reactionID, limb.reaction);
            EXPECT_EQ(receiver->overrideReactionID, limb.overrides);
            EXPECT_FLOAT_EQ(receiver->damageMultiplier, limb.multiplier);
            // A living body's hit boxes are triggers on kinematic bodies: they detect contact
            // without pushing anything, and physics forces do not move them. The limp ragdolls in
            // the last test must not be kinematic.
            EXPECT_TRUE(part->gameObject()->GetComponent<engine::BoxCollider>()->isTrigger()) << "alive";
            EXPECT_TRUE(part->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic());
        }
    }
}

TEST_F(SoldierBodyTest, TheRootMovesAndTakesBotBulletsAndTheSoldierHoldsTheCopysHandlesShadowAndBar) {
    for (const char* model : Models) {
        SCOPED_TRACE(model);
        engine::Ref<engine::GameObject> body = Copy(model);
        ASSERT_TRUE(body);
        driver.RunFrames(1);
        // The root sits on layer 9, apart from the limbs' 15, so a layer mask can pick out the
        // mover or the hit boxes.
        EXPECT_EQ(body->layer(), 9);
        auto mover = body->GetComponent<engine::CharacterController>();
        ASSERT_TRUE(mover);
        EXPECT_FLOAT_EQ(mover->radius(), 0.35f);
        EXPECT_FLOAT_EQ(mover->height(), 1.8f);
        auto rootReceiver = body->GetComponent<kit::BodyPartDamageReceiver>();
        ASSERT_TRUE(rootReceiver);
        EXPECT_FALSE(rootReceiver->overrideReactionID);

        engine::Ref<AIShooter> soldier = body->GetComponent<AIShooter>();
        ASSERT_TRUE(soldier);
        // The handles are looked up under this copy and compared as objects, so a reference left
        // on the template or on another copy fails.
        const engine::Transform& root = body->transformRef();
        EXPECT_EQ(soldier->weaponHandle, root.Find("Hips/Chest/WeaponHandle"));
        EXPECT_EQ(soldier->meleeWeaponHandle, root.Find("Hips/Chest/MeleeWeaponHandle"));
        EXPECT_EQ(soldier->shadowRender, root.Find("Shadow")->gameObject());
        EXPECT_FLOAT_EQ(soldier->walkSpeed, 1.8f);
        EXPECT_FLOAT_EQ(soldier->runSpeed, 5.2f);
        EXPECT_FLOAT_EQ(soldier->minTargetDistance, 5.0f);
        EXPECT_EQ(soldier->sight.findTargetUpdateQuality, 2);
        // Compared with a default search rather than a number, so the check keeps holding if that
        // default changes.
        EXPECT_FLOAT_EQ(soldier->sight.detectDistance, kit::TargetSearch().detectDistance)
            << "left as authored";

        engine::Ref<AIC4Manager> bomb = body->GetComponent<AIC4Manager>();
        ASSERT_TRUE(bomb);
        EXPECT_EQ(bomb->backC4Root, root.Find("Hips/Chest/BackC4"));
        EXPECT_EQ(bomb->handC4Root, root.Find("Hips/Chest/HandC4"));

        ASSERT_TRUE(soldier->healBarUI) << "the bar of UI/HealthBar under the root";
        EXPECT_EQ(soldier->healBarUI->transform()->parent(), body->transform());
        // At 2.1 the bar sits 0.3 higher than the mover's height of 1.8.
        EXPECT_EQ(soldier->healBarUI->transform()->localPosition(), engine::Vector3(0, 2.1f, 0));
    }
}

TEST_F(SoldierBodyTest, ADestroyedBodyIsFreed) {
    std::weak_ptr<engine::Object> watched;
    {
        // The inner block ends this reference before the check; otherwise the test itself could be
        // what holds the body. The watcher outside is weak for the same reason.
        engine::Ref<engine::GameObject> body = Copy(Models[0]);
        ASSERT_TRUE(body);
        driver.RunFrames(1);
        watched = body->GetComponent<AIShooter>().shared();
        engine::Object::Destroy(body);
    }
    // Destroy is given a frame to take effect before the soldier must be gone.
    driver.RunFrames(1);
    EXPECT_TRUE(watched.expired());
}

// Every name the bodies' animator calls use: the controller's parameters and, for the motor's
// cross-fades and the bomb model's play, its states.
TEST_F(SoldierBodyTest, TheBodiesControllerDeclaresEveryParameterAndStateTheBodiesName) {
    auto controller = AnimatorControllerDocuments::Load("Animators/AI/Soldier");
    ASSERT_TRUE(controller);
    // IsDead and isDead are two separate entries: names are looked up by the hash of their
    // spelling, so one does not stand in for the other.
    const char* parameters[] = {"IsAiming",
                                "IsCrouching",
                                "IsDead",
                                "IsGrounded",
                                "IsStrafing",
                                "IsBlocking",
                                "isDead",
                                "StrongAttack",
                                "WeakAttack",
                                "CanAim",
                                "GroundDistance",
                                "InputHorizontal",
                                "InputMagnitude",
                                "InputVertical",
                                "TurnOnSpotDirection",
                                "VerticalVelocity",
                                "ResetState",
                                "TriggerRecoil",
                                "FlipEquip",
                                "Jump",
                                "Ladder_SlideDown",
                                "QuickExitLadder",
                                "TriggerReaction",
                                "PowerCharger",
                                "FlipAnimation",
                                "Reload",
                                "Spring",
                                "UnSpring",
                                "RandomAttack",
                                "Dead",
                                "Fire",
                                "Attack",
                                "Shoot",
                                "Shot",
                                "Run",
                                "MoveSet_ID",
                                "Shot_ID",
                                "UpperBody_ID",
                                "AttackID",
                                "DefenseID",
                                "MeleeID",
                                "RecoilID",
                                "AnimSetID",
                                "ReloadID",
                                "PulseSpeed",
                                "BigHit",
                                "ResetBigHit",
                                "C4End",
                                "ReactionID"};
    for (const char* name : parameters) {
        // The lookup yields an index, so 0 is a valid find and a negative value means the name is
        // not declared. The name is streamed out because the hash would not tell a reader which
        // one is absent.
        EXPECT_GE(controller->FindParameter(engine::Animator::StringToHash(name)), 0) << name;
    }
    for (const char* state : {"JumpMove", "Roll", "Operation Ready"}) {
        EXPECT_GE(controller->layers().at(0).FindState(engine::Animator::StringToHash(state)), 0) << state;
    }
}

// What the soldier sets off on its animator, the state it reaches and that it comes back.
TEST_F(SoldierBodyTest, TheSoldiersTriggersReachTheirStatesAndReturnToLocomotion) {
    // act sets the animator off and reached names the state it must enter.
    struct Row {
        const char* name;
        std::function<void(AIShooter&)> act;
        const char* reached;
    };
    const auto animator = [](AIShooter& soldier) { return soldier.GetComponent<engine::Animator>(); };
    // The strikes name CombatAIControllerBase explicitly, which calls that class's Attack itself
    // and not an override in a derived class.
    const Row rows[] = {
        {"a jump",
         [](AIShooter& soldier) {
             soldier.JumpTo(soldier.transform()->position() + engine::Vector3(0, 0, 2));
         },
         "JumpMove"},
        {"a roll",
         [](AIShooter& soldier) {
             soldier.RollTo({1, 0, 0});
         },
         "Roll"},
        {"planting",
         [](AIShooter& soldier) {
             // Init comes first, then the start of the operation. This row does not end by itself:
             // the loop calls OperatingC4End for it.
             soldier.GetComponent<AIC4Manager>()->Init(true);
             soldier.GetComponent<AIC4Manager>()->OperatingC4Start();
         },
         "Operation Ready"},
        {"a strong strike",
         [](AIShooter& soldier) { soldier.kit::CombatAIControllerBase::Attack(true, 0, true); },
         "Strong Attack"},
        {"a weak strike",
         [](AIShooter& soldier) { soldier.kit::CombatAIControllerBase::Attack(false, 0, true); },
         "Weak Attack"},
        {"a head reaction",
         [animator](AIShooter& soldier) {
             // 3 is the reaction number the head's hit box carries in the limb table. ID and
             // trigger are both set before the next frame, so the animator sees them together.
             animator(soldier)->SetInteger("ReactionID", 3);
             animator(soldier)->SetTrigger("TriggerReaction");
         },
         "Hit Reaction Head"},
        {"a big hit", [animator](AIShooter& soldier) { animator(soldier)->SetTrigger("ResetBigHit"); },
         "Big Hit"},
    };
    Floor();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new body for each row, so no trigger or state is carried over from the row before.
        engine::Ref<engine::GameObject> body = Copy(Models[0]);
        ASSERT_TRUE(body);
        driver.RunFrames(2);
        engine::Ref<AIShooter> soldier = body->GetComponent<AIShooter>();
        ASSERT_TRUE(animator(*soldier));
        row.act(*soldier);
        driver.RunFrames(10); // past the cross-fade (at most 0.1 s), inside the state
        EXPECT_TRUE(animator(*soldier)->GetCurrentAnimatorStateInfo(0).IsName(row.reached));
        // Matched by the row's text, so renaming that row needs the same change here, or the
        // operation is not ended. Wrapping the name in a string_view compares characters, not
        // pointers.
        if (std::string_view(row.name) == "planting") {
            soldier->GetComponent<AIC4Manager>()->OperatingC4End();
        }
        // Long enough for the slowest of these states to end and fade back; a longer state in the
        // controller needs a longer run here.
        driver.RunSeconds(1.5);
        EXPECT_TRUE(animator(*soldier)->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
        engine::Object::Destroy(body);
        driver.RunFrames(1);
    }
}

// Two copies of each body, the second from the pool: each tracker holds its own copy's head, and
// a look target turns that head only.
TEST_F(SoldierBodyTest, APooledCopyTurnsItsOwnHeadToWhatItLooksAt) {
    Floor();
    for (const char* model : Models) {
        SCOPED_TRACE(model);
        // Left alone throughout, as the witness that turning the pooled copy's head does not turn
        // another's.
        engine::Ref<engine::GameObject> still = Copy(model);
        engine::Ref<engine::GameObject> pooled =
            PoolManager::SpawnObject(engine::Resources::Load<engine::GameObject>(model));
        ASSERT_TRUE(still && pooled);
        driver.RunFrames(1);
        engine::Ref<kit::HeadTrack> tracker = pooled->GetComponent<kit::HeadTrack>();
        ASSERT_TRUE(tracker);
        EXPECT_EQ(pooled->GetComponent<AIShooter>()->headTrack(), tracker) << "the controller's tracker";
        const engine::Ref<engine::Transform> head = pooled->transformRef().Find("Hips/Chest/Head");
        EXPECT_EQ(tracker->head, head);
        const engine::Ref<engine::Transform> otherHead = still->transformRef().Find("Hips/Chest/Head");
        EXPECT_EQ(still->GetComponent<kit::HeadTrack>()->head, otherHead);
        // Taken before the look target is set, so the later comparison shows whether this head
        // moved.
        const engine::Quaternion otherPose = otherHead->rotation();

        // Offset from the head itself, so height plays no part: 3 right and 3 forward gives
        // atan(3/3) = 45 degrees, the direction (1, 0, 1) checked below.
        tracker->SetLookTarget(head->position() + engine::Vector3(3, 0, 3)); // 45 degrees right
        driver.RunFrames(30);
        EXPECT_NEAR(engine::Vector3::Angle(head->forward(), engine::Vector3(1, 0, 1)), 0.0f, 0.5f);
        EXPECT_EQ(otherHead->rotation(), otherPose);
        engine::Object::Destroy(still);
        // The pooled copy goes back to the pool it came from, while the plain copy is destroyed.
        PoolManager::ReleaseObject(pooled);
        driver.RunFrames(1);
    }
}

// The player's ragdolls (each character's, the zombie claws'): limp as soon as they are made.
TEST_F(SoldierBodyTest, ARagdollDocumentGoesLimpAsSoonAsItIsCreatedAndCountsForNoSide) {
    for (const char* name :
         {"Characters/Ragdoll/SWAT_T", "Characters/Ragdoll/SWAT_VB", "Characters/Ragdoll/SAS_T",
          "Characters/Ragdoll/SAS_VB", "Characters/Ragdoll/GSG_9_T", "Characters/Ragdoll/GSG_9_VB",
          "Zombies/Ragdoll/Zombie1", "Zombies/Ragdoll/Zombie2", "Zombies/Ragdoll/Zombie3"}) {
        SCOPED_TRACE(name);
        engine::Ref<engine::GameObject> body = Copy(name);
        ASSERT_TRUE(body);
        // One frame is all they get, and nothing here tells them to go limp: the document alone
        // must bring it about.
        driver.RunFrames(1);
        engine::Ref<Ragdoll> ragdoll = body->GetComponent<Ragdoll>();
        ASSERT_TRUE(ragdoll);
        EXPECT_TRUE(ragdoll->ragdolled());
        // Asserted first, since the loop below would pass without checking anything if the ragdoll
        // had no parts.
        ASSERT_EQ(ragdoll->bodyParts().size(), 7u);
        for (const Ragdoll::BodyPart& part : ragdoll->bodyParts()) {
            EXPECT_FALSE(part.rigidbody->isKinematic()) << part.transform->gameObject()->name();
            EXPECT_EQ(part.transform->gameObject()->tag(), "DeadAI");
        }
    }
}

} // namespace
} // namespace game
