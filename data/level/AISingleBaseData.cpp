#include "data/level/AISingleBaseData.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"

namespace game {

void AISingleBaseData::ClampData() {
    detectDistance = engine::Mathf::Clamp(detectDistance, 1.0f, 200.0f);
    attackDistance = engine::Mathf::Clamp(attackDistance, 1.0f, 200.0f);
    if (fieldOfView <= 0.0f) {
        fieldOfView = 1.0f;
    }
    if (weapon == AIWeaponType::Random) {
        weapon = RandomWeapon();
    }
    switch (modelType) {
    case AIModelType::CrazyBlaster:
        weapon = AIWeaponType::Bom;
        break;
    case AIModelType::ShieldBearer:
    case AIModelType::ShieldTerrorist:
        weapon = AIWeaponType::None;
        break;
    default:
        break;
    }
}

AIWeaponType AISingleBaseData::RandomWeapon() {
    // Guns only: a draw over every type could hand a gun soldier a blade, the blast or the bomb.
    const int32_t count = static_cast<int32_t>(AIFirearmTypes.size());
    return AIFirearmTypes[static_cast<size_t>(engine::Random::Range(0, count))];
}

} // namespace game
