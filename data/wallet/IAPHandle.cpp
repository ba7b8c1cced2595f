/*
 * Grants and spends the player's gold, props and weapon energy through static methods that share
 * one bound wallet: the saved game, the config tables and a set of optional callbacks. GetGoods
 * looks up a reward row and passes it to GetProp, GetWeapon, GetGold or an equip callback, while
 * the Cost methods work out what is left and store it. Records are copied out of the save,
 * changed, and handed back through a save call, immediate or deferred by saveNow. Bind must run
 * before any method that touches the saved game.
 */
#include "data/wallet/IAPHandle.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/config/Config.h"
#include "data/save/LocalData.h"
#include "data/save/SavedValueRanges.h"
#include "platform/engine/system/Assert.h"
#include "platform/engine/system/Log.h"

namespace game {

namespace {

struct Wallet {
    LocalData* data = nullptr;
    const Config* config = nullptr;
    WalletServices services;
};

// Built on first use, so it does not depend on the initialisation order of other statics. The
// reference lets Bind and Unbind replace the whole wallet in place.
Wallet& W() {
    static Wallet wallet;
    return wallet;
}

LocalData& Data() {
    FPS_ASSERT(W().data != nullptr, "IAPHandle is bound to the saved game before use");
    return *W().data;
}

// Calling an empty std::function throws, so unset hooks are skipped here.
template <class F, class... Args> void Tell(const F& hook, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}

// The saved record of a key, or a fresh one that is not stored.
template <class Map, class Key> typename Map::mapped_type RecordOf(const Map& map, Key key) {
    // find does not insert, so reading an unknown key leaves the save unchanged. The result is a
    // copy: edits take effect only once passed to a save call.
    auto found = map.find(key);
    return found != map.end() ? found->second : typename Map::mapped_type{};
}

// The first row of the type wins. nullopt keeps a missing row or config apart from a real cost of
// 0, which any energy of 0 or more already meets.
std::optional<int32_t> WeaponEnergyMax(FPSShooterWeaponType type) {
    if (W().config != nullptr) {
        for (const WeaponsDefine& row : W().config->Weapons) {
            if (row.Type == type) {
                return row.UnlockEnergyCost;
            }
        }
    }
    engine::Log::Game(engine::LogLevel::Error, "IAPHandle: no Weapons row for " + EnumName(type));
    return std::nullopt;
}

std::optional<int32_t> MeleeEnergyMax(FPSMeleeWeaponType type) {
    if (W().config != nullptr) {
        for (const MeleeWeaponDefine& row : W().config->MeleeWeapon) {
            if (row.Type == type) {
                return row.UnlockCost;
            }
        }
    }
    engine::Log::Game(engine::LogLevel::Error, "IAPHandle: no MeleeWeapon row for " + EnumName(type));
    return std::nullopt;
}

void SaveProp(FPSPropType type, const FPSPropState& state, bool saveNow) {
    if (saveNow) {
        Data().SavePropState(type, state);
    } else {
        Data().SavePropStateBackScene(type, state);
    }
}

// The hook is tested before it is called. has_value decides, not the number, so a battle on level
// 0 still counts as one.
bool InBattle() {
    return W().services.battleLevel && W().services.battleLevel().has_value();
}

} // namespace

// Both pointers are borrowed, so the save and the config must outlive the binding. A second Bind
// replaces every callback, including those left unset.
void IAPHandle::Bind(LocalData* localData, const Config* config, WalletServices services) {
    W() = Wallet{localData, config, std::move(services)};
}

void IAPHandle::Unbind() {
    W() = Wallet{};
}

// With add true, count is an amount to add, as GetGoods uses it; CostGold passes a finished
// balance with add false when it saves.
void IAPHandle::GetGold(int32_t count, bool saveNow, bool add) {
    Tell(W().services.coinsGet, Data().currLevel, std::string(), count);
    if (saveNow) {
        Data().SaveGold(count, add);
    } else {
        Data().SaveGoldBackScene(count, add);
    }
}

void IAPHandle::CostGold(int32_t cost, bool saveNow) {
    Tell(W().services.coinsUse, Data().currLevel, std::string(), cost);
    // Subtracting in 64 bits avoids signed overflow before the result is clamped to the int32
    // range. Gold 100 and cost 130 leave -30.
    const int32_t remaining = SaturatedInt32(int64_t{Data().playerGold} - cost);
    Tell(W().services.useGoldProgress, cost);
    if (saveNow) {
        Data().SaveGold(remaining, false);
    } else {
        Data().SaveGoldBackScene(remaining, false);
    }
    // Sent after the save call, so listeners that read the balance find the new one.
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
}

bool IAPHandle::IsGoldEnough(int32_t target) {
    return Data().playerGold >= target;
}

int32_t IAPHandle::GetProp(FPSPropType type, int32_t count, bool saveNow) {
    FPSPropState state = RecordOf(Data().propState, type);
    state.count += count;
    SaveProp(type, state, saveNow);
    return state.count;
}

// With 2 temporary and 5 saved, spending 3 sets the battle count to 0, stores 4 and answers 4.
// With 5 temporary and 2 saved, the battle count drops to 2, the save is untouched and the answer
// is again 4.
int32_t IAPHandle::CostProp(FPSPropType type, int32_t count, bool saveNow) {
    FPSPropState saved = RecordOf(Data().propState, type);
    const int32_t temporary = W().services.getBattleProp ? W().services.getBattleProp(type) : 0;
    // A negative battle count stops the spend before anything is reported or changed.
    if (temporary < 0) {
        return saved.count;
    }
    if (temporary + saved.count < count) {
        return temporary + saved.count; // more than is held: refused, nothing spent
    }
    const std::optional<int32_t> level = W().services.battleLevel ? W().services.battleLevel() : std::nullopt;
    Tell(W().services.itemUse, level.value_or(-1), EnumName(type), 1);
    Tell(W().services.addPropUseInfo, type, count);
    if (temporary >= count) {
        Tell(W().services.setBattleProp, type, temporary - count);
        return temporary - count + saved.count;
    }
    Tell(W().services.setBattleProp, type, 0);
    // temporary is smaller than count here, so this adds a negative number: the part the battle
    // props did not cover.
    saved.count += temporary - count;
    SaveProp(type, saved, saveNow);
    return saved.count;
}

// With an unlock cost of 50 and energy 20, count -1 sets 50 and count 10 gives 30. If the row is
// missing, a full unlock leaves the energy as it was. A positive count is not capped at the cost.
int32_t IAPHandle::GetWeapon(FPSShooterWeaponType type, int32_t count, bool saveNow) {
    FPSWeaponState state = RecordOf(Data().shotWeaponState, type);
    if (count <= 0) {
        if (const std::optional<int32_t> max = WeaponEnergyMax(type)) {
            state.energy = *max;
        }
    } else {
        state.energy += count;
    }
    if (saveNow) {
        Data().SaveWeaponState(type, state);
    } else {
        Data().SaveWeaponStateBackScene(type, state);
    }
    return state.energy;
}

int32_t IAPHandle::GetWeapon(FPSMeleeWeaponType type, int32_t count, bool saveNow) {
    FPSWeaponState state = RecordOf(Data().meleeWeaponState, type);
    if (count <= 0) {
        if (const std::optional<int32_t> max = MeleeEnergyMax(type)) {
            state.energy = *max;
        }
    } else {
        state.energy += count;
    }
    if (saveNow) {
        Data().SaveMeleeState(type, state);
    } else {
        Data().SaveMeleeStateBackScene(type, state);
    }
    return state.energy;
}

void IAPHandle::GetGoods(int32_t goods, int32_t count, bool saveNow, bool showItemGetUI) {
    const GoodsConfigDefine* row = W().config != nullptr ? W().config->GetGoodsConfigByID(goods) : nullptr;
    if (row == nullptr) {
        engine::Log::Game(engine::LogLevel::Error, "IAPHandle.GetGoods: no GoodsConfig row " +
                                                       std::to_string(goods) + "; nothing granted");
        return;
    }
    const WalletServices& services = W().services;
    int32_t gold = count;
    switch (row->Type) {
    case GoodsClassType::Zombie:
        // A zombie arm is only handed to the equip hook; count and saveNow play no part.
        Tell(services.equipMelee, row->ZombieType);
        if (showItemGetUI) {
            Tell(services.showUnlockUI, GoodsClassType::Zombie, static_cast<int32_t>(row->ZombieType), 1);
        }
        return;
    case GoodsClassType::Weapon: {
        const std::optional<int32_t> max = WeaponEnergyMax(row->WeaponType);
        // At a cost of 50, energy 50 counts as owned and 49 does not.
        const bool unlocked = max && RecordOf(Data().shotWeaponState, row->WeaponType).energy >= *max;
        if (!unlocked) {
            // -1 asks for the full unlock whatever count was passed. It runs before the equip
            // hook, so that hook finds the energy already raised.
            GetWeapon(row->WeaponType, -1, saveNow);
            Tell(services.equipWeapon, row->WeaponType);
            if (showItemGetUI) {
                Tell(services.showUnlockUI, GoodsClassType::Weapon, static_cast<int32_t>(row->WeaponType), 1);
            }
            return;
        }
        gold = row->ExchangeGoldCount; // an owned gun is paid out in gold
        break;
    }
    case GoodsClassType::Prop:
        GetProp(row->PropType, count, saveNow && !InBattle());
        if (showItemGetUI) {
            Tell(services.showUnlockUI, GoodsClassType::Prop, static_cast<int32_t>(row->PropType), count);
        }
        return;
    default:
        break;
    }
    // Reached by an owned gun with its exchange amount, and by classes without a case of their own
    // with count.
    GetGold(gold, saveNow, true);
    Tell(services.playGoldAni, true);
    if (showItemGetUI) {
        Tell(services.showUnlockUI, GoodsClassType::Gold, 0, gold);
    }
}

} // namespace game
