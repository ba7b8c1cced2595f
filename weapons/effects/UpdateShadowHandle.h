#pragma once

#include <tuple>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "weapons/effects/ImmortalEffect.h"

namespace game {

// Dresses a body's renderer in a material of its own, made when the body is first active from
// `targetMat` (the renderer's own material when none is given), and hands that copy to the body's
// spawn-protection blink, so the blink recolours this body alone.
class UpdateShadowHandle : public engine::Behaviour {
public:
    engine::Ref<engine::Material> targetMat;
    engine::Ref<engine::Renderer> renderMesh;
    engine::Ref<ImmortalEffect> immortalEff;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&UpdateShadowHandle::renderMesh>("renderMesh"),
                          engine::Field<&UpdateShadowHandle::immortalEff>("immortalEff")};
    }

    void Awake() override;
    void OnDestroy() override { updateMat = nullptr; }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

    // Starts or stops the blink, when the body has one.
    void SetImmortal(bool able);
    const engine::Ref<engine::Material>& material() const { return updateMat; }

private:
    engine::Ref<engine::Transform> cacheTrans;
    engine::Ref<engine::Material> updateMat;
};

} // namespace game
