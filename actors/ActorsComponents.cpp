#include "actors/ActorsComponents.h"

#include "actors/behaviours/GameBehaviours.h"
#include "actors/soldier/SoldierTemplate.h"

namespace game {

void ActorsComponents::Register() {
    EnsureGameBehaviours();
    SoldierTemplate::Register();
}

} // namespace game
