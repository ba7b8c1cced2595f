/*
 * Keeps one process-wide pointer to the running battle, with a do-nothing stand-by so that callers
 * of Get need no null test.
 */
#include "weapons/BattleForWeapons.h"

namespace game {

namespace {

class NoBattle : public BattleForWeapons {
public:
    FPSShooterWeaponType* ArenaWeaponOfSlot(FPSWeaponEquipState) override { return nullptr; }
    void SpawnAIDropWeapon(const engine::Vector3&, AIWeaponType, int32_t, int32_t, int32_t) override {}
};

// A function-local static is initialised on first use, whichever source file calls first.
BattleForWeapons*& Installed() {
    static BattleForWeapons* installed = nullptr;
    return installed;
}

} // namespace

BattleForWeapons& BattleForWeapons::Get() {
    static NoBattle none;
    BattleForWeapons* battle = Installed();
    return battle != nullptr ? *battle : none;
}

void BattleForWeapons::Install(BattleForWeapons* battle) {
    Installed() = battle;
}

} // namespace game
