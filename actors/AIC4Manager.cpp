/*
 * Gives a soldier two pooled bomb models and switches which of them shows. Init stores whether the
 * soldier has the bomb and spawns the models, OperatingC4Start and OperatingC4End swap the gun and
 * the hand model, and Dispose hands both models back. hasBomb gates start, end and Dispose, so
 * after Init(false) those three do nothing. The controller found in Awake gives access to the
 * animator and the current weapon.
 */
#include "actors/AIC4Manager.h"

#include "actors/AIAnimatorHash.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/kit/combat/ShooterAIControllerBase.h"
#include "platform/kit/combat/ShooterManager.h"
#include "platform/kit/combat/ShooterWeaponBase.h"

namespace game {

void AIC4Manager::Awake() {
    controlAI = GetComponent<kit::ShooterAIControllerBase>();
}

void AIC4Manager::OnDestroy() {
    controlAI = nullptr;
    backModel = nullptr;
    handModel = nullptr;
    c4Template = nullptr;
}

void AIC4Manager::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

engine::Ref<engine::GameObject> AIC4Manager::Template() {
    // Loaded on first need and then kept; a template set beforehand wins. While the catalogue is
    // absent this returns null and a later call tries again.
    if (!c4Template && AssetsData::Prefabs) {
        c4Template = AssetsData::LoadTemplate(AssetsData::Prefabs->shooterAssets.C4Render.prefab);
    }
    return c4Template;
}

engine::Ref<engine::GameObject> AIC4Manager::Spawn(const engine::Ref<engine::Transform>& parent, bool shown) {
    engine::Ref<engine::GameObject> model = PoolManager::SpawnObject(Template());
    if (!model) {
        return model;
    }
    // Parent first: the local position and rotation below are relative to the new parent, so they
    // put the model exactly on its root.
    model->transform()->SetParent(parent, false);
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    model->transform()->SetLocalRotation(engine::Quaternion::identity());
    model->SetActive(shown);
    return model;
}

void AIC4Manager::Init(bool haveC4) {
    hasBomb = haveC4;
    if (haveC4 && Template()) {
        backModel = Spawn(backC4Root, true);
        handModel = Spawn(handC4Root, false);
    }
    if (controlAI) {
        // Runs with or without the bomb, so a C4End trigger left set by an earlier operation
        // cannot end the next one early.
        controlAI->animatorParameters().ResetTrigger(AIAnimatorHash::Get().C4End);
    }
}

void AIC4Manager::ShowWeapon(bool shown) const {
    if (!controlAI || !controlAI->shooterManager()) {
        return;
    }
    if (auto weapon = controlAI->shooterManager()->CurrentWeapon()) {
        weapon->gameObject()->SetActive(shown);
    }
}

void AIC4Manager::OperatingC4Start() {
    if (!hasBomb || !controlAI) {
        return;
    }
    const auto& animator = controlAI->animatorParameters().target();
    if (animator && animator->runtimeAnimatorController()) {
        // The zero start time plays the state from its beginning even if it is already running.
        animator->Play(c4AniName, -1, 0.0f);
    }
    ShowWeapon(false);
    if (backModel) {
        backModel->SetActive(false);
    }
    if (handModel) {
        handModel->SetActive(true);
    }
}

void AIC4Manager::OperatingC4End() {
    if (!hasBomb || !controlAI) {
        return;
    }
    ShowWeapon(true);
    controlAI->animatorParameters().SetTrigger(AIAnimatorHash::Get().C4End);
    if (handModel) {
        handModel->SetActive(false);
    }
}

void AIC4Manager::Dispose() {
    if (!hasBomb) {
        return;
    }
    // Cleared before the release, so a second Dispose returns early and no model goes back to the
    // pool twice.
    hasBomb = false;
    // The loop holds the addresses of the members, so the reset below empties the members
    // themselves and not copies.
    for (engine::Ref<engine::GameObject>* model : {&backModel, &handModel}) {
        if (*model) {
            PoolManager::ReleaseObject(*model, true);
        }
        model->reset();
    }
}

} // namespace game
