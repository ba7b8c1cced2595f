#include "actors/ActorsComponents.h"

#include "actors/behaviours/GameBehaviours.h"

namespace game {

void ActorsComponents::Register() {
    EnsureGameBehaviours();
}

} // namespace game
