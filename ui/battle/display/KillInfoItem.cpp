#include "ui/battle/display/KillInfoItem.h"

#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/Utils.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/battle/display/DisplayWidgets.h"

namespace game {

namespace {

bool IsZombieClaw(KillWeaponType type) {
    return type == KillWeaponType::Zombie1 || type == KillWeaponType::Zombie2 ||
           type == KillWeaponType::Zombie3;
}

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Image>& image) {
    return image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

std::string KillInfoItem::PlainName(std::string_view name) {
    std::string plain;
    plain.reserve(name.size());
    for (char c : name) {
        if (c != '<' && c != '>') {
            plain += c;
        }
    }
    return plain;
}

void KillInfoItem::Awake() {
    if (auto rect = RectOf(weaponIcon)) {
        weaponOriginPos = rect->anchoredPosition();
    }
}

void KillInfoItem::ShowKillItem(FactionType deathFaction, const std::string& killer,
                                const std::string& killed, bool headShot, KillWeaponType killType) {
    shown = true;
    widgets::Show(killItemRoot, true);
    widgets::Show(messageItemRoot, false);
    if (weaponIcon) {
        if (GlobalData::assets && GlobalData::assets->playerData) {
            widgets::SetSprite(weaponIcon, GlobalData::assets->playerData->GetKillIcon(killType), false);
        }
        weaponIcon->transform()->SetLocalScale(IsZombieClaw(killType) ? zombieScale : otherScale);
    }
    const bool tDied = deathFaction == FactionType::T;
    widgets::SetText(killerTxt, PlainName(killer), tDied ? blueColor : redColor);
    widgets::SetText(killedTxt, PlainName(killed), tDied ? redColor : blueColor);
    widgets::Show(headshotIcon, headShot);
    if (auto rect = RectOf(weaponIcon)) {
        rect->SetAnchoredPosition(headShot ? weaponOriginPos : engine::Vector2{0.0f, 0.0f});
    }
    StopCoroutine(releaseCor);
    releaseCor = StartCoroutine(ReleaseAfter(releaseTime));
}

void KillInfoItem::ShowPlayerMessage(const std::string& senderName, const std::string& info) {
    shown = true;
    widgets::Show(killItemRoot, false);
    widgets::Show(messageItemRoot, true);
    StopCoroutine(releaseCor);
    releaseCor = {};
    widgets::SetText(message, "<color=#" + Utils::ColorToHex(blueColor) + ">" + PlainName(senderName) +
                                  "</color>: <color=#" + Utils::ColorToHex(redColor) + ">" + PlainName(info) +
                                  "</color>");
}

engine::Routine KillInfoItem::ReleaseAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    releaseCor = {};
    ReleaseNow();
}

void KillInfoItem::ReleaseNow() {
    if (!shown) {
        return;
    }
    shown = false;
    StopCoroutine(releaseCor);
    releaseCor = {};
    if (onRelease) {
        onRelease(*this);
    }
    PoolManager::ReleaseObject(gameObject());
}

void KillInfoItem::OnDisable() {
    ReleaseNow();
}

void KillInfoItem::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
