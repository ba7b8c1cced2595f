/*
 * Holds one requested showcase name until the scene flow takes it, then resolves that name to
 * something to display. Show tries the fixed screen names first, then the character models, then
 * the items of the weapon and prop lists, and stops at the first match. Screens open through the
 * UI classes, while models go to the stage passed in. A name that matches nowhere is logged as an
 * error.
 */
#include "flow/boot/DevelopmentShowcase.h"

#include "core/framework/log/GameLog.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/enums/CharacterModeType.h"
#include "data/global/GlobalData.h"
#include "platform/engine/system/Log.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/prepare/BattleReadyUI.h"
#include "ui/menu/weapons/WeaponLists.h"
#include "ui/menu/weapons/WeaponModelController.h"

#include <utility>

namespace game {

namespace {

std::optional<std::string>& Requested() {
    static std::optional<std::string> name;
    return name;
}

// The template name a showcase model is registered under ("Weapons/Show/AWP" -> "AWP").
std::string ModelName(const WeaponScrollItemData& entry) {
    const std::string path = entry.GetModel().path;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void DevelopmentShowcase::Request(std::string name) {
    Requested() = std::move(name);
}

std::optional<std::string> DevelopmentShowcase::Take() {
    // Leaves nullopt behind, so the name is handed out once per Request.
    return std::exchange(Requested(), std::nullopt);
}

bool DevelopmentShowcase::Show(WeaponModelController& stage, const std::string& name) {
    if (name == "WeaponUI") {
        FPSUIControl::Instance()->ShowCharacterWeaponUI();
        GameLog::Step("showcase: " + name);
        return true;
    }
    if (name == "StoreUI") {
        FPSUIControl::Instance()->ShowStoreUI(nullptr, 0);
        GameLog::Step("showcase: " + name);
        return true;
    }
    if (name == "CharacterUI") {
        FPSUIControl::Instance()->ShowPlayerCharacterUI(0, nullptr);
        GameLog::Step("showcase: " + name);
        return true;
    }
    if (name == "BattleReadyUI") {
        BattleReadyUI::Open(LevelType::Mission, nullptr);
        GameLog::Step("showcase: " + name);
        return true;
    }
    // None is a value of the enum too, so it is ruled out here and the text "None" goes on to the
    // item search.
    const std::optional<CharacterModeType> model = EnumParse<CharacterModeType>(name);
    if (model && *model != CharacterModeType::None) {
        stage.ShowPersonModelWithWeapon(*model, FPSWeaponEquipState::Equip2MainSlot);
        GameLog::Step("showcase: " + name);
        return true;
    }
    // The lists are built from both tables, so with either one not loaded the search is skipped
    // and the name ends in the error below.
    if (GlobalData::assets && GlobalData::assets->weaponData && GlobalData::assets->propData) {
        WeaponLists lists =
            WeaponLists::Build(*GlobalData::assets->weaponData, *GlobalData::assets->propData);
        // Pointers let the loop visit the lists without copying them. Their order decides when two
        // entries share a model name: a main weapon is found before a prop.
        for (auto* list : {&lists.mainWeaponDatas, &lists.secWeapoonDatas, &lists.handgunWeaponDatas,
                           &lists.meleeWeaponDatas, &lists.zombieWeaponDatas, &lists.propDatas}) {
            for (const WeaponScrollItemData& entry : *list) {
                if (ModelName(entry) == name) {
                    stage.Show(entry);
                    GameLog::Step("showcase: " + name);
                    return true;
                }
            }
        }
    }
    engine::Log::Game(engine::LogLevel::Error,
                      "showcase: no weapon, prop or character named \"" + name + "\"");
    return false;
}

} // namespace game
