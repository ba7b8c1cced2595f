#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "data/assets/ResourceRef.h"
#include "data/enums/CharacterModeType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Light;
class Transform;
} // namespace engine

namespace game {

class BattleReadyModelController;
class WeaponScrollItemData;
struct WeaponBaseItem;

// The menus' model stage: shows the weapon or prop selected on the weapon screen, or a character
// holding the weapon of a slot, lit by the light settings of what it shows. Models are made on
// first use and cached (weapons and props until `Clear`, characters until `HidePersonModel`).
// The one stage lives under the scene flow, which switches it off when a battle starts; it is
// never pooled.
class WeaponModelController : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "WeaponModelController";
    // The layer the stage's camera draws and its models are put on.
    static constexpr int32_t ShowcaseLayer = 20;

    engine::Ref<engine::Transform> modelContainer;
    engine::Ref<engine::Light> modelLight;
    engine::Ref<engine::GameObject> effectRoot;
    engine::Ref<engine::Camera> weaponUICamera;
    engine::Vector3 weaponPage{-0.95f, -1.14f, 3.16f}; // effect position for a weapon
    engine::Vector3 personPage{-1.3f, -1.14f, 3.16f};  // effect position for a character

    // Gives a stage object made by code its container, light, effect and camera.
    static void BuildStage(const engine::Ref<engine::GameObject>& stage);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The stage that woke last and lives, or null: what the menu's screens show their models on.
    static WeaponModelController* Current() { return current; }

    // showing
    void Show(const WeaponScrollItemData& entry);
    // `None` and `UnEquip` keep the last character and slot.
    void ShowPersonModelWithWeapon(CharacterModeType model, FPSWeaponEquipState slot);
    void ShowPersonModel(CharacterModeType model, FPSWeaponEquipState slot);
    // Takes the held weapon back, then destroys every cached model.
    void HidePersonModel(bool hideGo);
    // Restarts the upgrade effect.
    void SetEffectShow();

    // switching
    // Nothing when already so; switching off hides the light and the model first.
    void SetActive(bool able);
    void Hide();
    // Off, and every cached weapon and prop model destroyed.
    void Clear();
    bool isActive() const { return active; }

    // The cached model of a template, made under the container on first use; null for an empty
    // or unknown template.
    engine::Ref<engine::GameObject> GetModelObj(const TemplateRef& model);

    // what is shown
    const engine::Ref<engine::GameObject>& CurrentModel() const { return currentModel; }
    engine::Ref<engine::GameObject> CurrentPerson() const;
    CharacterModeType currentModelType = CharacterModeType::None;
    FPSWeaponEquipState currentEquipState = FPSWeaponEquipState::Equip2MainSlot;
    std::size_t CachedModelCount() const { return modelDic.size(); }
    std::size_t CachedPersonCount() const { return personModelDicts.size(); }
    // The stand a character is shown on (the catalogue's person model), or null.
    const engine::Ref<engine::GameObject>& PersonStand() const { return personStand; }

    static constexpr auto Fields() {
        using T = WeaponModelController;
        return std::tuple{engine::Field<&T::modelContainer>("modelContainer"),
                          engine::Field<&T::modelLight>("modelLight"),
                          engine::Field<&T::effectRoot>("effectRoot"),
                          engine::Field<&T::weaponUICamera>("weaponUICamera"),
                          engine::Field<&T::weaponPage>("weaponPage"),
                          engine::Field<&T::personPage>("personPage")};
    }

private:
    void Light(float intensity, const engine::Vector3& eulerAngles, const engine::Color& color);
    void LightOn(bool on);
    void PlaceEffect(const engine::Vector3& at);
    void HideCurrentModel();
    void ShowPersonStand(bool shown);
    void OnLevelUp() { SetEffectShow(); }

    std::map<std::string, engine::Ref<engine::GameObject>> modelDic;
    std::map<CharacterModeType, engine::Ref<engine::GameObject>> personModelDicts;
    engine::Ref<engine::GameObject> currentModel;
    engine::Ref<engine::GameObject> personStand;
    engine::Ref<BattleReadyModelController> battleReadyModelController;
    const WeaponBaseItem* weaponBaseItem = nullptr;
    bool active = true;
    static inline WeaponModelController* current = nullptr;
};

} // namespace game
