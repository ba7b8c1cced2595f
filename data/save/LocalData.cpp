#include "data/save/LocalData.h"

#include "core/framework/utils/Utils.h"

#include "core/framework/utils/EnumNames.h"
#include "data/save/SavedValueRanges.h"
#include "platform/engine/system/Clock.h"
#include "platform/engine/system/Log.h"

namespace game {

LocalData::LocalData(engine::SaveStore& store, const Config& config, const LocalDataContent& content,
                     SavedGameRules& rules)
    : store(store), config(config), content(content), rules(rules),
      guard(store, [this] { WriteEverything(); }) {}

int64_t LocalData::NowSeconds() {
    return engine::Clock::UnixMilliseconds() / 1000;
}

void LocalData::Init() {
    ReadAll();
    if (isNewUser) {
        SaveDataClearn(true);
        SaveAll();
    } else if (!isClearData) {
        // A store that holds a current level but no set clear flag is reset once.
        SaveDataClearn(true);
        ResetAll();
    }
}

void LocalData::SaveDataClearn(bool isClear) {
    isClearData = isClear;
    Put(ZQ_ClearGameData, isClearData);
}

// Every read survives a damaged value: the store logs it, keeps a copy of the file and
// answers the default, so one bad key costs that key only.
void LocalData::ReadAll() {
    ReadValues();
    ReadCollections();
    ClampRecords();
    // A flag that is present but unreadable was written by an earlier start, so the reset has
    // run: it reads as set (logged, the file copied aside) and the progress is kept.
    isClearData = store.Exists(ZQ_ClearGameData) && store.LoadRecovering(ZQ_ClearGameData, true);
    rules.CheckWeaponState(*this);
}

void LocalData::ReadValues() {
    ForEachSaved([&](const auto& row) {
        using Row = std::remove_cvref_t<decltype(row)>;
        if constexpr (IsSavedScalar<Row>) {
            this->*row.member = store.LoadRecovering(row.key, row.fallback(content.defaults));
            if constexpr (Row::isNumber) {
                if (row.range != nullptr) {
                    const typename Row::Range valid = row.range(*this);
                    this->*row.member = ClampSaved(row.key, this->*row.member, valid.low, valid.high);
                }
            }
        }
    });
    isNewUser = !store.Exists(ZQ_CurrentLevel);
}

void LocalData::ReadCollections() {
    ForEachSaved([&](const auto& row) {
        if constexpr (!IsSavedScalar<std::remove_cvref_t<decltype(row)>>) {
            (this->*(store.Exists(row.key) ? row.upgrade : row.build))();
        }
    });
}

void LocalData::SaveAll() {
    guard.Batch([this] {
        ForEachSaved([&](const auto& row) {
            if (row.write == SavedWrite::WithAll) {
                Put(row.key, this->*row.member);
            }
        });
    });
}

void LocalData::WriteEverything() {
    ForEachSaved([&](const auto& row) { Put(row.key, this->*row.member); });
    Put(ZQ_ClearGameData, isClearData);
}

// Keeps what the list marks kept: the icon, the melee dictionary and the tower, rank, upgrade,
// character, achievement and store-reward states. Values go back before the collections are
// rebuilt, since new prop entries read the level.
void LocalData::ResetAll() {
    isNewUser = true;
    ForEachSaved([&](const auto& row) {
        if constexpr (IsSavedScalar<std::remove_cvref_t<decltype(row)>>) {
            if (row.reset == SavedReset::Renewed) {
                this->*row.member = row.fallback(content.defaults);
            }
        }
    });
    ForEachSaved([&](const auto& row) {
        if constexpr (!IsSavedScalar<std::remove_cvref_t<decltype(row)>>) {
            if (row.reset == SavedReset::Renewed) {
                (this->*row.build)();
            }
        }
    });
    SaveAll();
}

void LocalData::UpgradeLevelStarState() {
    levelStarState = Load(ZQ_LevelStarState, StarDictionary{});
    for (auto& [level, state] : levelStarState) {
        state.starCount = ClampSaved<int32_t>(ZQ_LevelStarState, state.starCount, 0, FPSStarState::MaxStars);
    }
    // New campaign levels extend the dictionary at its end. Every missing level of 1 .. the
    // level count is added (for a dictionary of keys 1 .. n that is n+1 .. L), so a stored
    // dictionary with gaps still holds every level afterwards; present entries are kept.
    for (int32_t level = 1; level <= content.levelCount; ++level) {
        levelStarState.try_emplace(level);
    }
}

void LocalData::ResetLevelStarState() {
    levelStarState.clear();
    for (int32_t level = 1; level <= content.levelCount; ++level) {
        levelStarState.emplace(level, FPSStarState{});
    }
}

void LocalData::UpgradePropState() {
    propState = Load(ZQ_PropState, PropDictionary{});
    for (const PropsDefine& row : config.Props) {
        if (!propState.contains(row.Type)) {
            InitPropState(row);
        }
    }
}

// Two `Props` rows of one type: the first row decides, as every look-up takes the first match.
void LocalData::ResetPropState() {
    propState.clear();
    for (const PropsDefine& row : config.Props) {
        if (propState.contains(row.Type)) {
            engine::Log::Game(engine::LogLevel::Error,
                              "\"Props\" row " + std::to_string(row.ID) + " repeats prop type \"" +
                                  std::string(EnumName(row.Type)) + "\"; the first row of the type is used");
            continue;
        }
        InitPropState(row);
    }
}

void LocalData::UpgradeShotWeaponState() {
    shotWeaponState = Load(ZQ_ShotWeaponState, ShotWeaponDictionary{});
    for (FPSShooterWeaponType type : content.firearms) {
        if (!shotWeaponState.contains(type)) {
            InitShotWeaponState(type);
        }
    }
}

void LocalData::ResetShotWeaponState() {
    shotWeaponState.clear();
    for (FPSShooterWeaponType type : content.firearms) {
        InitShotWeaponState(type);
    }
}

void LocalData::UpgradeMeleeState() {
    meleeWeaponState = Load(ZQ_MeleeWeaponState, MeleeWeaponDictionary{});
    for (FPSMeleeWeaponType type : content.meleeWeapons) {
        if (!meleeWeaponState.contains(type)) {
            InitMeleeState(type);
        }
    }
}

void LocalData::ResetMeleeState() {
    meleeWeaponState.clear();
    for (FPSMeleeWeaponType type : content.meleeWeapons) {
        InitMeleeState(type);
    }
}

} // namespace game
