#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace engine {
class Transform;
}

namespace kit {

// Stand-in for the kit's damage record until the character kit lands: the fields the battle
// rules read. Who dealt a hit is `attacker`; `damageType` is only the name shown.
struct AttackerStandIn {
    enum class Kind : int32_t { Nobody = 0, Player = 1, Body = 2, Hazard = 3 };

    Kind kind = Kind::Nobody;
    int32_t instanceId = 0; // the attacking body's instance id (Kind::Body)
    int32_t side = -1;      // the attacking body's side value (Kind::Body), -1 otherwise

    static AttackerStandIn Player() { return {Kind::Player, 0, -1}; }
    static AttackerStandIn Body(int32_t instanceId, int32_t side) { return {Kind::Body, instanceId, side}; }
    static AttackerStandIn Hazard() { return {Kind::Hazard, 0, -1}; }
    bool isPlayer() const { return kind == Kind::Player; }
    bool operator==(const AttackerStandIn&) const = default;
};

struct DamageInfoStandIn {
    int32_t value = 0;
    engine::Vector3 hitPosition;
    engine::Vector3 direction;
    engine::Ref<engine::Transform> sender; // what dealt it
    std::string damageType;                // the attacker's display name (kill feed)
    int32_t killWeapon = 0;                // the game's kill-weapon key
    int32_t reaction_id = 0;               // 3 marks a head shot
    AttackerStandIn attacker;

    static constexpr int32_t HeadReaction = 3;
    bool isHeadshot() const { return reaction_id == HeadReaction; }
};

} // namespace kit
