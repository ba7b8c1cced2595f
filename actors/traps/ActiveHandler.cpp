/*
 * Applies the commands to the owner's active flag, so the object itself holds the state, which
 * Awake sets from playOnAwake.
 */
#include "actors/traps/ActiveHandler.h"

#include "platform/engine/core/GameObject.h"

namespace game {

bool ActiveHandler::isActive() const {
    return owner().activeSelf();
}

void ActiveHandler::Awake() {
    if (playOnAwake) {
        Play();
    } else {
        Stop();
    }
}

void ActiveHandler::Play() {
    owner().SetActive(true);
}

void ActiveHandler::Stop() {
    owner().SetActive(false);
}

} // namespace game
