// The body documents' ragdolls with their joints: the dead fall as one body, not loose limbs.
#include "actors/ConfigRagdoll.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "actors/Ragdoll.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "flow/boot/GameComponents.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Joint.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "tests/platform/kit/KitFixture.h"

namespace game {
namespace {

using engine::Ref;

class RagdollJointsTest : public kit_test::KitFixture {
protected:
    // Registration and the two content folders come before any test loads a body, because the
    // models are read from those documents.
    void SetUp() override {
        KitFixture::SetUp();
        GameComponents::Register();
        AnimatorControllerDocuments::SetContentRoot(FPS_SOURCE_DIR "/content");
        engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" /
                                                 "templates");
        auto floor = engine::GameObject::Create("Floor");
        // The box is 1 m high and centred at y = -0.5, so its top face lies at y = 0; the floor
        // check on fallen limbs counts from there.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    }
    // Gives null when the model cannot be loaded, so callers assert on the result first. The
    // loaded original is left alone and only its copy is dropped and destroyed.
    static Ref<engine::GameObject> Copy(const char* model) {
        Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(model);
        return original ? engine::Object::Instantiate(original) : nullptr;
    }
    // How far each limb's origin has moved from where its rest pose puts it on the limb it hangs
    // from (its parent; the hips hang from none).
    static float WidestGap(const Ragdoll& ragdoll, const std::map<std::string, engine::Vector3>& rest) {
        float widest = 0.0f;
        for (const Ragdoll::BodyPart& part : ragdoll.bodyParts()) {
            // Limbs are matched by object name, which must therefore be unique within one body.
            // The hips have no entry and are passed over, and with no match at all the result is
            // 0.
            const auto found = rest.find(part.transform->gameObject()->name());
            if (found != rest.end()) {
                // The rest position is carried through the parent's present pose, so tumbling as a
                // whole adds nothing: a limb lying on its side but still in its socket measures 0,
                // and one pulled 5 cm out of it measures 0.05.
                const engine::Vector3 expected = part.transform->parent()->TransformPoint(found->second);
                widest = std::max(widest, (part.transform->position() - expected).magnitude());
            }
        }
        return widest;
    }
};

TEST_F(RagdollJointsTest, ADeadSoldierFallsAsOneJointedBodyAndStaysConnectedOnTheFloor) {
    for (const char* model :
         {"AI/Models/Terrorist", "AI/Models/SAS_VB", "Characters/Ragdoll/SAS_T", "Zombies/Ragdoll/Zombie1"}) {
        SCOPED_TRACE(model);
        Ref<engine::GameObject> body = Copy(model);
        ASSERT_TRUE(body);
        driver.RunFrames(1);
        Ref<Ragdoll> ragdoll = body->GetComponent<Ragdoll>();
        ASSERT_TRUE(ragdoll);
        std::map<std::string, engine::Vector3> rest; // each limb's origin on the limb above it
        int joints = 0;
        // The rest pose has to be read before the ragdoll is activated, since the limbs' local
        // positions change as soon as they are simulated.
        for (const Ragdoll::BodyPart& part : ragdoll->bodyParts()) {
            if (part.transform != ragdoll->characterHips) {
                rest[part.transform->gameObject()->name()] = part.transform->localPosition();
            }
            if (auto joint = part.transform->gameObject()->GetComponent<engine::Joint>()) {
                ++joints;
                // Each joint must lead to the direct parent, the same transform that WidestGap
                // measures against.
                EXPECT_EQ(joint->connectedBody->transform(), part.transform->parent());
            }
        }
        // This count also backs up the gap check below, which would pass with 0 if there were no
        // limbs to compare.
        EXPECT_EQ(joints, 6) << "every limb but the hips hangs from another";
        ragdoll->ActivateRagdoll(); // the head is pushed hard
        // At 9.81 m/s² a fall of 2 m takes about 0.64 s, so most of the three seconds is spent
        // lying on the floor, where the joints still have to hold.
        driver.RunSeconds(3.0);
        EXPECT_LT(WidestGap(*ragdoll, rest), 0.08f) << "no limb came loose";
        for (const Ragdoll::BodyPart& part : ragdoll->bodyParts()) {
            const engine::Vector3 at = part.transform->position();
            // A limb's origin may dip up to 10 cm below the floor's top face; one that fell
            // through would be far lower after three seconds.
            EXPECT_GT(at.y, -0.1f) << part.transform->gameObject()->name() << " stays on the floor";
        }
        // The fallen body is cleared away before the next model is made, or the next one could
        // land on it.
        engine::Object::Destroy(body);
        driver.RunFrames(1);
    }
}

TEST_F(RagdollJointsTest, TheLimbGroupsTakeTheirMassesAndDamageFromTheLimbList) {
    Ref<engine::GameObject> body = Copy("AI/Models/Terrorist");
    ASSERT_TRUE(body);
    driver.RunFrames(1);
    Ref<ConfigRagdoll> config = body->GetComponent<ConfigRagdoll>();
    ASSERT_TRUE(config);
    const engine::Transform& root = body->transformRef();
    // The fields are compared with transforms looked up by path from the body's root. Some hold a
    // neighbouring part: middleSpine is the chest, and leftHips is the whole left leg.
    EXPECT_EQ(config->root, root.Find("Hips"));
    EXPECT_EQ(config->middleSpine, root.Find("Hips/Chest"));
    EXPECT_EQ(config->head, root.Find("Hips/Chest/Head"));
    EXPECT_EQ(config->leftHips, root.Find("Hips/LeftLeg"));
    EXPECT_EQ(config->rightArm, root.Find("Hips/Chest/RightArm"));
    // A part that the body lacks leaves its field null instead of failing the set-up.
    EXPECT_FALSE(config->leftKnee) << "no lower leg in this body";
    struct Row {
        const char* path;
        float mass;
        int32_t reaction;
        bool overrides;
        float multiplier;
        engine::JointKind kind;
    };
    // One row stands for each limb group, with the left arm and right leg speaking for their
    // pairs. The leg is the odd one out: it does not override the reaction, and its multiplier of
    // 0.75 is below that of the chest and arms.
    const Row rows[] = {
        {"Hips/Chest/Head", 5.0f, 3, true, 4.0f, engine::JointKind::ConeTwist},
        {"Hips/Chest", 20.0f, 1, true, 1.0f, engine::JointKind::ConeTwist},
        {"Hips/Chest/LeftArm", 5.0f, 1, true, 1.0f, engine::JointKind::ConeTwist},
        {"Hips/RightLeg", 10.0f, 0, false, 0.75f, engine::JointKind::ConeTwist},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        Ref<engine::GameObject> limb = root.Find(row.path)->gameObject();
        EXPECT_FLOAT_EQ(limb->GetComponent<engine::Rigidbody>()->mass(), row.mass);
        // Drag is the same for every row, so it is not part of the table.
        EXPECT_FLOAT_EQ(limb->GetComponent<engine::Rigidbody>()->drag(), 1.0f);
        auto receiver = limb->GetComponent<kit::BodyPartDamageReceiver>();
        EXPECT_EQ(receiver->reactionID, row.reaction);
        EXPECT_EQ(receiver->overrideReactionID, row.overrides) << "the legs keep their own reaction";
        EXPECT_FLOAT_EQ(receiver->damageMultiplier, row.multiplier);
        EXPECT_EQ(limb->GetComponent<engine::Joint>()->kind, row.kind);
        // The limb belongs to an instantiated copy, so joints carried over from the original and
        // joints built again on the copy would add up to two.
        EXPECT_EQ(limb->GetComponents<engine::Joint>().size(), 1u) << "a copy's joints are not doubled";
    }
    EXPECT_FALSE(root.Find("Hips")->gameObject()->GetComponent<engine::Joint>()) << "the hips hang from none";
}

TEST_F(RagdollJointsTest, LowerLimbsGetHingesAndALimbTaggedWeaponIsNotJointed) {
    auto body = engine::GameObject::Create("Body");
    // The body stays inactive while it is put together, so that its components wake to a full set
    // of limbs with the hips already assigned.
    body->SetActive(false);
    const auto limb = [](const char* name, const Ref<engine::Transform>& parent, engine::Vector3 local) {
        auto object = engine::GameObject::Create(name);
        // The parent is set without keeping the world position, and the local position follows, so
        // the offsets below are relative to the parent limb.
        object->transform()->SetParent(parent, false);
        object->transform()->SetLocalPosition(local);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.4f, 0.2f});
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return object->transform();
    };
    auto hips = limb("Hips", body->transform(), {0, 1, 0});
    auto thigh = limb("LeftUpperLeg", hips, {-0.1f, -0.1f, 0});
    auto shin = limb("LeftLowerLeg", thigh, {0, -0.4f, 0});
    auto gun = limb("Gun", hips, {0.3f, 0, 0});
    // The gun has the same kind of collider and rigid body as the limbs and hangs from the hips
    // like the thigh; the tag is what marks it as a weapon.
    gun->gameObject()->SetTag("Weapon");
    auto ragdoll = body->AddComponent<Ragdoll>();
    ragdoll->characterHips = hips;
    ragdoll->autoTrigger = false;
    body->AddComponent<ConfigRagdoll>();
    // Activation alone must build the joints: they are checked straight after it, with no frame
    // run.
    body->SetActive(true);
    EXPECT_EQ(thigh->gameObject()->GetComponent<engine::Joint>()->kind, engine::JointKind::ConeTwist);
    Ref<engine::Joint> knee = shin->gameObject()->GetComponent<engine::Joint>();
    ASSERT_TRUE(knee);
    EXPECT_EQ(knee->kind, engine::JointKind::Hinge);
    // The shin hangs from the thigh, not from the hips, so the chain follows the hierarchy one
    // step at a time.
    EXPECT_EQ(knee->connectedBody->transform(), thigh);
    // Problem() gives a text that is empty for a usable joint; it is printed when the check fails.
    EXPECT_TRUE(knee->Problem().empty()) << knee->Problem();
    EXPECT_FALSE(gun->gameObject()->GetComponent<engine::Joint>());
}

} // namespace
} // namespace game
