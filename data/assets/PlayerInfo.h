#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "data/assets/ResourceRef.h"
#include "data/enums/CountryType.h"
#include "data/enums/KillWeaponType.h"
#include "data/enums/LevelType.h"
#include "data/enums/ModeFunctionType.h"
#include "data/enums/PlayerAttributeType.h"
#include "data/enums/PlayerIconType.h"
#include "data/enums/WeaponAttributeType.h"
#include "data/weapons/WeaponRecords.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"

namespace game {

struct IconInfo {
    PlayerIconType type = PlayerIconType::Icon1;
    SpriteRef icon;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&IconInfo::type>("type"), engine::Field<&IconInfo::icon>("icon")};
    }
};

struct CountryInfo {
    CountryType type = CountryType::UN;
    SpriteRef icon;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&CountryInfo::type>("type"),
                          engine::Field<&CountryInfo::icon>("icon")};
    }
};

struct KillWeaponIconInfo {
    KillWeaponType type = KillWeaponType::None;
    SpriteRef sprite;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&KillWeaponIconInfo::type>("type"),
                          engine::Field<&KillWeaponIconInfo::sprite>("sprite")};
    }
};

struct PlayerAttributeInfo {
    PlayerAttributeType type = PlayerAttributeType::None;
    SpriteRef sprite;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PlayerAttributeInfo::type>("type"),
                          engine::Field<&PlayerAttributeInfo::sprite>("sprite")};
    }
};

struct BuffIconData {
    int32_t id = 0;
    SpriteRef icon;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&BuffIconData::id>("id"), engine::Field<&BuffIconData::icon>("icon")};
    }
};

// The settings of one play mode: its functions, texts, colours and advertisement reasons.
struct LevelModeConfigData {
    LevelType mode = LevelType::Mission;
    int32_t selectTypes = 0; // ModeFunctionType bit set: function n is on when bit n is set
    int32_t descLanguageID = 0;
    int32_t winLanguageID = 0;
    int32_t loseLanguageID = 0;
    engine::Color winTxtColor;
    engine::Color loseTxtColor;
    // interstitial advertisement reasons (LogAdType values) at battle start, end and quit
    int32_t startAdType = 0;
    int32_t endAdType = 0;
    int32_t quitAdType = 0;

    // Bit (func mod 32) of selectTypes.
    bool IsEnable(ModeFunctionType func) const;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelModeConfigData::mode>("mode"),
                          engine::Field<&LevelModeConfigData::selectTypes>("selectTypes"),
                          engine::Field<&LevelModeConfigData::descLanguageID>("descLanguageID"),
                          engine::Field<&LevelModeConfigData::winLanguageID>("winLanguageID"),
                          engine::Field<&LevelModeConfigData::loseLanguageID>("loseLanguageID"),
                          engine::Field<&LevelModeConfigData::winTxtColor>("winTxtColor"),
                          engine::Field<&LevelModeConfigData::loseTxtColor>("loseTxtColor"),
                          engine::Field<&LevelModeConfigData::startAdType>("startAdType"),
                          engine::Field<&LevelModeConfigData::endAdType>("endAdType"),
                          engine::Field<&LevelModeConfigData::quitAdType>("quitAdType")};
    }
};

// The player settings data asset: avatars, flags, kill-feed and attribute icons, the mode
// settings, rank and buff icons and the weapon attribute bar maxima. Loaded once, read-only.
class PlayerInfo : public engine::Object {
public:
    static constexpr std::string_view DocumentType = "PlayerInfo";
    PlayerInfo() : Object("PlayerInfo") {}

    std::vector<IconInfo> icons;
    std::vector<CountryInfo> countrys;
    std::vector<KillWeaponIconInfo> killIcons;
    std::vector<PlayerAttributeInfo> abIcons;
    std::vector<LevelModeConfigData> modes;
    std::vector<SpriteRef> militiaryIcons; // rank n at index n - 1
    std::vector<BuffIconData> buffIconDatas;
    std::vector<WeaponTypeAttributeMax> weaponTypeAttributeMaxeData;

    // Look-ups with a fall-back to the first entry throw DataAssetError on an empty list.
    const SpriteRef& GetIcon(PlayerIconType type) const;
    const SpriteRef& GetCountry(CountryType type) const;
    // None is looked up as AK47.
    const SpriteRef& GetKillIcon(KillWeaponType type) const;
    const SpriteRef& GetAbIcon(PlayerAttributeType type) const;
    // None means the mode of the running battle.
    const LevelModeConfigData& GetFunData(LevelType mode) const;
    bool IsEnableFun(ModeFunctionType func, LevelType mode) const;
    // A level below 1 or above the count gives the last icon.
    const SpriteRef& GetMilitiaryLevelIcon(int32_t level) const;
    // The entry must exist (DataAssetError otherwise).
    const SpriteRef& GetBuffIcon(int32_t id) const;
    // The attribute entry must exist (DataAssetError); a slot without an entry gives 0.
    float GetAttributeMax(WeaponAttributeType attribute, FPSWeaponEquipState slot) const;

    // Where `LevelType::None` finds the mode being played (the battle state sets it).
    static void SetPlayingModeSource(std::function<LevelType()> source);

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&PlayerInfo::icons>("icons"),
            engine::Field<&PlayerInfo::countrys>("countrys"),
            engine::Field<&PlayerInfo::killIcons>("killIcons"),
            engine::Field<&PlayerInfo::abIcons>("abIcons"),
            engine::Field<&PlayerInfo::modes>("modes"),
            engine::Field<&PlayerInfo::militiaryIcons>("militiaryIcons"),
            engine::Field<&PlayerInfo::buffIconDatas>("buffIconDatas"),
            engine::Field<&PlayerInfo::weaponTypeAttributeMaxeData>("weaponTypeAttributeMaxeData")};
    }
};

} // namespace game
