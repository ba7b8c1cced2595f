/*
 * Sums the held parameters of one property as whole numbers and divides once, so a buff of 30 and
 * a debuff of 10 give 0.2.
 */
#include "battle/BattleBuffStateStandIn.h"

namespace game {

float BattleBuffStateStandIn::GetBuffProtecty(BattleBuffPropertyType type) const {
    int32_t sum = 0;
    for (const BattleBuffDefine& buff : buffs) {
        if (buff.PropertyType == type) {
            sum += buff.EffectType == BattleBuffEffectType::Debuff ? -buff.PropertyParam : buff.PropertyParam;
        }
    }
    return static_cast<float>(sum) / 100.0f;
}

} // namespace game
