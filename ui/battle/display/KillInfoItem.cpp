/*
 * Fills one pooled feed line as a kill or a radio message and returns it to the pool. Either Show
 * method marks the line shown and sets both roots, so a reused line does not keep the other
 * layout. A kill line starts a timer; a message cancels one left running. The timer, the feed and
 * OnDisable all end in ReleaseNow, where the shown flag lets a life end only once.
 */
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

// Room for a radio line: its markup and two names.
constexpr std::size_t MessageRoom = 256;

// Appends straight to the caller's string, which spares ShowPlayerMessage the temporary that
// PlainName would make.
void AppendPlain(std::string& out, std::string_view name) {
    for (char c : name) {
        if (c != '<' && c != '>') {
            out += c;
        }
    }
}

} // namespace

std::string KillInfoItem::PlainName(std::string_view name) {
    std::string plain;
    plain.reserve(name.size());
    AppendPlain(plain, name);
    return plain;
}

void KillInfoItem::Awake() {
    if (message) {
        // The message text gets its room here, when the line is made, not in a battle frame.
        const std::string authored = message->text();
        // Filling with 256 spaces first grows the text's buffer; the authored text then goes back
        // in.
        message->AssignText(std::string(MessageRoom, ' '));
        message->AssignText(authored);
    }
    // The authored place is kept for head shots; ShowKillItem moves the icon to (0, 0) for other
    // kills.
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
        // Without the player assets the icon keeps its earlier sprite, but the scale below is
        // still set.
        if (GlobalData::assets && GlobalData::assets->playerData) {
            widgets::SetSprite(weaponIcon, GlobalData::assets->playerData->GetKillIcon(killType), false);
        }
        weaponIcon->transform()->SetLocalScale(IsZombieClaw(killType) ? zombieScale : otherScale);
    }
    // Both colours follow from the victim's side: when a T dies, the victim is red and the killer
    // blue, whatever side the killer was on.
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

void KillInfoItem::ShowPlayerMessage(std::string_view senderName, std::string_view info) {
    shown = true;
    widgets::Show(killItemRoot, false);
    widgets::Show(messageItemRoot, true);
    StopCoroutine(releaseCor);
    releaseCor = {};
    if (!message) {
        return;
    }
    // Built in one buffer kept for the process and copied into the text's own room, so a radio
    // line allocates nothing once lines as long have been shown.
    static std::string line = [] {
        std::string room;
        room.reserve(MessageRoom);
        return room;
    }();
    // Only the sender and the text go through AppendPlain; the colour tags added here must keep
    // their brackets.
    line.clear();
    line.append("<color=#").append(Utils::ColorToHex(blueColor)).append(">");
    AppendPlain(line, senderName);
    line.append("</color>: <color=#").append(Utils::ColorToHex(redColor)).append(">");
    AppendPlain(line, info);
    line.append("</color>");
    message->AssignText(line);
}

engine::Routine KillInfoItem::ReleaseAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Forgets the handle first, as ReleaseNow would otherwise try to stop the routine that is
    // calling it.
    releaseCor = {};
    ReleaseNow();
}

void KillInfoItem::ReleaseNow() {
    if (!shown) {
        return;
    }
    // Cleared before the callback and the pool call, so an OnDisable they cause returns at the
    // check above.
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
