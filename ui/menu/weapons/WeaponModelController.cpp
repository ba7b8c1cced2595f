/*
 * Runs the stage on which the menus show a weapon, a prop or a character holding a weapon, with
 * its own layer, light and camera. Show puts up a single model and ShowPersonModel a character;
 * both wake the stage, set the light and hide the model shown before. Models come from
 * GetModelObj, which instantiates each template path once and keeps it in modelDic, and
 * personModelDicts does the same for characters. Hiding keeps these copies; Clear destroys the
 * weapon models, and HidePersonModel destroys the characters and their stand too.
 */
#include "ui/menu/weapons/WeaponModelController.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PropInfo.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "data/save/LocalData.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/menu/character/BattleReadyModelController.h"
#include "ui/menu/weapons/TouchHelper.h"
#include "ui/menu/weapons/WeaponScrollItemData.h"
#include "weapons/firearm/FPSWeaponSkin.h"
#include "weapons/state/FPSWeaponStateRules.h"

namespace game {

namespace {

// Goes through the whole subtree, because a camera's culling mask looks at each object's own
// layer; a child left on another layer would be missing from the showcase.
void PutOnLayer(engine::GameObject& object, int32_t layer) {
    object.SetLayer(layer);
    const engine::Ref<engine::Transform> at = object.transform();
    for (int32_t i = 0; i < at->childCount(); ++i) {
        PutOnLayer(at->GetChild(i)->owner(), layer);
    }
}

void SetModelSkin(const engine::Ref<engine::GameObject>& model, const WeaponBaseItem* definition) {
    if (!model || definition == nullptr) {
        return;
    }
    if (engine::Ref<FPSWeaponSkin> skin = model->GetComponent<FPSWeaponSkin>()) {
        skin->InitMaterial(*definition);
    }
}

// The definition of the weapon a slot holds: the melee weapon for the melee slot, else the gun.
const WeaponBaseItem* SlotWeapon(FPSWeaponEquipState slot) {
    // The rules are built from the save, the tables and the weapons asset, so if one is not loaded
    // the slot counts as holding no weapon.
    if (GlobalData::localData == nullptr || !GlobalData::tableData || !GlobalData::assets ||
        !GlobalData::assets->weaponData) {
        return nullptr;
    }
    FPSWeaponStateRules rules(*GlobalData::localData, *GlobalData::tableData,
                              *GlobalData::assets->weaponData);
    if (slot == FPSWeaponEquipState::Equip2MeleeSlot) {
        return GlobalData::GetWeaponCfg(rules.GetDefaultEquipMeleeWeapon(slot));
    }
    return GlobalData::GetWeaponCfg(rules.GetDefaultEquipShotWeapon(slot));
}

} // namespace

void WeaponModelController::BuildStage(const engine::Ref<engine::GameObject>& stage) {
    auto child = [&](const char* name) {
        engine::Ref<engine::GameObject> made = engine::GameObject::Create(name);
        made->transform()->SetParent(stage->transform(), false);
        made->SetLayer(ShowcaseLayer);
        return made;
    };
    // The stage must already carry the controller; without one no children are made.
    engine::Ref<WeaponModelController> controller = stage->GetComponent<WeaponModelController>();
    if (!controller) {
        return;
    }
    // The models stand 3.2 m in front of the stage camera, a little to its right; a character's
    // feet 0.9 m below its eye line, a weapon (lifted 0.9 m by its template) on it.
    controller->modelContainer = child("ModelContainer")->transform();
    controller->modelContainer->SetLocalPosition({0.9f, -0.9f, 3.2f});
    engine::Ref<engine::GameObject> light = child("ModelLight");
    controller->modelLight = light->AddComponent<engine::Light>();
    controller->modelLight->type = engine::LightType::Directional;
    controller->effectRoot = child("UpgradeEffect");
    controller->effectRoot->SetActive(false);
    engine::Ref<engine::GameObject> camera = child("WeaponUICamera");
    controller->weaponUICamera = camera->AddComponent<engine::Camera>();
    engine::CameraRenderSettings view;
    // Clearing only depth keeps the picture of the screens' camera, and the models are drawn over
    // it.
    view.clearFlags = engine::CameraClearFlags::Depth;
    // The mask has the single bit of the showcase layer, so this camera draws nothing else.
    view.cullingMask = 1 << ShowcaseLayer;
    controller->weaponUICamera->SetRenderSettings(view);
    controller->weaponUICamera->depth = 1.0f; // over the screens' camera
}

void WeaponModelController::Awake() {
    current = this;
}

void WeaponModelController::OnDestroy() {
    // An older controller may be destroyed after a newer one has woken; the test keeps it from
    // clearing the newer one's entry.
    if (current == this) {
        current = nullptr;
    }
}

void WeaponModelController::OnEnable() {
    vp_GlobalEvent<>::Register(EventData::MAIN_PlayerLevelUPSuccess,
                               {this, &WeaponModelController::OnLevelUp});
}

void WeaponModelController::OnDisable() {
    vp_GlobalEvent<>::Unregister(EventData::MAIN_PlayerLevelUPSuccess,
                                 {this, &WeaponModelController::OnLevelUp});
}

void WeaponModelController::Show(const WeaponScrollItemData& entry) {
    PlaceEffect(weaponPage);
    SetActive(true);
    LightOn(true);
    const WeaponBaseItem* definition = entry.GetBaseItem();
    if (definition != nullptr) {
        Light(definition->modelIntensity, definition->modelEulerAngles, definition->modelColor);
    } else if (entry.IsProp() && entry.propData != nullptr) {
        // A prop has no weapon definition, so its light settings come from its own row.
        Light(entry.propData->modelIntensity, entry.propData->modelEulerAngles, entry.propData->modelColor);
    }
    // Hidden before currentModel is replaced, since afterwards the old model could no longer be
    // reached through it. If the new model is missing, the stage shows none.
    HideCurrentModel();
    ShowPersonStand(false);
    currentModel = GetModelObj(entry.GetModel());
    if (currentModel) {
        // Applied at each showing: copies are shared by template path, so another weapon with the
        // same model may have set its own skin last.
        SetModelSkin(currentModel, definition);
        currentModel->SetActive(true);
    }
}

// None and UnEquip mean "as before": None with the sniper slot keeps the character and changes
// only the weapon. The choice is remembered here and not in ShowPersonModel, and CurrentPerson
// looks the character up by it.
void WeaponModelController::ShowPersonModelWithWeapon(CharacterModeType model, FPSWeaponEquipState slot) {
    if (model != CharacterModeType::None) {
        currentModelType = model;
    }
    if (slot != FPSWeaponEquipState::UnEquip) {
        currentEquipState = slot;
    }
    ShowPersonModel(currentModelType, currentEquipState);
}

void WeaponModelController::ShowPersonModel(CharacterModeType model, FPSWeaponEquipState slot) {
    LightOn(true);
    SetActive(true);
    PlaceEffect(personPage);
    HideCurrentModel();
    const PreCreateCharacter* character = AssetsData::GetCharacterDataByModeType(model);
    if (character == nullptr) {
        return;
    }
    // A reference to the cache entry itself, so assigning the new copy below also stores it. The
    // lookup adds an empty entry for a new type, which a failed load has to erase again.
    engine::Ref<engine::GameObject>& person = personModelDicts[model];
    if (!person) {
        engine::Ref<engine::GameObject> original =
            engine::Resources::Load<engine::GameObject>(character->displayModelPrefab.path);
        if (!original) {
            engine::Log::Game(engine::LogLevel::Error,
                              "showcase: no character model \"" + character->displayModelPrefab.path + "\"");
            personModelDicts.erase(model);
            return;
        }
        person = engine::Object::Instantiate(original, modelContainer, false);
        PutOnLayer(*person, ShowcaseLayer);
        person->transform()->SetLocalPosition(character->position2);
        person->transform()->SetLocalEulerAngles(character->rotation2);
        person->transform()->SetLocalScale(character->scale2);
    }
    // Switches off each cached character, the wanted one included, so that only the one activated
    // below is seen.
    for (auto& [type, cached] : personModelDicts) {
        if (cached) {
            cached->SetActive(false);
        }
    }
    Light(character->modelIntensity, character->modelEulerAngles, character->modelColor);
    ShowPersonStand(true);
    person->SetActive(true);
    battleReadyModelController = person->GetComponent<BattleReadyModelController>();
    weaponBaseItem = SlotWeapon(slot);
    if (weaponBaseItem == nullptr) {
        // The character stays on the stage without a weapon.
        return;
    }
    currentModel = GetModelObj(weaponBaseItem->weaponModel);
    SetModelSkin(currentModel, weaponBaseItem);
    if (currentModel && battleReadyModelController) {
        battleReadyModelController->SetWeapon(currentModel, weaponBaseItem->weaponKillType);
    }
}

void WeaponModelController::HidePersonModel(bool) {
    if (currentModel) {
        if (engine::Ref<TouchHelper> spin = currentModel->GetComponent<TouchHelper>()) {
            spin->canRotate = true;
            // The parent is changed before ResetPose, which writes local values; under the
            // character's hand they would give a different place.
            currentModel->transform()->SetParent(modelContainer, false);
            spin->ResetPose();
        } else {
            currentModel->transform()->SetParent(modelContainer, false);
        }
        currentModel->SetActive(false);
    }
    // Takes the stage down and destroys the cached weapon models, the one just put back among
    // them.
    Clear();
    for (auto& [type, person] : personModelDicts) {
        if (person) {
            if (engine::Ref<BattleReadyModelController> pose =
                    person->GetComponent<BattleReadyModelController>()) {
                pose->RemoveWeaponShooter();
            }
            engine::Object::Destroy(person);
        }
    }
    // Emptied so that the next ShowPersonModel makes new copies instead of finding destroyed ones.
    personModelDicts.clear();
    battleReadyModelController = nullptr;
    if (personStand) {
        engine::Object::Destroy(personStand);
        personStand = nullptr;
    }
}

// Made once from the catalogue's person model, at its pose under the container.
void WeaponModelController::ShowPersonStand(bool shown) {
    // A stand that exists is only shown or hidden, and a request to hide never creates one.
    if (!shown || personStand) {
        widgets::Show(personStand, shown);
        return;
    }
    if (!AssetsData::Prefabs) {
        return;
    }
    const PreCreatedUIModel& stand = AssetsData::Prefabs->commonAssets.UIShowPersonModel;
    engine::Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(stand.prefab.path);
    if (!original) {
        return; // the load has logged the missing template
    }
    personStand = engine::Object::Instantiate(original, modelContainer, false);
    PutOnLayer(*personStand, ShowcaseLayer);
    personStand->transform()->SetLocalPosition(stand.position);
    personStand->transform()->SetLocalEulerAngles(stand.rotation);
    personStand->transform()->SetLocalScale(stand.scale);
}

void WeaponModelController::SetEffectShow() {
    if (!effectRoot) {
        return;
    }
    // Activating an object that is already active changes nothing, so it is switched off first to
    // start the effect again.
    if (effectRoot->activeSelf()) {
        effectRoot->SetActive(false);
    }
    effectRoot->SetActive(true);
}

void WeaponModelController::SetActive(bool able) {
    if (active == able) {
        return;
    }
    active = able;
    if (!able) {
        // The light and the model are switched off on their own as well; otherwise they would
        // reappear as they were when the stage is next activated.
        Hide();
    }
    owner().SetActive(able);
}

void WeaponModelController::Hide() {
    LightOn(false);
    HideCurrentModel();
}

void WeaponModelController::Clear() {
    // Comes before the destruction, because hiding still uses currentModel.
    SetActive(false);
    for (auto& [name, model] : modelDic) {
        if (model) {
            engine::Object::Destroy(model);
        }
    }
    modelDic.clear();
    currentModel = nullptr;
}

engine::Ref<engine::GameObject> WeaponModelController::GetModelObj(const TemplateRef& model) {
    if (model.empty()) {
        return nullptr;
    }
    SetActive(true);
    // As with the characters, a reference into the cache: the copy is stored by assignment, and
    // after the erase below the reference must not be used again.
    engine::Ref<engine::GameObject>& cached = modelDic[model.path];
    if (cached) {
        return cached;
    }
    engine::Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(model.path);
    if (!original) {
        engine::Log::Game(engine::LogLevel::Error, "showcase: no model \"" + model.path + "\"");
        modelDic.erase(model.path);
        return nullptr;
    }
    cached = engine::Object::Instantiate(original, modelContainer, false);
    PutOnLayer(*cached, ShowcaseLayer);
    return cached;
}

engine::Ref<engine::GameObject> WeaponModelController::CurrentPerson() const {
    // Uses find, so that asking for a character never adds an empty entry; one that is cached but
    // switched off counts as none.
    auto found = personModelDicts.find(currentModelType);
    return found != personModelDicts.end() && found->second && found->second->activeSelf() ? found->second
                                                                                           : nullptr;
}

void WeaponModelController::Light(float intensity, const engine::Vector3& eulerAngles,
                                  const engine::Color& color) {
    if (!modelLight) {
        return;
    }
    modelLight->intensity = intensity;
    modelLight->color = color;
    modelLight->transform()->SetEulerAngles(eulerAngles);
}

void WeaponModelController::LightOn(bool on) {
    if (modelLight) {
        modelLight->owner().SetActive(on);
    }
}

void WeaponModelController::PlaceEffect(const engine::Vector3& at) {
    if (effectRoot) {
        // Also stops an effect still showing, so it does not carry over to the next page.
        effectRoot->SetActive(false);
        effectRoot->transform()->SetPosition(at);
    }
}

void WeaponModelController::HideCurrentModel() {
    if (currentModel) {
        // The model stays in modelDic, so showing it again needs no new copy.
        currentModel->SetActive(false);
    }
}

} // namespace game
