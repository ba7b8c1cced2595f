#pragma once

#include "data/config/ConfigFormat.h"
#include "data/config/ConfigIndex.h"
#include "data/config/ConfigReader.h"
#include "data/config/ConfigStorage.h"
#include "data/config/ConfigTableLogger.h"
#include "platform/engine/routine/Routine.h"

#include "data/config/BattleBuffDefine.h"
#include "data/config/BotWeaponsDefine.h"
#include "data/config/BotsDefine.h"
#include "data/config/CharacterDefine.h"
#include "data/config/CharacterFactionDefine.h"
#include "data/config/FunctionUnlockDefine.h"
#include "data/config/GameConstDefine.h"
#include "data/config/GoodsConfigDefine.h"
#include "data/config/KillWeaponTypeConfigDefine.h"
#include "data/config/LanguageDefine.h"
#include "data/config/LevelsDefine.h"
#include "data/config/MeleeWeaponDefine.h"
#include "data/config/MilitaryRankDefine.h"
#include "data/config/PlayerAttributeDefine.h"
#include "data/config/PlayerAttributeLevelDefine.h"
#include "data/config/PropsDefine.h"
#include "data/config/SignInRewardsDefine.h"
#include "data/config/StarRewardDefine.h"
#include "data/config/StarRewardItemDefine.h"
#include "data/config/StoreRewardDefine.h"
#include "data/config/TaskDefine.h"
#include "data/config/TowerRewardDefine.h"
#include "data/config/WeaponUpgradeDefine.h"
#include "data/config/WeaponsDefine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace game {

template <class Row> struct ConfigTableMembers;

// The design tables read from "config.bin": one public row list per table in
// file order, and one private ID dictionary per table filled once at the end
// of reading. The rows' texts and lists view into the table set's storage (the
// file's bytes and one arena), which copies of the set share, so a row lives no
// longer than the last set that holds it. One instance per successful load; the
// boot keeps it for the run and nothing changes it afterwards.
class Config {
public:
    // The table set's error log: no output attached unless a test attaches one.
    ConfigTableLogger TableLogger;

    // tables (index order)
    std::vector<GameConstDefine> GameConst;
    std::vector<LevelsDefine> Levels;
    std::vector<BotsDefine> Bots;
    std::vector<PropsDefine> Props;
    std::vector<BotWeaponsDefine> BotWeapons;
    std::vector<SignInRewardsDefine> SignInRewards;
    std::vector<FunctionUnlockDefine> FunctionUnlock;
    std::vector<WeaponsDefine> Weapons;
    std::vector<MeleeWeaponDefine> MeleeWeapon;
    std::vector<StarRewardDefine> StarReward;
    std::vector<StarRewardItemDefine> StarRewardItem;
    std::vector<GoodsConfigDefine> GoodsConfig;
    std::vector<PlayerAttributeDefine> PlayerAttribute;
    std::vector<PlayerAttributeLevelDefine> PlayerAttributeLevel;
    std::vector<TaskDefine> Task;
    std::vector<MilitaryRankDefine> MilitaryRank;
    std::vector<KillWeaponTypeConfigDefine> KillWeaponTypeConfig;
    std::vector<BattleBuffDefine> BattleBuff;
    std::vector<TowerRewardDefine> TowerReward;
    std::vector<WeaponUpgradeDefine> WeaponUpgrade;
    std::vector<CharacterFactionDefine> CharacterFaction;
    std::vector<CharacterDefine> Character;
    std::vector<StoreRewardDefine> StoreReward;
    std::vector<LanguageDefine> Language;

