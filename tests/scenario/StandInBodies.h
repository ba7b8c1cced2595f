#pragma once

#include "actors/AIBodyStandIn.h"
#include "battle/FPSAIControl.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace game::scenario_test {

// The layer of the bodies' hit boxes, which the player's weapons hit.
inline constexpr int32_t BodyLayer = 15;

// The stand-in bodies have no hit box of their own: this gives one a 1 x 2 x 1 box on the
// body-part layer, tagged as the enemy, and a kit health of `health` whose hits go on to the
// body, and stops it hitting back. Answers the kit health.
inline engine::Ref<kit::HealthControllerBase> MakeHittable(const engine::Ref<engine::GameObject>& body,
                                                           float health) {
    body->SetLayer(BodyLayer);
    body->SetTag("Enemy");
    auto box = body->AddComponent<engine::BoxCollider>();
    box->SetSize({1.0f, 2.0f, 1.0f});
    box->SetCenter({0.0f, 1.0f, 0.0f});
    auto life = body->AddComponent<kit::HealthControllerBase>();
    life->maxHealth = health;
    life->ResetHealth();
    auto stand = body->GetComponent<AIBodyStandIn>();
    stand->attackDamage = 0;
    life->onReceiveDamage.AddListener([stand](const kit::DamageInfo& hit) { stand->TakeDamage(hit); });
    engine::Physics::SyncTransforms();
    return life;
}

// A living body of side T not yet made hittable, or none.
inline engine::Ref<engine::GameObject> LivingEnemy() {
    for (const auto& body : FPSAIControl::Instance()->activePersonTObjs) {
        if (!body->GetComponent<AIBodyStandIn>()->isDead() && !body->GetComponent<engine::BoxCollider>()) {
            return body;
        }
    }
    return {};
}

} // namespace game::scenario_test
