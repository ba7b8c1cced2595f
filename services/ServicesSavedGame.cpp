/*
 * Holds one plain pointer for the process; Set replaces it, null included.
 */
#include "services/ServicesSavedGame.h"

namespace game {

namespace {
LocalData* savedGame = nullptr;
} // namespace

void ServicesSavedGame::Set(LocalData* value) {
    savedGame = value;
}
LocalData* ServicesSavedGame::Get() {
    return savedGame;
}

} // namespace game
