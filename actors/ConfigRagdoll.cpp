/*
 * Fits out a body's limbs in three passes as it awakes: masses and drags, damage settings, then
 * joints. The passes share the bone links and run the search by name when the link they test is
 * empty, so each can also be called alone. The first two write to the linked bones only. The joint
 * pass walks the rigid bodies under `root` instead and uses the links just to choose how far a
 * limb may turn.
 */
#include "actors/ConfigRagdoll.h"

#include <array>
#include <string_view>

#include "actors/Ragdoll.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Joint.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"

namespace game {

namespace {

using engine::Ref;
using engine::Transform;

// The limb names a bone goes by in the body templates.
struct BoneNames {
    // A pointer to the member that holds the link, so one loop can fill any of the eleven links.
    Ref<Transform> ConfigRagdoll::*bone;
    std::array<std::string_view, 3> names;
};

// Names are compared whole and with case: "Pelvis" fills `root`, "pelvis" fills nothing. Empty
// strings only pad a row to three names and are skipped in the search.
constexpr std::array<BoneNames, 11> Bones{{
    {&ConfigRagdoll::head, {"Head", "", ""}},
    {&ConfigRagdoll::root, {"Hips", "Pelvis", ""}},
    {&ConfigRagdoll::middleSpine, {"Chest", "Spine", "Torso"}},
    {&ConfigRagdoll::leftArm, {"LeftArm", "LeftUpperArm", ""}},
    {&ConfigRagdoll::leftElbow, {"LeftForeArm", "LeftLowerArm", "LeftElbow"}},
    {&ConfigRagdoll::rightArm, {"RightArm", "RightUpperArm", ""}},
    {&ConfigRagdoll::rightElbow, {"RightForeArm", "RightLowerArm", "RightElbow"}},
    {&ConfigRagdoll::leftHips, {"LeftLeg", "LeftUpperLeg", "LeftThigh"}},
    {&ConfigRagdoll::leftKnee, {"LeftLowerLeg", "LeftShin", "LeftKnee"}},
    {&ConfigRagdoll::rightHips, {"RightLeg", "RightUpperLeg", "RightThigh"}},
    {&ConfigRagdoll::rightKnee, {"RightLowerLeg", "RightShin", "RightKnee"}},
}};

// How far a limb turns where it meets the limb above it.
struct JointShape {
    // These defaults apply to a limb that matches no bone link, such as an extra rigid body on a
    // tail.
    engine::JointKind kind = engine::JointKind::ConeTwist;
    float swing = 45.0f, twist = 20.0f; // cone, degrees each way
    float low = 0.0f, high = 0.0f;      // hinge, degrees
};

// A missing bone, or one without a rigid body, is passed over, so a template with fewer limbs
// needs no special case.
void SetRigidbody(const Ref<Transform>& bone, float mass, float drag, float angularDrag) {
    if (!bone) {
        return;
    }
    if (Ref<engine::Rigidbody> body = bone->gameObject()->GetComponent<engine::Rigidbody>()) {
        body->SetMass(mass);
        body->SetDrag(drag);
        body->SetAngularDrag(angularDrag);
    }
}

void SetDamageCfg(const Ref<Transform>& bone, int32_t reactionID, float multiplier) {
    if (!bone) {
        return;
    }
    if (auto receiver = bone->gameObject()->GetComponent<kit::BodyPartDamageReceiver>()) {
        // Zero leaves both the receiver's reaction and its override flag as they were, while the
        // multiplier is written either way. With the default settings a leg gets 0.75 and keeps
        // its reaction; the head gets 4.0 and reaction 3.
        if (reactionID != 0) {
            receiver->reactionID = reactionID;
            receiver->overrideReactionID = true;
        }
        receiver->damageMultiplier = multiplier;
    }
}

// The nearest limb above `limb`, up to and including `top`.
Ref<engine::Rigidbody> LimbAbove(const Ref<Transform>& limb, const Ref<Transform>& top) {
    // The walk starts at the parent, so a limb never finds itself, and passes over objects without
    // a rigid body. `top` is tested for a body before the walk stops there, so a thigh can hang
    // from the hips but never from a body above them.
    for (Ref<Transform> t = limb->parent(); t; t = t->parent()) {
        if (Ref<engine::Rigidbody> body = t->gameObject()->GetComponent<engine::Rigidbody>()) {
            return body;
        }
        if (t == top) {
            break;
        }
    }
    return nullptr;
}

// Along the limb: from its origin (where it meets the limb above) to its collider's centre.
engine::Vector3 LimbAxis(const Transform& limb) {
    if (auto box = limb.gameObject()->GetComponent<engine::BoxCollider>()) {
        // A centre within about 0.001 of the origin gives no usable direction. Such a limb, like
        // one without a box collider, takes the up axis instead.
        if (box->center().sqrMagnitude() > 1e-6f) {
            return box->center();
        }
    }
    return engine::Vector3::up();
}

} // namespace

void ConfigRagdoll::Awake() {
    ConfigRigidbody();
    ConfigDamageSetting();
    ConfigJoints();
}

void ConfigRagdoll::AutoConfig() {
    Ref<Transform> top = transform();
    // The Ragdoll's hips narrow the search to the skeleton. Without them it covers this whole
    // object.
    if (auto ragdoll = GetComponent<Ragdoll>(); ragdoll && ragdoll->characterHips) {
        top = ragdoll->characterHips;
    }
    for (const Ref<engine::Rigidbody>& body :
         top->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        const std::string& name = body->gameObject()->name();
        for (const BoneNames& bone : Bones) {
            for (std::string_view each : bone.names) {
                // A link already set is kept, so authored links win over names, and among several
                // matches the first body in the list wins. If "Spine" is listed before "Chest",
                // `middleSpine` becomes "Spine", whatever the order of names in the table.
                if (!each.empty() && name == each && !(this->*bone.bone)) {
                    this->*bone.bone = body->transform();
                }
            }
        }
    }
}

void ConfigRagdoll::ConfigRigidbody() {
    // The head stands for the whole set here: once it is linked no search runs, and any other
    // empty link is simply passed over below.
    if (!head) {
        AutoConfig();
    }
    if (head) {
        if (auto sphere = head->gameObject()->GetComponent<engine::SphereCollider>()) {
            sphere->SetRadius(headColliderRad);
        }
    }
    SetRigidbody(head, massHead, dragHead, angleDragHead);
    for (const Ref<Transform>& leg : {leftHips, leftKnee, rightHips, rightKnee}) {
        SetRigidbody(leg, massLeg, dragLeg, angleDragLeg);
    }
    // Hips and spine each get the full body mass. With the defaults and all eleven bones found,
    // the body weighs 5 + 4 * 10 + 2 * 20 + 4 * 5 = 105.
    SetRigidbody(root, massBody, dragBody, angleDragBody);
    SetRigidbody(middleSpine, massBody, dragBody, angleDragBody);
    for (const Ref<Transform>& arm : {leftArm, leftElbow, rightArm, rightElbow}) {
        SetRigidbody(arm, massArm, dragArm, angleDragArm);
    }
}

void ConfigRagdoll::ConfigDamageSetting() {
    if (!head) {
        AutoConfig();
    }
    SetDamageCfg(head, overrideIDHead, damageMutHead);
    for (const Ref<Transform>& leg : {leftHips, leftKnee, rightHips, rightKnee}) {
        SetDamageCfg(leg, overrideIDLeg, damageMutLeg);
    }
    SetDamageCfg(root, overrideIDBody, damageMutBody);
    SetDamageCfg(middleSpine, overrideIDBody, damageMutBody);
    for (const Ref<Transform>& arm : {leftArm, leftElbow, rightArm, rightElbow}) {
        SetDamageCfg(arm, overrideIDArm, damageMutArm);
    }
}

void ConfigRagdoll::ConfigJoints() {
    // This pass tests `root`, not the head, because the limbs are gathered below it and each
    // search for a limb above ends at it. If the search finds none, no joints are made.
    if (!root) {
        AutoConfig();
    }
    if (!root) {
        return;
    }
    // Compares the limb with the links, so the names no longer matter here. An empty link matches
    // no limb.
    const auto shapeOf = [this](const Ref<Transform>& limb) {
        using engine::JointKind;
        if (limb == head) {
            return JointShape{JointKind::ConeTwist, 40.0f, 30.0f};
        }
        if (limb == middleSpine) {
            return JointShape{JointKind::ConeTwist, 30.0f, 20.0f};
        }
        if (limb == leftArm || limb == rightArm) {
            return JointShape{JointKind::ConeTwist, 80.0f, 45.0f};
        }
        if (limb == leftHips || limb == rightHips) {
            return JointShape{JointKind::ConeTwist, 50.0f, 20.0f};
        }
        // Elbows and knees turn about the same local axis but with opposite signs, 0 to 140
        // against -140 to 0, so they fold in opposite directions and neither bends past straight.
        if (limb == leftElbow || limb == rightElbow) {
            return JointShape{JointKind::Hinge, 0.0f, 0.0f, 0.0f, 140.0f};
        }
        if (limb == leftKnee || limb == rightKnee) {
            return JointShape{JointKind::Hinge, 0.0f, 0.0f, -140.0f, 0.0f};
        }
        return JointShape{};
    };
    // The same tags the Ragdoll leaves out of its parts, so a held weapon is not jointed to the
    // body. Without a Ragdoll no tag is ignored.
    const kit::TagList* ignored = nullptr;
    if (auto ragdoll = GetComponent<Ragdoll>()) {
        ignored = &ragdoll->ignoreTags;
    }
    for (const Ref<engine::Rigidbody>& body :
         root->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        const Ref<Transform> limb = body->transform();
        // `root` is the top of the chain and hangs from nothing. The test for an existing joint
        // makes a second run, or a run on a copied body, add no duplicates.
        if (limb == root || body->GetComponent<engine::Joint>() ||
            (ignored != nullptr && ignored->Contains(limb->gameObject()->tag()))) {
            continue;
        }
        Ref<engine::Rigidbody> above = LimbAbove(limb, root);
        if (!above) {
            continue;
        }
        const JointShape shape = shapeOf(limb);
        Ref<engine::Joint> joint = body->gameObject()->AddComponent<engine::Joint>();
        joint->kind = shape.kind;
        joint->connectedBody = above;
        // A hinge turns about the limb's right axis, which the signs of its limits rely on. A
        // cone's axis runs along the limb, so twist is a turn about its length and swing a tilt
        // away from it.
        joint->axis = shape.kind == engine::JointKind::Hinge ? engine::Vector3::right() : LimbAxis(*limb);
        // All four limits are written for either kind; those the kind does not use are zero in the
        // shapes chosen for known bones.
        joint->swingLimit = shape.swing;
        joint->twistLimit = shape.twist;
        joint->lowLimit = shape.low;
        joint->highLimit = shape.high;
    }
}

void ConfigRagdoll::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
