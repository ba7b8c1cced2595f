/*
 * Answers by-ID queries on a Config, with one getter per row type, all passing through a single
 * template. A getter hands on the ID, the caller's fallback and its own name; Lookup picks the
 * table from the row type, asks that table's index for a position and returns the address of the
 * row there. A query thus costs a hash probe rather than a scan of the list. A miss ends in the
 * fallback or, without one, in a logged error and null.
 */
#include "data/config/Config.h"

#include <optional>
#include <string>

namespace game {

// Row is deduced from the type of def, so even a null def selects the table;
// ConfigTableMembers<Row> then names the matching index and list in Config. A row found this way
// belongs to the Config's list, not to the caller.
template <class Row>
const Row* Config::Lookup(int32_t ID, const Row* def, std::string_view lookupName) const {
    const auto& index = this->*ConfigTableMembers<Row>::byID;
    if (const std::optional<std::size_t> found = index.Find(ID)) {
        // The index stores positions, not pointers, so the list must keep the order it had when
        // the index was filled; otherwise an ID would yield another row.
        return &(this->*ConfigTableMembers<Row>::list)[*found];
    }
    // Passing a def means a miss is expected, so nothing is logged. It comes back as given, and
    // its own ID need not match the one asked for.
    if (def != nullptr) {
        return def;
    }
    // The name tells which getter missed: level 7 logs "GetLevelsByID failed, ID: 7". Callers
    // without a def have to handle the null.
    TableLogger.Error(std::string(lookupName) + " failed, ID: " + std::to_string(ID));
    return nullptr;
}

const GameConstDefine* Config::GetGameConstByID(int32_t ID, const GameConstDefine* def) const {
    // The text serves only the log message. The table follows from def's type, so a getter copied
    // with the old text would still find the right row but report the wrong name.
    return Lookup(ID, def, "GetGameConstByID");
}

const LevelsDefine* Config::GetLevelsByID(int32_t ID, const LevelsDefine* def) const {
    return Lookup(ID, def, "GetLevelsByID");
}

const BotsDefine* Config::GetBotsByID(int32_t ID, const BotsDefine* def) const {
    return Lookup(ID, def, "GetBotsByID");
}

const PropsDefine* Config::GetPropsByID(int32_t ID, const PropsDefine* def) const {
    return Lookup(ID, def, "GetPropsByID");
}

const BotWeaponsDefine* Config::GetBotWeaponsByID(int32_t ID, const BotWeaponsDefine* def) const {
    return Lookup(ID, def, "GetBotWeaponsByID");
}

const SignInRewardsDefine* Config::GetSignInRewardsByID(int32_t ID, const SignInRewardsDefine* def) const {
    return Lookup(ID, def, "GetSignInRewardsByID");
}

const FunctionUnlockDefine* Config::GetFunctionUnlockByID(int32_t ID, const FunctionUnlockDefine* def) const {
    return Lookup(ID, def, "GetFunctionUnlockByID");
}

const WeaponsDefine* Config::GetWeaponsByID(int32_t ID, const WeaponsDefine* def) const {
    return Lookup(ID, def, "GetWeaponsByID");
}

const MeleeWeaponDefine* Config::GetMeleeWeaponByID(int32_t ID, const MeleeWeaponDefine* def) const {
    return Lookup(ID, def, "GetMeleeWeaponByID");
}

const StarRewardDefine* Config::GetStarRewardByID(int32_t ID, const StarRewardDefine* def) const {
    return Lookup(ID, def, "GetStarRewardByID");
}

const StarRewardItemDefine* Config::GetStarRewardItemByID(int32_t ID, const StarRewardItemDefine* def) const {
    return Lookup(ID, def, "GetStarRewardItemByID");
}

const GoodsConfigDefine* Config::GetGoodsConfigByID(int32_t ID, const GoodsConfigDefine* def) const {
    return Lookup(ID, def, "GetGoodsConfigByID");
}

const PlayerAttributeDefine* Config::GetPlayerAttributeByID(int32_t ID,
                                                            const PlayerAttributeDefine* def) const {
    return Lookup(ID, def, "GetPlayerAttributeByID");
}

const PlayerAttributeLevelDefine*
Config::GetPlayerAttributeLevelByID(int32_t ID, const PlayerAttributeLevelDefine* def) const {
    return Lookup(ID, def, "GetPlayerAttributeLevelByID");
}

const TaskDefine* Config::GetTaskByID(int32_t ID, const TaskDefine* def) const {
    return Lookup(ID, def, "GetTaskByID");
}

const MilitaryRankDefine* Config::GetMilitaryRankByID(int32_t ID, const MilitaryRankDefine* def) const {
    return Lookup(ID, def, "GetMilitaryRankByID");
}

const KillWeaponTypeConfigDefine*
Config::GetKillWeaponTypeConfigByID(int32_t ID, const KillWeaponTypeConfigDefine* def) const {
    return Lookup(ID, def, "GetKillWeaponTypeConfigByID");
}

const BattleBuffDefine* Config::GetBattleBuffByID(int32_t ID, const BattleBuffDefine* def) const {
    return Lookup(ID, def, "GetBattleBuffByID");
}

const TowerRewardDefine* Config::GetTowerRewardByID(int32_t ID, const TowerRewardDefine* def) const {
    return Lookup(ID, def, "GetTowerRewardByID");
}

const WeaponUpgradeDefine* Config::GetWeaponUpgradeByID(int32_t ID, const WeaponUpgradeDefine* def) const {
    return Lookup(ID, def, "GetWeaponUpgradeByID");
}

const CharacterFactionDefine* Config::GetCharacterFactionByID(int32_t ID,
                                                              const CharacterFactionDefine* def) const {
    return Lookup(ID, def, "GetCharacterFactionByID");
}

const CharacterDefine* Config::GetCharacterByID(int32_t ID, const CharacterDefine* def) const {
    return Lookup(ID, def, "GetCharacterByID");
}

const StoreRewardDefine* Config::GetStoreRewardByID(int32_t ID, const StoreRewardDefine* def) const {
    return Lookup(ID, def, "GetStoreRewardByID");
}

const LanguageDefine* Config::GetLanguageByID(int32_t ID, const LanguageDefine* def) const {
    return Lookup(ID, def, "GetLanguageByID");
}

} // namespace game
