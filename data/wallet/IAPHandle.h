#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/GoodsClassType.h"

namespace game {

class Config;
class LocalData;

// What the wallet asks of the subsystems beyond the saved game: analytics, tasks, the reward
// screens, the running battle and the equipment rules. An unset entry is a subsystem not
// attached (tests attach recorders); the wallet's own saving does not depend on any.
struct WalletServices {
    // analytics: (level, source text, amount)
    std::function<void(int32_t, const std::string&, int32_t)> coinsGet;
    std::function<void(int32_t, const std::string&, int32_t)> coinsUse;
    // analytics: (level, prop member name, count)
    std::function<void(int32_t, const std::string&, int32_t)> itemUse;
    // gold tasks: the amount spent
    std::function<void(int32_t)> useGoldProgress;
    // the coins flying to the gold counter
    std::function<void(bool)> playGoldAni;
    // the items-received pop-up: (goods class, the weapon or prop type as int, value)
    std::function<void(GoodsClassType, int32_t, int32_t)> showUnlockUI;
    // the running battle's level; nothing outside a battle
    std::function<std::optional<int32_t>()> battleLevel;
    // the battle's temporary prop counts (0 when none) and their use record
    std::function<int32_t(FPSPropType)> getBattleProp;
    std::function<void(FPSPropType, int32_t)> setBattleProp;
    std::function<void(FPSPropType, int32_t)> addPropUseInfo;
    // the equipment rules: equip in its slot, the weapon map written now
    std::function<void(FPSShooterWeaponType)> equipWeapon;
    std::function<void(FPSMeleeWeaponType)> equipMelee;
};

// The one place that grants and spends the player's gold, props and weapon unlock energy, and
// turns a GoodsConfig reward into gold, a prop, a weapon or a zombie arm. Each grant either
// writes its key now or changes memory and marks it for the return to the main scene
// (deferred, what a battle uses). Static; bound once at start to the saved game and tables.
class IAPHandle {
public:
    static void Bind(LocalData* localData, const Config* config, WalletServices services);
    static void Unbind();

    // gold
    static void GetGold(int32_t count, bool saveNow, bool add);
    // No balance test here (callers check first): the gold may go below zero.
    static void CostGold(int32_t cost, bool saveNow);
    static bool IsGoldEnough(int32_t target);

    // props: answer the new count (a prop without a saved record answers a count but keeps
    // nothing)
    static int32_t GetProp(FPSPropType type, int32_t count, bool saveNow);
    // Spends battle-granted props first, then saved ones; answers temporary plus saved.
    static int32_t CostProp(FPSPropType type, int32_t count, bool saveNow);

    // weapon energy: count <= 0 is a full unlock (the unlock cost); answers the energy
    static int32_t GetWeapon(FPSShooterWeaponType type, int32_t count, bool saveNow);
    static int32_t GetWeapon(FPSMeleeWeaponType type, int32_t count, bool saveNow);

    // A GoodsConfig reward by goods id. A prop granted outside a battle is written now when
    // asked; during a battle it is deferred. An id without a row grants nothing (logged).
    static void GetGoods(int32_t goods, int32_t count, bool saveNow, bool showItemGetUI);
};

} // namespace game
