/*
 * Plays one randomly chosen clip through the linked source, and does nothing without a source or
 * clips.
 */
#include "weapons/effects/ImpactManager.h"

#include "platform/engine/math/Random.h"

namespace game {

void ImpactManager::Play() {
    if (hitAudios.empty() || !audioSource) {
        return;
    }
    audioSource->clip =
        hitAudios[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(hitAudios.size())))];
    audioSource->Play();
}

} // namespace game
