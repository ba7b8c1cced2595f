/*
 * Gives the body its own material copy in Awake, then passes blink requests on to the effect that
 * recolours it.
 */
#include "weapons/effects/UpdateShadowHandle.h"

namespace game {

void UpdateShadowHandle::Awake() {
    cacheTrans = transform();
    engine::Ref<engine::Material> source = targetMat;
    if (!source && renderMesh) {
        source = renderMesh->sharedMaterial();
    }
    // With no source at all a blank material is made, so the blink still receives one.
    updateMat = source ? engine::MakeRef<engine::Material>(*source) : engine::MakeRef<engine::Material>();
    if (renderMesh) {
        renderMesh->SetSharedMaterial(updateMat);
    }
    if (immortalEff) {
        immortalEff->Init(updateMat);
    }
}

void UpdateShadowHandle::SetImmortal(bool able) {
    if (immortalEff) {
        immortalEff->SetImmortal(able);
    }
}

} // namespace game