    // Lookups by ID: the row; else `def` when given (no message); else nothing,
    // with "Get<Table>ByID failed, ID: <ID>" written to TableLogger.
    const GameConstDefine* GetGameConstByID(int32_t ID, const GameConstDefine* def = nullptr) const;
    const LevelsDefine* GetLevelsByID(int32_t ID, const LevelsDefine* def = nullptr) const;
    const BotsDefine* GetBotsByID(int32_t ID, const BotsDefine* def = nullptr) const;
    const PropsDefine* GetPropsByID(int32_t ID, const PropsDefine* def = nullptr) const;
    const BotWeaponsDefine* GetBotWeaponsByID(int32_t ID, const BotWeaponsDefine* def = nullptr) const;
    const SignInRewardsDefine* GetSignInRewardsByID(int32_t ID,
                                                    const SignInRewardsDefine* def = nullptr) const;
    const FunctionUnlockDefine* GetFunctionUnlockByID(int32_t ID,
                                                      const FunctionUnlockDefine* def = nullptr) const;
    const WeaponsDefine* GetWeaponsByID(int32_t ID, const WeaponsDefine* def = nullptr) const;
    const MeleeWeaponDefine* GetMeleeWeaponByID(int32_t ID, const MeleeWeaponDefine* def = nullptr) const;
    const StarRewardDefine* GetStarRewardByID(int32_t ID, const StarRewardDefine* def = nullptr) const;
    const StarRewardItemDefine* GetStarRewardItemByID(int32_t ID,
                                                      const StarRewardItemDefine* def = nullptr) const;
    const GoodsConfigDefine* GetGoodsConfigByID(int32_t ID, const GoodsConfigDefine* def = nullptr) const;
    const PlayerAttributeDefine* GetPlayerAttributeByID(int32_t ID,
                                                        const PlayerAttributeDefine* def = nullptr) const;
    const PlayerAttributeLevelDefine*
    GetPlayerAttributeLevelByID(int32_t ID, const PlayerAttributeLevelDefine* def = nullptr) const;
    const TaskDefine* GetTaskByID(int32_t ID, const TaskDefine* def = nullptr) const;
    const MilitaryRankDefine* GetMilitaryRankByID(int32_t ID, const MilitaryRankDefine* def = nullptr) const;
    const KillWeaponTypeConfigDefine*
    GetKillWeaponTypeConfigByID(int32_t ID, const KillWeaponTypeConfigDefine* def = nullptr) const;
    const BattleBuffDefine* GetBattleBuffByID(int32_t ID, const BattleBuffDefine* def = nullptr) const;
    const TowerRewardDefine* GetTowerRewardByID(int32_t ID, const TowerRewardDefine* def = nullptr) const;
    const WeaponUpgradeDefine* GetWeaponUpgradeByID(int32_t ID,
                                                    const WeaponUpgradeDefine* def = nullptr) const;
    const CharacterFactionDefine* GetCharacterFactionByID(int32_t ID,
                                                          const CharacterFactionDefine* def = nullptr) const;
    const CharacterDefine* GetCharacterByID(int32_t ID, const CharacterDefine* def = nullptr) const;
    const StoreRewardDefine* GetStoreRewardByID(int32_t ID, const StoreRewardDefine* def = nullptr) const;
    const LanguageDefine* GetLanguageByID(int32_t ID, const LanguageDefine* def = nullptr) const;

    // loading
    // <packaged-data folder>/Configs[/ControlGroup]/<cfgName>.
    static std::string GetConfigPath(std::string_view cfgName, bool isCtrlGroup);
    // Header check, then the body. A header that fails a check yields nothing and a
    // game log line naming the check; a damaged body or a repeated ID throws a
    // ConfigError after logging it. `sourceName` names the file in those lines.
    // The table set keeps a copy of the bytes for its texts.
    static std::shared_ptr<Config> Stream2Config(std::span<const uint8_t> bytes,
                                                 std::string_view sourceName = "config.bin");
    // Reads the body from the reader's position to its bound into `config`, then fills the
    // dictionaries. The reader's bytes are the ones config's storage keeps: texts view them.
    static void Deserialize(Config& config, ConfigReader& reader);
    // Timed routine (hosted by the boot): fetches `filePath` whole (a web request for an
    // http(s) address, else the packaged file, read in the frame after the start), then
    // Stream2Config, then `OnLoaded` with the table set, or nothing when the header check
    // failed. A missing file or a damaged body ends the routine with an error (logged by
    // the engine) and `OnLoaded` is not called.
    static engine::Routine LoadConfigByWWW(std::string filePath,
                                           std::function<void(std::shared_ptr<Config>)> OnLoaded);
    // Reads the whole file in one read sized from its length, then as Stream2Config;
    // a missing file throws ConfigError.
    static std::shared_ptr<Config> LoadConfigByFile(const std::string& cfgPath);
    // The build identifier that ties a file to these table and column declarations.
    static const std::string& GetBuildID();

