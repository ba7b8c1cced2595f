/*
 * Sets up a live battle in which tests can spawn close-combat bodies and observe what happens to
 * them. Spawn turns a model, weapon and side into a director entry and returns the requested
 * component of the new body, and Hit builds the damage a test then deals to it. Results come back
 * by two routes: deaths arrive through the callback given to the director, and the player's hit
 * events reach the journal through global events. The battle, the navigation mesh and the event
 * registrations are shared state, so TearDown undoes them before the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/framework/events/EventData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/battle/BattleFixture.h"

namespace game::testing_battle {

// What the player's hit events carry, in order.
struct PlayerEventJournal {
    // One fixed string per event, so a test can compare both the kind and the order of events. The
    // damage itself is not recorded.
    std::vector<std::string> lines;
    void OnHit(const kit::DamageInfo&, bool armored) { lines.push_back(armored ? "hit armored" : "hit"); }
    void OnHeadShot(bool headshot) { lines.push_back(headshot ? "head shot" : "body shot"); }
};

// A running campaign battle, on a walkable floor round the player, into which a test spawns
// close-combat bodies of its choice through the director, with the player's hit events journalled.
class MeleeBodyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
        // The player's transform is available only once the battle has started, so StartBattle
        // comes first.
        const engine::Vector3 feet = FPSPlayerControl::Instance()->playerTrans->position();
        floor = engine::GameObject::Create("Floor");
        // The box is 1 high and centred half a unit under the feet, which puts its top at foot
        // height: with feet at y 0 the centre is -0.5 and the top 0. The mesh is built afterwards,
        // since it is made from the colliders that exist at that moment.
        floor->transform()->SetPosition(feet - engine::Vector3(0, 0.5f, 0));
        floor->AddComponent<engine::BoxCollider>()->SetSize({120, 1, 120});
        engine::NavMesh::BuildFromStaticColliders();
        BattleData::BattleEndTask.killEnemyDatas.clear();
        vp_GlobalEvent<const kit::DamageInfo&, bool>::Register(EventData::BATTLE_HitDamageValueEffect,
                                                               {&journal, &PlayerEventJournal::OnHit});
        vp_GlobalEvent<bool>::Register(EventData::BATTLE_PlayerHeadShot,
                                       {&journal, &PlayerEventJournal::OnHeadShot});
    }
    // Handlers are removed first, so that nothing raised while the battle is taken down is written
    // to the journal. The pairs of object and method must match those registered in SetUp.
    void TearDown() override {
        vp_GlobalEvent<const kit::DamageInfo&, bool>::Unregister(EventData::BATTLE_HitDamageValueEffect,
                                                                 {&journal, &PlayerEventJournal::OnHit});
        vp_GlobalEvent<bool>::Unregister(EventData::BATTLE_PlayerHeadShot,
                                         {&journal, &PlayerEventJournal::OnHeadShot});
        FPSBattleControl::Instance()->Dispose();
        FPSAIControl::Instance()->ReleaseAllAIObject();
        engine::NavMesh::SetActive(nullptr);
        engine::Object::DestroyImmediate(floor);
    }

    // A body of `model` with `weapon` for `side`, placed `metres` before the player, mortal.
    template <class Body>
    engine::Ref<Body> Spawn(AIModelType model, AIWeaponType weapon, FactionType side, float metres = 30.0f,
                            std::string name = "Brute") {
        // With detection at 40 and attack at 2, a body at the default 30 metres starts inside its
        // detection range but outside its reach.
        AISingleTData entry;
        entry.mouldData.modelType = model;
        entry.mouldData.weapon = weapon;
        entry.mouldData.attackDistance = 2.0f;
        entry.mouldData.detectDistance = 40.0f;
        // Adding to the end of a deque leaves references to earlier elements valid, so names
        // handed out for earlier bodies survive later spawns. A vector could move its strings when
        // it grows.
        names.push_back(std::move(name));
        BotsDefine bot;
        bot.RobotName = names.back();
        // The size is read after the push, so the first body gets 901, the second 902, and numbers
        // do not repeat within a test.
        bot.RobotSerNum = static_cast<int32_t>(names.size()) + 900;
        const engine::Ref<engine::Transform> player = FPSPlayerControl::Instance()->playerTrans;
        engine::Ref<engine::GameObject> spot = engine::GameObject::Create("Spot");
        spot->transform()->SetPosition(player->position() + player->forward() * metres);
        spot->transform()->SetRotation(player->rotation());
        spots.push_back(spot);
        engine::Ref<engine::GameObject> obj = FPSAIControl::Instance()->SpwanPersonAI(
            entry, bot, side,
            [this](const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>&) {
                // The callback writes to the fixture through this, so the bodies must be released,
                // as TearDown does, before the fixture goes away.
                deaths.push_back(damage);
            },
            spot->transform());
        // Null both when the director returns no object and when the object lacks the requested
        // component, so callers should check the result.
        engine::Ref<Body> body = obj ? obj->GetComponent<Body>() : nullptr;
        if (body) {
            body->isImmortal = false;
        }
        return body;
    }
    static kit::DamageInfo Hit(int32_t value, bool byPlayer, bool headshot) {
        kit::DamageInfo hit;
        hit.value = value;
        hit.reaction_id = headshot ? kit::DamageInfo::HeadReaction : 1;
        hit.attacker = byPlayer ? kit::Attacker::Player() : kit::Attacker::Body(1, 1);
        hit.damageType = byPlayer ? Saved().playerName : "Ally";
        return hit;
    }

    PlayerEventJournal journal;
    std::vector<kit::DamageInfo> deaths; // the death reports, in order
    std::deque<std::string> names;       // bot names outlive the rows that view them
    std::vector<engine::Ref<engine::GameObject>> spots;
    engine::Ref<engine::GameObject> floor;
};

} // namespace game::testing_battle
