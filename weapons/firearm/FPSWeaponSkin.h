#pragma once

#include <string_view>
#include <vector>

#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSThrowWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/render/Renderer.h"

namespace engine {
class Material;
} // namespace engine

namespace game {

struct WeaponBaseItem;

// On a weapon model: dresses its renderers in the weapon definition's skin. The first
// dressing makes the skin material, a copy of the definition's material (of the first listed
// renderer's own when the definition names none), which every listed renderer then shares;
// each dressing sets the definition's colours, smoothness, bump scale and textures on it.
class FPSWeaponSkin : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSWeaponSkin";

    // material property names
    static constexpr std::string_view MainColor = "_BaseColor";
    static constexpr std::string_view MainTexture = "_BaseMap";
    static constexpr std::string_view Smoothness = "_Smoothness";
    static constexpr std::string_view Scale = "_BumpScale";
    static constexpr std::string_view NormalTexture = "_NMRMap";
    static constexpr std::string_view EmissionColor = "_EmissionColor";

    // The renderers dressed: the model's own and its children's, collected when created unless set.
    std::vector<engine::Ref<engine::Renderer>> meshList;

    // The skin of the weapon's definition; nothing without one.
    void InitShotSkin(FPSShooterWeaponType type);
    void InitMeleeSkin(FPSMeleeWeaponType type);
    void InitThrowSkin(FPSThrowWeaponType type);
    // With an empty renderer list nothing happens.
    void InitMaterial(const WeaponBaseItem& data);
    const engine::Ref<engine::Material>& SkinMaterial() const { return shaderMat; }

    void Awake() override;
    void OnDestroy() override;

private:
    void SetMaterial(const WeaponBaseItem& data);

    engine::Ref<engine::Material> shaderMat;
};

} // namespace game
