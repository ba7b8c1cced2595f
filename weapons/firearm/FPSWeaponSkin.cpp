/*
 * Looks up a weapon's definition by its type and applies its look to the model through one
 * material owned by this component. The three entry points differ only in the enum that selects
 * the lookup. Awake has to fill the renderer list first, since dressing an empty list does
 * nothing.
 */
#include "weapons/firearm/FPSWeaponSkin.h"

#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Resources.h"

namespace game {

namespace {

const WeaponInfo* Definitions() {
    const auto& assets = GlobalData::assets;
    return assets && assets->weaponData ? assets->weaponData.get() : nullptr;
}

template <class Type> void Dress(FPSWeaponSkin& skin, Type type) {
    if (const WeaponInfo* definitions = Definitions()) {
        if (const WeaponBaseItem* data = definitions->GetWeaponData(type)) {
            skin.InitMaterial(*data);
        }
    }
}

} // namespace

void FPSWeaponSkin::Awake() {
    // Passing true includes inactive children, so parts hidden at this moment are dressed too.
    if (meshList.empty()) {
        meshList = GetComponentsInChildren<engine::Renderer>(true);
    }
}

void FPSWeaponSkin::OnDestroy() {
    meshList.clear();
    shaderMat = nullptr;
}

void FPSWeaponSkin::InitShotSkin(FPSShooterWeaponType type) {
    Dress(*this, type);
}

void FPSWeaponSkin::InitMeleeSkin(FPSMeleeWeaponType type) {
    Dress(*this, type);
}

void FPSWeaponSkin::InitThrowSkin(FPSThrowWeaponType type) {
    Dress(*this, type);
}

void FPSWeaponSkin::InitMaterial(const WeaponBaseItem& data) {
    if (meshList.empty()) {
        return;
    }
    // Made only once: dressing again with another definition changes the properties below but
    // keeps the first one's base material.
    if (!shaderMat) {
        engine::Ref<engine::Material> source =
            data.material.empty() ? nullptr : engine::Resources::Load<engine::Material>(data.material.path);
        if (!source && meshList.front()) {
            source = meshList.front()->sharedMaterial();
        }
        // Copying keeps the property changes off the source material, which other objects may
        // share. With no source at all, a blank material is used.
        shaderMat = source ? engine::MakeRef<engine::Material>(*source) : engine::MakeRef<engine::Material>();
    }
    for (const engine::Ref<engine::Renderer>& mesh : meshList) {
        if (mesh) {
            mesh->SetSharedMaterial(shaderMat);
        }
    }
    SetMaterial(data);
}

// Needs shaderMat to exist, which InitMaterial ensures before calling.
void FPSWeaponSkin::SetMaterial(const WeaponBaseItem& data) {
    shaderMat->SetColor(MainColor, data.mainColor);
    shaderMat->SetColor(EmissionColor, data.emissionColor);
    shaderMat->SetFloat(Smoothness, data.smoothness);
    shaderMat->SetFloat(Scale, data.scale);
    shaderMat->SetTexture(MainTexture, data.mainTexture.path);
    shaderMat->SetTexture(NormalTexture, data.normalTexture.path);
}

} // namespace game
