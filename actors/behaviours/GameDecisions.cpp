/*
 * Registers the yes/no questions that behaviour graphs use to choose between states. Registration
 * stores a factory for each name; the factory reads and checks the graph's parameters once and
 * captures them in a GameDecision, whose test then runs against the current body each time Decide
 * is called. Questions without parameters mostly go through Body, which checks the body's kind and
 * supplies a fixed answer when it does not fit. The rest are registered directly, and bad enum or
 * noise names throw std::invalid_argument in the factory.
 */
#include "actors/behaviours/GameDecisions.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "actors/behaviours/BehaviourContext.h"
#include "battle/BattleData.h"
#include "core/framework/utils/EnumNames.h"
#include "platform/kit/behaviour/BehaviourRegistry.h"

namespace game {

// The names graphs may use for this enum, looked up by EnumParse through Member. A new member
// needs an entry here with the array size raised, and a case in Compare, or it cannot be named or
// answers false.
template <> struct EnumTraits<CompareValueMethod> {
    static constexpr std::array<EnumEntry<CompareValueMethod>, 3> entries{{
        {CompareValueMethod::Greater, "Greater"},
        {CompareValueMethod::Less, "Less"},
        {CompareValueMethod::Equal, "Equal"},
    }};
};
// Kept apart from the table above because the spellings differ: health checks write "Equals" where
// distance checks write "Equal", and only this set has "NoEqual".
template <> struct EnumTraits<vCheckValue> {
    static constexpr std::array<EnumEntry<vCheckValue>, 4> entries{{
        {vCheckValue::Equals, "Equals"},
        {vCheckValue::Less, "Less"},
        {vCheckValue::Greater, "Greater"},
        {vCheckValue::NoEqual, "NoEqual"},
    }};
};

// Greater and Less are strict, so with a reference of 10 a value of exactly 10 satisfies neither.
// Equal compares floats exactly, which a measured distance will rarely meet.
bool Compare(CompareValueMethod method, float value, float reference) {
    switch (method) {
    case CompareValueMethod::Greater:
        return value > reference;
    case CompareValueMethod::Less:
        return value < reference;
    case CompareValueMethod::Equal:
        return value == reference;
    }
    // Reached only by a value outside the named members, for instance one made by a cast; it
    // counts as not satisfied.
    return false;
}

// The same strict and exact comparisons for the health check, with NoEqual as the opposite of
// Equals.
bool Compare(vCheckValue method, float value, float reference) {
    switch (method) {
    case vCheckValue::Equals:
        return value == reference;
    case vCheckValue::Less:
        return value < reference;
    case vCheckValue::Greater:
        return value > reference;
    case vCheckValue::NoEqual:
        return value != reference;
    }
    return false;
}

namespace {

using Test = std::function<bool(kit::FSMBehaviourController&)>;

// Adapts any callable to the kit's decision interface, so a question needs no class of its own. It
// remembers nothing between calls besides what the callable captured.
class GameDecision final : public kit::StateDecision {
public:
    explicit GameDecision(Test test) : test(std::move(test)) {}
    bool Decide(kit::FSMBehaviourController& fsm) override { return test(fsm); }

private:
    Test test;
};

// A member of an enumeration named in a graph; a name it does not have is refused.
template <NamedEnum E> E Member(const kit::BehaviourParams& p, const char* key) {
    // Called from the factories, so a misspelt name is refused while the decision is being created
    // and not later during play.
    const std::optional<E> value = EnumParse<E>(p.String(key));
    if (!value) {
        throw std::invalid_argument(std::string(key) + ": no member \"" + p.String(key) + "\"");
    }
    return *value;
}

// A decision that asks the body when it is of `kind`, else answers `otherwise`.
void Body(kit::BehaviourRegistry& registry, const char* name, BodyKind kind, bool otherwise,
          std::function<bool(BehaviourContext&)> ask) {
    // The body's kind is looked up on every call, not once at creation, so the decision is not
    // bound to one body. `ask` is copied into each decision because it must outlive this call, and
    // it runs only with a context of the right kind; otherwise the fixed answer is returned.
    registry.RegisterDecision(name, {}, [kind, otherwise, ask](const kit::BehaviourParams&) {
        return std::make_unique<GameDecision>([kind, otherwise, ask](kit::FSMBehaviourController& fsm) {
            std::optional<BehaviourContext> c = ContextFor(fsm, kind);
            return c ? ask(*c) : otherwise;
        });
    });
}

void RegisterBombDecisions(kit::BehaviourRegistry& r) {
    // These questions are for soldiers; any other body answers false without its hooks being
    // called.
    const BodyKind soldier = BodyKind::Shooter;
    Body(r, "Check FindTimeBomb", soldier, false,
         [](BehaviourContext& c) { return c.body.CanFindTimeBomb(); });
    Body(r, "Check Find TimeBomb End", soldier, false,
         [](BehaviourContext& c) { return c.body.AIFindTimeBombEnd(); });
    Body(r, "Check Install Area", soldier, false,
         [](BehaviourContext& c) { return c.body.CanRunInstallBombArea(); });
    Body(r, "Check Find Install Area End", soldier, false,
         [](BehaviourContext& c) { return c.body.AIFindTimeBombEnd(); });
    Body(r, "Check AI Install TimeBomb", soldier, false,
         [](BehaviourContext& c) { return c.body.AICanInstallTimeBomb(); });
    Body(r, "Check Install TimeBomb End", soldier, false,
         [](BehaviourContext& c) { return c.body.AIInstallTimeBombEnd(); });
    Body(r, "Check AI Uninstall TimeBomb", soldier, false,
         [](BehaviourContext& c) { return c.body.AICanUnInstallTimeBomb(); });
    Body(r, "Check IsDealing with TimeBomb", soldier, false,
         [](BehaviourContext& c) { return c.body.IsAIDealingWithTimeBomb(); });
    Body(r, "Has Shooter Weapon?", soldier, false, [](BehaviourContext& c) { return c.body.HasWeapon(); });
}

void RegisterKindDecisions(kit::BehaviourRegistry& r) {
    // Registered directly because Body passes no parameters on. Patrol and battle kinds are pure
    // virtual in AIBehaviourBody, so every game body has them and a null check is enough, with no
    // test of kind.
    r.RegisterDecision("Check Patrol Type", {{"checkType", kit::ParamType::String, std::string("None")}},
                       [](const kit::BehaviourParams& p) {
                           const auto type = Member<vAIPatrolActionType>(p, "checkType");
                           return std::make_unique<GameDecision>([type](kit::FSMBehaviourController& fsm) {
                               const AIBehaviourBody* body = GameBody(fsm);
                               return body != nullptr && body->patrolAction() == type;
                           });
                       });
    r.RegisterDecision("Check Battle Type", {{"checkType", kit::ParamType::String, std::string("None")}},
                       [](const kit::BehaviourParams& p) {
                           const auto type = Member<vAIBattleActionType>(p, "checkType");
                           return std::make_unique<GameDecision>([type](kit::FSMBehaviourController& fsm) {
                               const AIBehaviourBody* body = GameBody(fsm);
                               return body != nullptr && body->battleAction() == type;
                           });
                       });
    // BodyKind::Any still requires a game body; one that has only the kit's interface answers
    // false.
    Body(r, "Has WayPointArea?", BodyKind::Any, false,
         [](BehaviourContext& c) { return c.body.waypointArea() != nullptr; });
    r.RegisterDecision("Check Zombie Mode", {{"stateIndex", kit::ParamType::Int, int32_t{0}}},
                       [](const kit::BehaviourParams&) {
                           return std::make_unique<GameDecision>(
                               [](kit::FSMBehaviourController&) { return BattleData::Mode.IsPVPZombieMode; });
                       });
    Body(r, "Can Use Zombie Skill?", BodyKind::Melee, false,
         [](BehaviourContext& c) { return !c.body.ZombieSkillUsed(); });
}

void RegisterCombatDecisions(kit::BehaviourRegistry& r) {
    Body(r, "Check Has CombatPoint", BodyKind::Combat, false,
         [](BehaviourContext& c) { return c.body.combatPoint() == nullptr; });
    r.RegisterDecision("Check Is In CombatPoint",
                       {{"checkType", kit::ParamType::String, std::string("None")}},
                       [](const kit::BehaviourParams& p) {
                           const auto type = Member<AICombatPointType>(p, "checkType");
                           return std::make_unique<GameDecision>([type](kit::FSMBehaviourController& fsm) {
                               // The context is tested first, so a body without the combat layer
                               // answers false and the empty optional is never dereferenced.
                               std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Combat);
                               return c && c->body.IsInCombatPoint(type);
                           });
                       });
    // Having no target counts as a dead one, and so does a runner without a game body, so a state
    // that leaves on this answer is not held by a missing target.
    Body(r, "Target is Dead?", BodyKind::Any, true,
         [](BehaviourContext& c) { return !c.kit.HasTarget() || c.body.IsTargetDead(); });
    // The target must exist, be active and be near enough, tested in that order so the distance is
    // asked only when there is a target. The limit is inclusive: with a range of 12, a target at
    // exactly 12 is in range.
    Body(r, "Check Target Is In Combat Range", BodyKind::Combat, false, [](BehaviourContext& c) {
        return c.kit.HasTarget() && c.body.IsTargetActive() && c.kit.TargetDistance() <= c.body.CombatRange();
    });
    Body(r, "Can See Target", BodyKind::Any, false, [](BehaviourContext& c) { return c.kit.CanSeeTarget(); });
    Body(r, "Is in Combat", BodyKind::Combat, false, [](BehaviourContext& c) { return c.body.InCombat(); });
}

void RegisterMeasureDecisions(kit::BehaviourRegistry& r) {
    // Uses only the kit's interface, so it also works for bodies that are not the game's. Without
    // a target it answers false whatever the method, so a Greater and a Less check can both fail.
    // With Less and 10, a target at 7.5 passes and one at 10 does not.
    r.RegisterDecision("Check Target Distance",
                       {{"compareMethod", kit::ParamType::String, std::string("Greater")},
                        {"distance", kit::ParamType::Float, 0.0f}},
                       [](const kit::BehaviourParams& p) {
                           const auto method = Member<CompareValueMethod>(p, "compareMethod");
                           const float distance = p.Float("distance");
                           return std::make_unique<GameDecision>([=](kit::FSMBehaviourController& fsm) {
                               const kit::AIBodyInterface& body = fsm.aiController();
                               return body.HasTarget() && Compare(method, body.TargetDistance(), distance);
                           });
                       });
    r.RegisterDecision(
        "Check For Noise Distance",
        {{"findNewNoise", kit::ParamType::Bool, false},
         {"specificType", kit::ParamType::Bool, false},
         {"noiseTypes", kit::ParamType::TextList, std::vector<std::string>{}},
         {"compareMethod", kit::ParamType::String, std::string("Greater")},
         {"distance", kit::ParamType::Float, 0.0f}},
        [](const kit::BehaviourParams& p) {
            const auto method = Member<CompareValueMethod>(p, "compareMethod");
            const float distance = p.Float("distance");
            const bool findNew = p.Bool("findNewNoise");
            // The kind filter applies only to the search for the nearest noise; without
            // findNewNoise the last noise is used whatever its kind.
            const bool specific = findNew && p.Bool("specificType");
            std::vector<kit::NoiseType> types;
            for (const std::string& name : p.TextList("noiseTypes")) {
                // Any name but "Explosion" is mapped to Gunshot here, so the check below is what
                // keeps unknown names out; its throw discards the list. Names are checked even
                // when the filter is off.
                types.push_back(name == "Explosion" ? kit::NoiseType::Explosion : kit::NoiseType::Gunshot);
                if (name != "Explosion" && name != "Gunshot") {
                    throw std::invalid_argument("noiseTypes: no noise \"" + name + "\" (Gunshot, Explosion)");
                }
            }
            // Everything is captured by value, so the address of `types` used below is that of the
            // decision's own copy and stays valid for as long as the decision does.
            return std::make_unique<GameDecision>([=](kit::FSMBehaviourController& fsm) {
                // the last noise heard, or the nearest heard (of the listed kinds)
                const AIBehaviourBody* body = GameBody(fsm);
                const kit::Noise* noise = body == nullptr ? nullptr
                                          : findNew       ? body->NearestNoise(specific ? &types : nullptr)
                                                          : body->LastNoise();
                // Also taken when the body is not a game body. The answer is true for every
                // method, the reverse of the target check above, which is false when there is no
                // target.
                if (noise == nullptr) {
                    return true; // nothing to test
                }
                // Measured to where the body stands now, so the answer for the same noise can
                // change as the body moves.
                return Compare(method,
                               engine::Vector3::Distance(noise->position, fsm.aiController().BodyPosition()),
                               distance);
            });
        });
    // Compares health as a percentage, not a fraction: 30 of 120 gives 25, so Less with 30 is true
    // and Greater with 30 is false. With the defaults, NoEqual and 0, it is true for any health
    // other than zero.
    r.RegisterDecision("Check Health Rate",
                       {{"checkValue", kit::ParamType::String, std::string("NoEqual")},
                        {"value", kit::ParamType::Float, 0.0f}},
                       [](const kit::BehaviourParams& p) {
                           const auto method = Member<vCheckValue>(p, "checkValue");
                           const float value = p.Float("value");
                           return std::make_unique<GameDecision>([=](kit::FSMBehaviourController& fsm) {
                               const AIBehaviourBody* body = GameBody(fsm);
                               // Keeps the division below from a zero or negative maximum. Such a
                               // body answers false even for NoEqual.
                               if (body == nullptr || body->MaxHealthValue() <= 0.0f) {
                                   return false;
                               }
                               return Compare(method, body->HealthValue() / body->MaxHealthValue() * 100.0f,
                                              value);
                           });
                       });
}

} // namespace

// Only stores factories; no body is touched until a decision made by one of them is asked.
void RegisterGameDecisions(kit::BehaviourRegistry& registry) {
    RegisterBombDecisions(registry);
    RegisterKindDecisions(registry);
    RegisterCombatDecisions(registry);
    RegisterMeasureDecisions(registry);
}

} // namespace game
