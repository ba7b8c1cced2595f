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
    const int32_t names = static_cast<int32_t>(EnumCount<AIWeaponType>());
    return static_cast<AIWeaponType>(engine::Random::Range(0, names - 2) + 2);
}

} // namespace game
