#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace kit {

// Who dealt a hit. Rules that credit the player or a body compare this, never the shown name.
struct Attacker {
    enum class Kind : int32_t { Nobody = 0, Player = 1, Body = 2, Hazard = 3 };

    Kind kind = Kind::Nobody;
    int32_t instanceId = 0; // the attacking body's instance id (Kind::Body)
    int32_t side = -1;      // the attacking body's side value (Kind::Body), -1 otherwise

    static Attacker Player() { return {Kind::Player, 0, -1}; }
    static Attacker Body(int32_t instanceId, int32_t side) { return {Kind::Body, instanceId, side}; }
    static Attacker Hazard() { return {Kind::Hazard, 0, -1}; }
    bool isPlayer() const { return kind == Kind::Player; }
    bool operator==(const Attacker&) const = default;
};

// One hit on its way to a health component. A plain value: body parts scale a copy.
struct DamageInfo {
    int32_t value = 0;
    engine::Vector3 hitPosition;
    engine::Vector3 direction;
    engine::Ref<engine::Transform> sender;   // what dealt it (a weapon, a body, a trap)
    engine::Ref<engine::Transform> receiver; // set by the receiving part or health component
    std::string damageType;                  // the attacker's display name (kill feed)
    int32_t killWeapon = 0;                  // the game's kill-weapon key
    int32_t reaction_id = 0;                 // 3 marks a head shot
    bool hitReaction = true;
    bool isBigHit = false;
    bool activeRagdoll = true;
    float armorCoefficient = 1.0f; // share of the value that reaches health while armoured
    Attacker attacker;

    static constexpr int32_t HeadReaction = 3;
    bool isHeadshot() const { return reaction_id == HeadReaction; }
};

} // namespace kit
