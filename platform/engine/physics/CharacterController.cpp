#include "platform/engine/physics/CharacterController.h"

#include <cmath>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/PhysicsProxies.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr int MaxSlides = 4;
// Movements below this are dropped, so a body pushed into the ground keeps its exact position.
constexpr float NoMotion = 1e-5f;
// Normals this close to horizontal are walls, whatever the slope limit says.
constexpr float CeilingY = -0.01f;

} // namespace

// One of the three passes of a move: up (jump and step lift), side (the horizontal part), down
// (gravity, the push into the ground and the step's descent).
struct CharacterController::Pass {
    enum Kind { Up, Side, Down } kind;
    const btCapsuleShape& shape;
    float walkableY; // cos(slope limit): normals at least this upright are ground
};

CharacterController::CharacterController(const CharacterController& other)
    : Collider(other), capsuleHeight(other.capsuleHeight), capsuleRadius(other.capsuleRadius),
      capsuleCenter(other.capsuleCenter), slopeLimitDegrees(other.slopeLimitDegrees), step(other.step),
      skin(other.skin), minMove(other.minMove) {}

void CharacterController::SetHeight(float value) {
    SetShapeSetting(capsuleHeight, std::max(value, 0.0f));
}

void CharacterController::SetRadius(float value) {
    SetShapeSetting(capsuleRadius, std::max(value, 0.0f));
}

void CharacterController::SetCenter(const Vector3& value) {
    SetShapeSetting(capsuleCenter, value);
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3&) const {
    return MakeCapsuleShape(capsuleRadius, capsuleHeight, 1);
}

Vector3 CharacterController::NearestPoint(const Vector3& point) const {
    float r = std::max(capsuleRadius, 1e-4f);
    float halfLine = std::max(capsuleHeight * 0.5f - r, 0.0f);
    Vector3 centre = transform()->position() + capsuleCenter;
    Vector3 onLine = centre + Vector3::up() * std::clamp(point.y - centre.y, -halfLine, halfLine);
    Vector3 offset = point - onLine;
    if (offset.sqrMagnitude() <= r * r) {
        return point;
    }
    return onLine + offset.normalized() * r;
}

Vector3 CharacterController::Sweep(const Pass& pass, const Vector3& position, const Vector3& motion,
                                   CollisionFlags& flags, bool& blocked, Vector3& normal) {
    // The sweep looks skinWidth beyond the motion, so a surface within the skin counts as touched
    // (ground under a body that stays skinWidth above it) while the body moves at most `motion`.
    const float length = motion.magnitude();
    const Vector3 direction = motion / length;
    PhysicsWorld::SweepHit hit;
    blocked = PhysicsWorld::Instance().SweepCapsule(pass.shape, position,
                                                    position + direction * (length + skin), *this, hit);
    if (!blocked) {
        return position + motion;
    }
    normal = hit.normal;
    if (normal.y >= pass.walkableY || (pass.kind == Pass::Down && normal.y > 0.0f)) {
        flags = flags | CollisionFlags::Below;
    } else if (normal.y <= CeilingY) {
        flags = flags | CollisionFlags::Above;
    } else {
        flags = flags | CollisionFlags::Sides;
    }
    // Stop skinWidth short of the surface (never backwards).
    float travel = std::clamp(hit.distance - skin, 0.0f, length);
    return travel < NoMotion ? position : position + direction * travel;
}

Vector3 CharacterController::Slide(const Pass& pass, Vector3 position, Vector3 motion,
                                   CollisionFlags& flags) {
    const Vector3 wanted = motion;
    for (int i = 0; i < MaxSlides && motion.magnitude() > NoMotion; ++i) {
        bool blocked = false;
        Vector3 normal;
        Vector3 reached = Sweep(pass, position, motion, flags, blocked, normal);
        Vector3 left = motion - (reached - position);
        position = reached;
        if (!blocked) {
            break;
        }
        if (pass.kind == Pass::Down && normal.y >= pass.walkableY) {
            break; // standing on ground: no sliding down walkable slopes
        }
        if (pass.kind == Pass::Side && normal.y < pass.walkableY) {
            normal.y = 0.0f; // too steep to climb: a wall
            normal = normal.normalized();
            if (normal == Vector3::zero()) {
                break;
            }
        }
        motion = left - normal * Vector3::Dot(left, normal);
        if (Vector3::Dot(motion, wanted) <= 0.0f) {
            break; // never turn back against the wanted motion
        }
    }
    return position;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    Transform& t = *transform();
    if (motion.magnitude() < minMove) {
        return CollisionFlags::None;
    }
    if (!isActiveAndEnabled()) {
        t.SetPosition(t.position() + motion); // not in the world: nothing to meet
        return CollisionFlags::None;
    }
    PhysicsWorld::Instance().Sync();
    float r = std::max(capsuleRadius, 1e-4f);
    btCapsuleShape shape(r, std::max(capsuleHeight - 2.0f * r, 0.0f));
    const float walkableY = std::cos(slopeLimitDegrees * Mathf::Deg2Rad) - 1e-4f;
    const Vector3 start = t.position();
    const Vector3 centre = start + capsuleCenter;
    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    const bool walking = horizontal.magnitude() > NoMotion;
    CollisionFlags flags = CollisionFlags::None;

    // Up: a jump's rise, plus the step lift while walking on the ground.
    const float lift = walking && grounded ? step : 0.0f;
    const float rise = std::max(motion.y, 0.0f);
    Vector3 position = centre;
    if (rise + lift > 0.0f) {
        CollisionFlags upFlags = CollisionFlags::None;
        position = Slide({Pass::Up, shape, walkableY}, position, Vector3(0.0f, rise + lift, 0.0f), upFlags);
        if (rise > 0.0f) {
            flags = flags | (upFlags & CollisionFlags::Above);
        }
    }
    float raised = position.y - centre.y;
    if (walking) {
        CollisionFlags sideFlags = flags;
        Vector3 lifted = Slide({Pass::Side, shape, walkableY}, position, horizontal, sideFlags);
        if (lift > 0.0f && HasFlag(sideFlags, CollisionFlags::Sides | CollisionFlags::Above)) {
            // The lift ran into something (a low beam, a ledge): walking without it may get further.
            CollisionFlags flatFlags = flags;
            Vector3 unlifted = centre + Vector3(0.0f, std::min(raised, rise), 0.0f);
            Vector3 flat = Slide({Pass::Side, shape, walkableY}, unlifted, horizontal, flatFlags);
            Vector3 gainLifted = lifted - position, gainFlat = flat - unlifted;
            gainLifted.y = gainFlat.y = 0.0f;
            if (gainFlat.magnitude() > gainLifted.magnitude() + NoMotion) {
                lifted = flat;
                sideFlags = flatFlags;
                raised = unlifted.y - centre.y;
            }
        }
        position = lifted;
        flags = sideFlags;
    }
    // Down: gravity and the push into the ground, plus what the step lift raised beyond the jump.
    const float drop = std::max(raised - rise, 0.0f) + std::max(-motion.y, 0.0f);
    if (drop > 0.0f) {
        position = Slide({Pass::Down, shape, walkableY}, position, Vector3(0.0f, -drop, 0.0f), flags);
    }

    Vector3 moved = position - centre;
    if (moved.magnitude() > NoMotion) {
        t.SetPosition(start + moved);
    }
    grounded = HasFlag(flags, CollisionFlags::Below);
    lastFlags = flags;
    float dt = Time::deltaTime();
    lastVelocity = dt > 0.0f ? moved / dt : Vector3::zero();
    return flags;
}

} // namespace engine
