/*
 * Fills a kit behaviour registry with the game's actions, each as a name, a list of parameter
 * specs and a factory that turns a graph's parameters into a new action object. The actions are
 * registered in groups (patrol, combat, routes, bomb and melee), and the game decisions and
 * hostage behaviours are added by calls to their own registration functions. Factories run later
 * than registration, so they capture what they need by value. Those that take lists check them and
 * throw std::invalid_argument on bad data. EnsureGameBehaviours fills the shared registry and has
 * to run before a graph that uses these names is read.
 */
#include "actors/behaviours/GameBehaviours.h"

#include <stdexcept>

#include "actors/behaviours/GameDecisions.h"
#include "actors/behaviours/vAIRandomAction.h"
#include "actors/behaviours/vAIThrowGrenade.h"
#include "actors/behaviours/vBombActions.h"
#include "actors/behaviours/vMeleeActions.h"
#include "actors/behaviours/vPatrolActions.h"
#include "actors/behaviours/vRouteActions.h"
#include "actors/behaviours/vShooterCombatActions.h"
#include "actors/hostage/HostageBehaviours.h"
#include "core/framework/utils/EnumNames.h"
#include "platform/kit/behaviour/BehaviourRegistry.h"

namespace game {

namespace {

using kit::ParamSpec;
using kit::ParamType;

// These two specs are shared by the patrol actions. The names must match the keys that Patrol
// reads, and graphs use the same spelling, so renaming one means changing all three places.
const ParamSpec SwitchForwardMin{"switchForwardMin", ParamType::Float, 1.0f};
const ParamSpec SwitchForwardMax{"switchForwardMax", ParamType::Float, 2.0f};

// Completes any patrol action: the caller sets the fields peculiar to its action, then this sets
// the two switch times they have in common and moves the result to the heap. It compiles only for
// types that have both fields.
template <class Action>
std::unique_ptr<kit::StateAction> Patrol(const kit::BehaviourParams& p, Action action) {
    action.switchForwardMin = p.Float("switchForwardMin");
    action.switchForwardMax = p.Float("switchForwardMax");
    return std::make_unique<Action>(std::move(action));
}

void RegisterPatrolActions(kit::BehaviourRegistry& r) {
    // For the patrol actions with no parameters of their own; the others repeat the two shared
    // specs and add theirs.
    const std::vector<ParamSpec> base{SwitchForwardMin, SwitchForwardMax};
    r.RegisterAction("vPatrolAction A (Idle)", base,
                     [](const kit::BehaviourParams& p) { return Patrol(p, vPatrolActionA{}); });
    r.RegisterAction("vPatrolAction B (Patrol)", base,
                     [](const kit::BehaviourParams& p) { return Patrol(p, vPatrolActionB{}); });
    r.RegisterAction("vPatrolAction C (PatrolAmbush)",
                     {SwitchForwardMin,
                      SwitchForwardMax,
                      {"ambushTimeMin", ParamType::Float, 4.0f},
                      {"ambushTimeMax", ParamType::Float, 8.0f}},
                     [](const kit::BehaviourParams& p) {
                         // The action's own fields are set on a local first, because Patrol takes
                         // it over by move and returns only a pointer to the base StateAction.
                         vPatrolActionC action;
                         action.ambushTimeMin = p.Float("ambushTimeMin");
                         action.ambushTimeMax = p.Float("ambushTimeMax");
                         return Patrol(p, std::move(action));
                     });
    r.RegisterAction("vPatrolAction D (MoveToAmbush)",
                     {SwitchForwardMin,
                      SwitchForwardMax,
                      {"watchTimeMin", ParamType::Float, 1.5f},
                      {"watchTimeMax", ParamType::Float, 3.5f}},
                     [](const kit::BehaviourParams& p) {
                         // Every field with a spec is overwritten from the parameters, so the
                         // default that counts for graphs is the one in the spec list above, not
                         // an initial value in the action's class.
                         vPatrolActionD action;
                         action.watchTimeMin = p.Float("watchTimeMin");
                         action.watchTimeMax = p.Float("watchTimeMax");
                         return Patrol(p, std::move(action));
                     });
    r.RegisterAction("vPatrolAction E (FollowTeamer)", base,
                     [](const kit::BehaviourParams& p) { return Patrol(p, vPatrolActionE{}); });
    r.RegisterAction("vPatrolAction F (GoTo Specal Point)", base,
                     [](const kit::BehaviourParams& p) { return Patrol(p, vPatrolActionF{}); });
    r.RegisterAction("vPatrolAction G (MoveToRandomAmbush)",
                     {SwitchForwardMin,
                      SwitchForwardMax,
                      {"ambushTimeMin", ParamType::Float, 4.0f},
                      {"ambushTimeMax", ParamType::Float, 8.0f},
                      {"maxAbushDistance", ParamType::Float, 15.0f}},
                     [](const kit::BehaviourParams& p) {
                         // A new parameter needs both a spec in the list and a line here that
                         // copies it; with only the spec, graphs could set it without any effect
                         // on the action.
                         vPatrolActionG action;
                         action.ambushTimeMin = p.Float("ambushTimeMin");
                         action.ambushTimeMax = p.Float("ambushTimeMax");
                         action.maxAbushDistance = p.Float("maxAbushDistance");
                         return Patrol(p, std::move(action));
                     });
}

// Registers an action that takes no parameters. The type must be default constructible, and a
// fresh object is made on each factory call, so two uses in graphs do not share run state.
template <class Action> void Plain(kit::BehaviourRegistry& r, const char* name) {
    r.RegisterAction(name, {}, [](const kit::BehaviourParams&) { return std::make_unique<Action>(); });
}

void RegisterCombatActions(kit::BehaviourRegistry& r) {
    Plain<vShooterCombatActionA>(r, "vShooterCombatAction A (Idle)");
    r.RegisterAction("vShooterCombatAction B (RandomMovement)",
                     {{"switchTimeMin", ParamType::Float, 1.0f},
                      {"switchTimeMax", ParamType::Float, 2.0f},
                      {"alwaysStrafe", ParamType::Bool, true}},
                     [](const kit::BehaviourParams& p) {
                         // Built directly on the heap, since combat actions have no common fields
                         // to fill the way Patrol does for patrol actions.
                         auto action = std::make_unique<vShooterCombatActionB>();
                         action->switchTimeMin = p.Float("switchTimeMin");
                         action->switchTimeMax = p.Float("switchTimeMax");
                         action->alwaysStrafe = p.Bool("alwaysStrafe");
                         return action;
                     });
    Plain<vShooterCombatActionC>(r, "vShooterCombatAction C (MoveToBunker)");
    Plain<vShooterCombatActionD>(r, "vShooterCombatAction D (MoveToAmbush)");
    r.RegisterAction("vShooterCombatAction E (SwitchOriginAndBunker)",
                     {{"randomTimeMin", ParamType::Float, 1.0f}, {"randomTimeMax", ParamType::Float, 5.0f}},
                     [](const kit::BehaviourParams& p) {
                         auto action = std::make_unique<vShooterCombatActionE>();
                         action->randomTimeMin = p.Float("randomTimeMin");
                         action->randomTimeMax = p.Float("randomTimeMax");
                         return action;
                     });
    Plain<vShooterCombatActionF>(r, "vShooterCombatAction F (AlwaysMoveToBunker)");
    Plain<vShooterCombatActionG>(r, "vShooterCombatAction G (KeepWaypointPath)");
    Plain<vShooterDefendCombat>(r, "vShooterDefendCombat");
    // The interval and distance pairs are copied as they come; nothing here checks that a minimum
    // lies below its maximum, so graphs must keep that order themselves.
    r.RegisterAction("vAI Throw Grenade",
                     {{"throwable", ParamType::String, std::string("Grenade")},
                      {"intervalMin", ParamType::Float, 8.0f},
                      {"intervalMax", ParamType::Float, 15.0f},
                      {"minDistance", ParamType::Float, 6.0f},
                      {"maxDistance", ParamType::Float, 20.0f}},
                     [](const kit::BehaviourParams& p) {
                         auto action = std::make_unique<vAIThrowGrenade>();
                         action->throwable = p.String("throwable");
                         action->intervalMin = p.Float("intervalMin");
                         action->intervalMax = p.Float("intervalMax");
                         action->minDistance = p.Float("minDistance");
                         action->maxDistance = p.Float("maxDistance");
                         return action;
                     });
}

// Turns names from a graph into enum members, keeping their order and any duplicates, because
// weights are matched to them by position. The first unknown name stops the whole list with an
// exception that quotes it, so no shortened list can slip out of step with its weights.
template <NamedEnum E> std::vector<E> Kinds(const std::vector<std::string>& names) {
    std::vector<E> kinds;
    for (const std::string& name : names) {
        const std::optional<E> kind = EnumParse<E>(name);
        if (!kind) {
            throw std::invalid_argument("actions: no kind \"" + name + "\"");
        }
        kinds.push_back(*kind);
    }
    return kinds;
}

// Reads the weights and insists on exactly `count` of them: three actions with two weights are
// refused, while no actions with no weights pass. The values themselves, such as zero or negative
// ones, are not checked here.
std::vector<float> Weights(const kit::BehaviourParams& p, size_t count) {
    std::vector<float> weights = p.FloatList("weights");
    if (weights.size() != count) {
        throw std::invalid_argument("weights: one weight per action");
    }
    return weights;
}

// Builds one random action from a JSON record. An empty record {} gives type None, a duration of 5
// and an interval of 1; {"type": "Jump", "duration": 2} gives Jump for 2 with the interval still
// 1.
AIRandomActionData RandomRecord(const nlohmann::json& item) {
    AIRandomActionData record;
    const std::string type = item.value("type", std::string("None"));
    // The explicit std::optional in the last arm gives the chain a common type, so the plain enum
    // values convert to it and an unknown type name ends as nullopt.
    const std::optional<AIRandomActionType> kind = type == "None"     ? AIRandomActionType::None
                                                   : type == "Crouch" ? AIRandomActionType::Crouch
                                                   : type == "Jump" ? std::optional(AIRandomActionType::Jump)
                                                                    : std::nullopt;
    // The number checks come before the value() calls below, which would otherwise throw the JSON
    // library's own exception for a value such as a string. Absent keys pass, since they have
    // defaults, and whole numbers count as numbers.
    if (!kind || (item.contains("duration") && !item["duration"].is_number()) ||
        (item.contains("tirggerInterval") && !item["tirggerInterval"].is_number())) {
        throw std::invalid_argument("actions: a record is {\"type\": None|Crouch|Jump, \"duration\", "
                                    "\"tirggerInterval\"}");
    }
    record.type = *kind;
    record.duration = item.value("duration", 5.0f);
    record.tirggerInterval = item.value("tirggerInterval", 1.0f);
    return record;
}

void RegisterRouteActions(kit::BehaviourRegistry& r) {
    // Both lists default to empty, and empty lists pass the count check, so a route without
    // parameters is accepted here and gets no kinds to choose from.
    const std::vector<ParamSpec> lists{{"actions", ParamType::TextList, std::vector<std::string>{}},
                                       {"weights", ParamType::FloatList, std::vector<float>{}}};
    r.RegisterAction("vShooterPatrolRoute", lists, [](const kit::BehaviourParams& p) {
        // The names are parsed first because their count is what the weights are checked against.
        auto kinds = Kinds<vAIPatrolActionType>(p.TextList("actions"));
        return std::make_unique<vShooterPatrolRoute>(kinds, Weights(p, kinds.size()));
    });
    r.RegisterAction("vShooterCombatRoute", lists, [](const kit::BehaviourParams& p) {
        auto kinds = Kinds<vAIBattleActionType>(p.TextList("actions"));
        return std::make_unique<vShooterCombatRoute>(kinds, Weights(p, kinds.size()));
    });
    r.RegisterAction("vRandom Action (Single State)",
                     {{"actions", ParamType::RecordList, nlohmann::json::array()},
                      {"weights", ParamType::FloatList, std::vector<float>{}},
                      {"jumpMaxDistance", ParamType::Float, 3.0f}},
                     [](const kit::BehaviourParams& p) {
                         auto action = std::make_unique<vAIRandomAction>();
                         // All records must be in place before Weights is called below, as it
                         // compares against the size of this list. A bad record throws and the
                         // half-built action is freed by its unique_ptr.
                         for (const nlohmann::json& item : p.RecordList("actions")) {
                             action->actions.push_back(RandomRecord(item));
                         }
                         action->weights = Weights(p, action->actions.size());
                         action->jumpMaxDistance = p.Float("jumpMaxDistance");
                         return action;
                     });
}

void RegisterBombActions(kit::BehaviourRegistry& r) {
    // Graphs give the speed as a plain integer, which the factories cast to kit::AISpeed;
    // renumbering that enum would change the meaning of existing graphs.
    const ParamSpec speed{"speed", ParamType::Int, int32_t{2}};
    // Makes a factory for a walking action tied to one body hook. The hook is a pointer to a
    // virtual member, so calling it on a body runs that body's override. Both lambdas hold it by
    // value, because the factory is kept after this function has returned.
    auto walk = [](vSoldierWalkAction::Hook hook) {
        return [hook](const kit::BehaviourParams& p) {
            return std::make_unique<vSoldierWalkAction>(hook, static_cast<kit::AISpeed>(p.Int("speed")));
        };
    };
    r.RegisterAction("Find Time Bomb", {speed}, walk(&AIBehaviourBody::FindTimeBomb));
    r.RegisterAction("Find TimeBomb Install Area", {speed}, walk(&AIBehaviourBody::RunInstallBombArea));
    r.RegisterAction("Find Shooter Weapon", {speed}, walk(&AIBehaviourBody::FindWeapon));
    // The two bomb handling actions take only a hook and no speed, unlike the walks above.
    r.RegisterAction("AI Install Time Bomb", {}, [](const kit::BehaviourParams&) {
        return std::make_unique<vSoldierBombAction>(&AIBehaviourBody::AIInstallBomb);
    });
    r.RegisterAction("AI UnInstall Time Bomb", {}, [](const kit::BehaviourParams&) {
        return std::make_unique<vSoldierBombAction>(&AIBehaviourBody::AIUnInstallBomb);
    });
    Plain<vZombieSkill>(r, "vZombieSkill");
}

void RegisterMeleeActions(kit::BehaviourRegistry& r) {
    // The strike distance and the attack kind come from the graph, so one action class can serve
    // melee bodies with different reach.
    r.RegisterAction("vMeleeChaseAttack",
                     {{"strikeDistance", ParamType::Float, 1.3f},
                      {"speed", ParamType::Int, int32_t{2}},
                      {"strongAttack", ParamType::Bool, false}},
                     [](const kit::BehaviourParams& p) {
                         auto action = std::make_unique<vMeleeChaseAttack>();
                         action->strikeDistance = p.Float("strikeDistance");
                         action->speed = static_cast<kit::AISpeed>(p.Int("speed"));
                         action->strongAttack = p.Bool("strongAttack");
                         return action;
                     });
    // The default speed is 1 here, against 2 for the chase and the hunt, so a graph that leaves
    // speed out gets a different pace on patrol.
    r.RegisterAction("vMeleePatrol",
                     {{"wanderRadius", ParamType::Float, 8.0f},
                      {"waitTime", ParamType::Float, 2.0f},
                      {"speed", ParamType::Int, int32_t{1}}},
                     [](const kit::BehaviourParams& p) {
                         auto action = std::make_unique<vMeleePatrol>();
                         action->wanderRadius = p.Float("wanderRadius");
                         action->waitTime = p.Float("waitTime");
                         action->speed = static_cast<kit::AISpeed>(p.Int("speed"));
                         return action;
                     });
    r.RegisterAction("vMeleeHunt",
                     {{"replanInterval", ParamType::Float, 1.0f}, {"speed", ParamType::Int, int32_t{2}}},
                     [](const kit::BehaviourParams& p) {
                         auto action = std::make_unique<vMeleeHunt>();
                         action->replanInterval = p.Float("replanInterval");
                         action->speed = static_cast<kit::AISpeed>(p.Int("speed"));
                         return action;
                     });
}

} // namespace

// Works on whichever registry it is given, so a separate one can be filled without touching the
// shared one. It keeps no record of earlier calls; the once-only rule lives in
// EnsureGameBehaviours.
void RegisterGameBehaviours(kit::BehaviourRegistry& registry) {
    RegisterPatrolActions(registry);
    RegisterCombatActions(registry);
    RegisterRouteActions(registry);
    RegisterBombActions(registry);
    RegisterMeleeActions(registry);
    RegisterGameDecisions(registry);
    RegisterHostageBehaviours(registry);
}

void EnsureGameBehaviours() {
    // A function-local static runs its initialiser once, even if several threads arrive together,
    // and the others wait until it is done. If registration throws, the static stays uninitialised
    // and the next call tries again.
    static const bool registered = [] {
        RegisterGameBehaviours(kit::BehaviourRegistry::Shared());
        return true;
    }();
    (void)registered;
}

} // namespace game
