#include "platform/kit/perception/Noise.h"

#include <algorithm>
#include <deque>
#include <vector>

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
}

void NoiseListener::OnDisable() {
    std::erase_if(Listeners(), [&](const engine::Ref<NoiseListener>& l) { return l.get() == this; });
    heard = false;
}

void NoiseListener::Hear(const Noise& noise) {
    last = noise;
    heard = true;
    heardTime = engine::Time::time();
    onHeard.Invoke(noise);
}

void NoiseListener::Emit(const Noise& noise) {
    const float reach = noise.range * noise.range;
    // A listener may disable itself (or others) when it hears: work on a copy of the list. The
    // copies are kept, one per nesting depth (a listener may emit in turn), so a warm emit
    // allocates nothing; each is emptied after its walk so it keeps no listener alive.
    static std::deque<std::vector<engine::Ref<NoiseListener>>> copies;
    static std::size_t depth = 0;
    if (copies.size() == depth) {
        copies.emplace_back();
    }
    std::vector<engine::Ref<NoiseListener>>& listeners = copies[depth];
    listeners.assign(Listeners().begin(), Listeners().end());
    struct Walk {
        std::vector<engine::Ref<NoiseListener>>& list;
        ~Walk() {
            list.clear();
            --depth;
        }
    } walk{listeners};
    ++depth;
    for (const auto& listener : listeners) {
        if (listener && listener->isActiveAndEnabled() &&
            (listener->transform()->position() - noise.position).sqrMagnitude() <= reach) {
            listener->Hear(noise);
        }
    }
}

} // namespace kit
