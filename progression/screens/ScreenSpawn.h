#pragma once

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "progression/ProgressionRewards.h"
#include "ui/battle/FPSUIControl.h"

#include <string>
#include <vector>

namespace game {

// A progression screen of type T from the pool of its template (`T::TemplatePath`), its opening
// logged through the screen opener; null (logged) when the template or its component is missing.
template <class T> engine::Ref<T> SpawnScreen() {
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(T::TemplatePath);
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error, std::string("no template \"") + T::TemplatePath + "\"");
        return nullptr;
    }
    engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(prefab);
    engine::Ref<T> screen = copy->GetComponent<T>();
    if (!screen) {
        engine::Log::Game(engine::LogLevel::Error, std::string("template \"") + T::TemplatePath +
                                                       "\" has no " + std::string(T::typeName));
        PoolManager::ReleaseObject(copy);
        return nullptr;
    }
    FPSUIControl::LogOpened(std::string(T::typeName));
    return screen;
}

// The items-received pop-up for what a claim granted, one per good.
inline void ShowGrantedGoods(const std::vector<GrantedGoods>& granted) {
    FPSUIControl& opener = *FPSUIControl::Instance();
    for (const GrantedGoods& goods : granted) {
        switch (goods.goodsClass) {
        case GoodsClassType::Gold:
            opener.ShowUnlockUI(goods.count, false, nullptr, 0.0f);
            break;
        case GoodsClassType::Prop:
            opener.ShowUnlockUI(static_cast<FPSPropType>(goods.type), nullptr, goods.count, 0.0f);
            break;
        case GoodsClassType::Weapon:
            opener.ShowUnlockUI(static_cast<FPSShooterWeaponType>(goods.type), nullptr, goods.count, 0.0f);
            break;
        case GoodsClassType::Zombie:
            opener.ShowUnlockUI(static_cast<FPSMeleeWeaponType>(goods.type), nullptr, goods.count, 0.0f);
            break;
        case GoodsClassType::None:
            break;
        }
    }
}

} // namespace game