    // Fills the ID dictionaries from the lists, table by table in index order;
    // a second row with an ID already present in its table throws ConfigDuplicateIDError.
    void BuildIndex();
    // Empties the 24 lists and dictionaries.
    void Clear();

    // What the rows' texts and lists view into; code that makes rows keeps their texts and
    // lists here (KeepText, KeepList).
    ConfigStorage& Storage() { return *storage; }

private:
    template <class Row> friend struct ConfigTableMembers;
    template <class Row> const Row* Lookup(int32_t ID, const Row* def, std::string_view lookupName) const;
    // Stream2Config on bytes the table set takes over.
    static std::shared_ptr<Config> Read(ConfigFileBytes bytes, std::string_view sourceName);

    std::shared_ptr<ConfigStorage> storage = std::make_shared<ConfigStorage>();

    ConfigIndex gameConstByID;
    ConfigIndex levelsByID;
    ConfigIndex botsByID;
    ConfigIndex propsByID;
    ConfigIndex botWeaponsByID;
    ConfigIndex signInRewardsByID;
    ConfigIndex functionUnlockByID;
    ConfigIndex weaponsByID;
    ConfigIndex meleeWeaponByID;
    ConfigIndex starRewardByID;
    ConfigIndex starRewardItemByID;
    ConfigIndex goodsConfigByID;
    ConfigIndex playerAttributeByID;
    ConfigIndex playerAttributeLevelByID;
    ConfigIndex taskByID;
    ConfigIndex militaryRankByID;
    ConfigIndex killWeaponTypeConfigByID;
    ConfigIndex battleBuffByID;
    ConfigIndex towerRewardByID;
    ConfigIndex weaponUpgradeByID;
    ConfigIndex characterFactionByID;
    ConfigIndex characterByID;
    ConfigIndex storeRewardByID;
    ConfigIndex languageByID;
};

// The row records in table index order.
using ConfigRowTypes =
    std::tuple<GameConstDefine, LevelsDefine, BotsDefine, PropsDefine, BotWeaponsDefine, SignInRewardsDefine,
               FunctionUnlockDefine, WeaponsDefine, MeleeWeaponDefine, StarRewardDefine, StarRewardItemDefine,
               GoodsConfigDefine, PlayerAttributeDefine, PlayerAttributeLevelDefine, TaskDefine,
               MilitaryRankDefine, KillWeaponTypeConfigDefine, BattleBuffDefine, TowerRewardDefine,
               WeaponUpgradeDefine, CharacterFactionDefine, CharacterDefine, StoreRewardDefine,
               LanguageDefine>;

// Calls `visit.template operator()<Row>()` for every table, in index order.
template <class Visitor> void ForEachConfigTable(Visitor&& visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit.template operator()<std::tuple_element_t<I, ConfigRowTypes>>(), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<ConfigRowTypes>>());
}

// The list and the dictionary of a row record's table.

