/*
 * Passes noises to the listeners in earshot. Enabled listeners sit in one shared list; Emit copies
 * it, tests each distance and hands the noise to Hear, which stores it before raising onHeard.
 * NearestHeard later picks from what was stored. Nothing here locks, so all of it must stay on one
 * thread.
 */
#include "platform/kit/perception/Noise.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"

namespace kit {

namespace {
std::vector<engine::Ref<NoiseListener>>& Listeners() {
    static std::vector<engine::Ref<NoiseListener>> listeners;
    return listeners;
}
} // namespace

void NoiseListener::OnEnable() {
    Listeners().push_back(engine::Ref<NoiseListener>::From(this));
    remembered.reserve(Remembered); // hearing in battle then never grows it
}

void NoiseListener::OnDisable() {
    std::erase_if(Listeners(), [&](const engine::Ref<NoiseListener>& l) { return l.get() == this; });
    // The last noise and its time stay readable after disabling; only the flag and the remembered
    // list are reset.
    heard = false;
    remembered.clear();
}

void NoiseListener::Hear(const Noise& noise) {
    last = noise;
    // At 8 kept, the ninth noise pushes out the first, so the vector stays within its reserved
    // capacity.
    if (remembered.size() == Remembered) {
        remembered.erase(remembered.begin());
    }
    remembered.push_back(noise);
    heard = true;
    heardTime = engine::Time::time();
    onHeard.Invoke(noise);
}

// The result points into `remembered`: the next Hear, Forget or disable may invalidate it. An
// empty `types` list matches nothing and gives null.
const Noise* NoiseListener::NearestHeard(const engine::Vector3& from,
                                         const std::vector<NoiseType>* types) const {
    const Noise* nearest = nullptr;
    float nearestSqr = 0.0f;
    for (const Noise& noise : remembered) {
        if (types != nullptr && std::find(types->begin(), types->end(), noise.type) == types->end()) {
            continue;
        }
        const float sqr = (noise.position - from).sqrMagnitude();
        // Strictly nearer, so of two equally near noises the older one wins.
        if (nearest == nullptr || sqr < nearestSqr) {
            nearest = &noise;
            nearestSqr = sqr;
        }
    }
    return nearest;
}

void NoiseListener::Emit(const Noise& noise) {
    // Squared to spare a root: range 10 gives 100, and a listener 6 and 8 metres off on two axes
    // (36 + 64) still hears.
    const float reach = noise.range * noise.range;
    // A listener may disable itself (or others) when it hears, or emit in turn: a reused copy.
    auto lease = engine::ScratchLists<engine::Ref<NoiseListener>>::Shared().Take();
    std::vector<engine::Ref<NoiseListener>>& listeners = *lease;
    listeners.assign(Listeners().begin(), Listeners().end());
    for (const auto& listener : listeners) {
        // Tested at each turn, since an earlier listener's handler may have disabled or destroyed
        // this one after the copy was made.
        if (listener && listener->isActiveAndEnabled() &&
            (listener->transform()->position() - noise.position).sqrMagnitude() <= reach) {
            listener->Hear(noise);
        }
    }
}

} // namespace kit
