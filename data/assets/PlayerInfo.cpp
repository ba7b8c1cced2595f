/*
 * Answers look-ups in the player settings by scanning its lists from the front, so the first of
 * several duplicate entries wins. What a miss does depends on the list: icons and mode settings
 * fall back to the first entry, a buff icon or attribute throws, and a mode function counts as
 * off. References returned point into the lists and last only while those stay unchanged. Look-ups
 * by mode None first ask a process-wide callback, which must be set beforehand.
 */
#include "data/assets/PlayerInfo.h"

#include <string>

#include "data/assets/AssetJson.h"
#include "data/assets/DataAssetError.h"

namespace game {

namespace {

// Holds the one callback shared by all PlayerInfo objects. It is built on first use, so it exists
// whenever another static object's constructor reaches it, and it is returned by reference so that
// the setter can replace it.
std::function<LevelType()>& PlayingModeSource() {
    static std::function<LevelType()> source;
    return source;
}

// The first entry whose key matches, else the first entry; an empty list is an authoring
// error with no answer.
template <class Entry, class Key, class Get>
const Entry& FirstOrFallback(const std::vector<Entry>& list, Key key, Get get, const char* listName) {
    if (list.empty()) {
        throw DataAssetError(std::string("PlayerInfo.") + listName + " is empty: no entry to fall back to");
    }
    for (const Entry& entry : list) {
        if (get(entry) == key) {
            return entry;
        }
    }
    return list.front();
}

} // namespace

bool LevelModeConfigData::IsEnable(ModeFunctionType func) const {
    // The unsigned modulo keeps the shift within 0 to 31, as shifting a 32-bit value further is
    // undefined. Function 33 therefore tests bit 1, and -1 tests bit 31.
    const uint32_t bit = static_cast<uint32_t>(static_cast<int32_t>(func)) % 32u;
    return (static_cast<uint32_t>(selectTypes) >> bit & 1u) != 0;
}

const SpriteRef& PlayerInfo::GetIcon(PlayerIconType type) const {
    return FirstOrFallback(
               icons, type, [](const IconInfo& e) { return e.type; }, "icons")
        .icon;
}

const SpriteRef& PlayerInfo::GetCountry(CountryType type) const {
    return FirstOrFallback(
               countrys, type, [](const CountryInfo& e) { return e.type; }, "countrys")
        .icon;
}

const SpriteRef& PlayerInfo::GetKillIcon(KillWeaponType type) const {
    // The swap happens before the search, so an entry keyed None is never matched; it can only
    // come back as the first-entry fallback.
    const KillWeaponType key = type == KillWeaponType::None ? KillWeaponType::AK47 : type;
    return FirstOrFallback(
               killIcons, key, [](const KillWeaponIconInfo& e) { return e.type; }, "killIcons")
        .sprite;
}

const SpriteRef& PlayerInfo::GetAbIcon(PlayerAttributeType type) const {
    return FirstOrFallback(
               abIcons, type, [](const PlayerAttributeInfo& e) { return e.type; }, "abIcons")
        .sprite;
}

const LevelModeConfigData& PlayerInfo::GetFunData(LevelType mode) const {
    if (mode == LevelType::None) {
        if (!PlayingModeSource()) {
            throw DataAssetError("PlayerInfo.GetFunData(None): no source of the mode being played is set");
        }
        // The source is asked once; if it answers None too, the search simply runs with None.
        mode = PlayingModeSource()();
    }
    return FirstOrFallback(
        modes, mode, [](const LevelModeConfigData& e) { return e.mode; }, "modes");
}

bool PlayerInfo::IsEnableFun(ModeFunctionType func, LevelType mode) const {
    if (mode == LevelType::None) {
        if (!PlayingModeSource()) {
            throw DataAssetError("PlayerInfo.IsEnableFun(None): no source of the mode being played is set");
        }
        mode = PlayingModeSource()();
    }
    for (const LevelModeConfigData& entry : modes) {
        if (entry.mode == mode) {
            return entry.IsEnable(func);
        }
    }
    // A mode without an entry has no functions, whereas GetFunData would answer with the first
    // entry's settings.
    return false;
}

const SpriteRef& PlayerInfo::GetMilitiaryLevelIcon(int32_t level) const {
    if (militiaryIcons.empty()) {
        throw DataAssetError("PlayerInfo.militiaryIcons is empty: no rank icon to give");
    }
    // With 5 icons, level 5 reads index 4, and levels 0 and 6 also end at index 4.
    if (level < 1 || level > static_cast<int32_t>(militiaryIcons.size())) {
        return militiaryIcons.back();
    }
    return militiaryIcons[static_cast<std::size_t>(level - 1)];
}

const SpriteRef& PlayerInfo::GetBuffIcon(int32_t id) const {
    for (const BuffIconData& entry : buffIconDatas) {
        if (entry.id == id) {
            return entry.icon;
        }
    }
    throw DataAssetError("PlayerInfo.buffIconDatas has no entry for buff id " + std::to_string(id));
}

float PlayerInfo::GetAttributeMax(WeaponAttributeType attribute, FPSWeaponEquipState slot) const {
    for (const WeaponTypeAttributeMax& entry : weaponTypeAttributeMaxeData) {
        if (entry.attributeType != attribute) {
            continue;
        }
        for (const WeaponTypeData& data : entry.weaponTypeDatas) {
            if (data.attributeType == slot) {
                return data.AttributeMax;
            }
        }
        // The search stops at the first entry for the attribute; a later duplicate holding the
        // slot is not consulted.
        return 0.0f;
    }
    throw DataAssetError("PlayerInfo.weaponTypeAttributeMaxeData has no entry for attribute " +
                         EnumName(attribute));
}

void PlayerInfo::SetPlayingModeSource(std::function<LevelType()> source) {
    PlayingModeSource() = std::move(source);
}

} // namespace game
