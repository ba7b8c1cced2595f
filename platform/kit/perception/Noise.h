#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Signal.h"

namespace kit {

enum class NoiseType : int32_t { Gunshot = 0, Explosion = 1 };

// A sound the bodies may hear: where, what and how far it carries (metres).
struct Noise {
    engine::Vector3 position;
    NoiseType type = NoiseType::Gunshot;
    float range = 0.0f;
    engine::Ref<engine::Transform> source; // what made it, when known
};

// A body's ears: every enabled listener within a noise's range hears it (onHeard), nearest
// first is not promised. The last noise heard and the last few heard are kept for behaviours
// until forgotten.
class NoiseListener : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool hasHeard() const { return heard; }
    const Noise& lastNoise() const { return last; }
    float lastHeardTime() const { return heardTime; }
    void Forget() {
        heard = false;
        remembered.clear();
    }
    // The heard noise nearest to `from` among the remembered ones (of one of `types` when given);
    // null when none.
    const Noise* NearestHeard(const engine::Vector3& from,
                              const std::vector<NoiseType>* types = nullptr) const;
    static constexpr std::size_t Remembered = 8; // the last noises heard that are kept

    engine::Signal<const Noise&> onHeard;

    // Tells every listener in range (gunshots and explosions call it).
    static void Emit(const Noise& noise);

private:
    void Hear(const Noise& noise);
    Noise last;
    std::vector<Noise> remembered; // oldest first
    bool heard = false;
    float heardTime = 0.0f;
};

} // namespace kit
