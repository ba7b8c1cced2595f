#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"

namespace game {

// On an impact effect: plays one of its hit sounds, picked at random, each time it is shown.
class ImpactManager : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "ImpactManager";

    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> hitAudios;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ImpactManager::audioSource>("audioSource"),
                          engine::Field<&ImpactManager::hitAudios>("hitAudios")};
    }

    void Play();
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
