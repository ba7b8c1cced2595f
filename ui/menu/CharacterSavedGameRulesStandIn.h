#pragma once

#include "data/records/CharacterState.h"

namespace game {

// Stand-in for the character screen's saved-state rules until that screen lands: a new or
// loaded character record stays as the saved game made it.
class CharacterSavedGameRulesStandIn {
public:
    void InitCharacterState(CharacterState&) const {}
    void CheckCharacterUpdate(CharacterState&) const {}
};

} // namespace game