template <> struct ConfigTableMembers<GameConstDefine> {
    static constexpr auto list = &Config::GameConst;
    static constexpr auto byID = &Config::gameConstByID;
};
template <> struct ConfigTableMembers<LevelsDefine> {
    static constexpr auto list = &Config::Levels;
    static constexpr auto byID = &Config::levelsByID;
};
template <> struct ConfigTableMembers<BotsDefine> {
    static constexpr auto list = &Config::Bots;
    static constexpr auto byID = &Config::botsByID;
};
template <> struct ConfigTableMembers<PropsDefine> {
    static constexpr auto list = &Config::Props;
    static constexpr auto byID = &Config::propsByID;
};
template <> struct ConfigTableMembers<BotWeaponsDefine> {
    static constexpr auto list = &Config::BotWeapons;
    static constexpr auto byID = &Config::botWeaponsByID;
};
template <> struct ConfigTableMembers<SignInRewardsDefine> {
    static constexpr auto list = &Config::SignInRewards;
    static constexpr auto byID = &Config::signInRewardsByID;
};
template <> struct ConfigTableMembers<FunctionUnlockDefine> {
    static constexpr auto list = &Config::FunctionUnlock;
    static constexpr auto byID = &Config::functionUnlockByID;
};
template <> struct ConfigTableMembers<WeaponsDefine> {
    static constexpr auto list = &Config::Weapons;
    static constexpr auto byID = &Config::weaponsByID;
};
template <> struct ConfigTableMembers<MeleeWeaponDefine> {
    static constexpr auto list = &Config::MeleeWeapon;
    static constexpr auto byID = &Config::meleeWeaponByID;
};
template <> struct ConfigTableMembers<StarRewardDefine> {
    static constexpr auto list = &Config::StarReward;
    static constexpr auto byID = &Config::starRewardByID;
};
template <> struct ConfigTableMembers<StarRewardItemDefine> {
    static constexpr auto list = &Config::StarRewardItem;
    static constexpr auto byID = &Config::starRewardItemByID;
};
template <> struct ConfigTableMembers<GoodsConfigDefine> {
    static constexpr auto list = &Config::GoodsConfig;
    static constexpr auto byID = &Config::goodsConfigByID;
};
template <> struct ConfigTableMembers<PlayerAttributeDefine> {
    static constexpr auto list = &Config::PlayerAttribute;
    static constexpr auto byID = &Config::playerAttributeByID;
};
template <> struct ConfigTableMembers<PlayerAttributeLevelDefine> {
    static constexpr auto list = &Config::PlayerAttributeLevel;
    static constexpr auto byID = &Config::playerAttributeLevelByID;
};
template <> struct ConfigTableMembers<TaskDefine> {
    static constexpr auto list = &Config::Task;
    static constexpr auto byID = &Config::taskByID;
};
template <> struct ConfigTableMembers<MilitaryRankDefine> {
    static constexpr auto list = &Config::MilitaryRank;
    static constexpr auto byID = &Config::militaryRankByID;
};
template <> struct ConfigTableMembers<KillWeaponTypeConfigDefine> {
    static constexpr auto list = &Config::KillWeaponTypeConfig;
    static constexpr auto byID = &Config::killWeaponTypeConfigByID;
};
template <> struct ConfigTableMembers<BattleBuffDefine> {
    static constexpr auto list = &Config::BattleBuff;
    static constexpr auto byID = &Config::battleBuffByID;
};
template <> struct ConfigTableMembers<TowerRewardDefine> {
    static constexpr auto list = &Config::TowerReward;
    static constexpr auto byID = &Config::towerRewardByID;
};
template <> struct ConfigTableMembers<WeaponUpgradeDefine> {
    static constexpr auto list = &Config::WeaponUpgrade;
    static constexpr auto byID = &Config::weaponUpgradeByID;
};
template <> struct ConfigTableMembers<CharacterFactionDefine> {
    static constexpr auto list = &Config::CharacterFaction;
    static constexpr auto byID = &Config::characterFactionByID;
};
template <> struct ConfigTableMembers<CharacterDefine> {
    static constexpr auto list = &Config::Character;
    static constexpr auto byID = &Config::characterByID;
};
template <> struct ConfigTableMembers<StoreRewardDefine> {
    static constexpr auto list = &Config::StoreReward;
    static constexpr auto byID = &Config::storeRewardByID;
};
template <> struct ConfigTableMembers<LanguageDefine> {
    static constexpr auto list = &Config::Language;
    static constexpr auto byID = &Config::languageByID;
};

} // namespace game
