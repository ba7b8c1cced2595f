#include "platform/engine/render/RenderSystem.h"

#include <algorithm>

#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Frame.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

namespace {

struct Members {
    std::vector<Renderer*> renderers; // in the order they were enabled
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> systems;
    RenderRecord last;
    std::vector<RenderItem> spareRenderers;
    std::vector<ParticleItem> spareParticles;
    size_t countedRenderers = 0; // enabled once and not destroyed
    bool recording = true;
};

Members& M() {
    static Members* members = new Members(); // never destroyed: components may outlive statics
    return *members;
}

template <class T> void AddOnce(std::vector<T*>& list, T& member) {
    if (std::find(list.begin(), list.end(), &member) == list.end()) {
        list.push_back(&member);
    }
}

template <class T> void RemoveFrom(std::vector<T*>& list, T& member) {
    list.erase(std::remove(list.begin(), list.end(), &member), list.end());
}

// Handles to the live members, taken before anything runs so a member leaving meanwhile is safe.
template <class T> void TakeLive(const std::vector<T*>& list, std::vector<Ref<T>>& live) {
    for (T* each : list) {
        if (Ref<T> ref = Ref<T>::From(each); ref && ref->isActiveAndEnabled()) {
            live.push_back(std::move(ref));
        }
    }
}

template <class T> void Grow(std::vector<T>& list, size_t count) {
    if (list.capacity() < count) {
        list.reserve(std::max(count, list.capacity() * 2));
    }
}

// Room for every counted renderer at once: the lists, and a record entry each with room for a
// material (a renderer that has more grows its entry once).
void MakeRoomForRenderers(Members& m, std::vector<Ref<Renderer>>& live) {
    const size_t count = m.countedRenderers;
    Grow(live, count);
    Grow(m.last.renderers, count);
    Grow(m.spareRenderers, count);
    while (m.last.renderers.size() + m.spareRenderers.size() < count) {
        m.spareRenderers.emplace_back().materials.reserve(1);
    }
}

// Record entries are reused from step to step so their lists keep their capacity: an entry the
// record no longer needs waits, blanked (it holds no handles), in a spare list for the next step
// that needs one more.
template <class T> T& NextEntry(std::vector<T>& list, std::vector<T>& spare, size_t used) {
    if (used == list.size()) {
        if (spare.empty()) {
            list.emplace_back();
        } else {
            list.push_back(std::move(spare.back()));
            spare.pop_back();
        }
    }
    return list[used];
}

template <class T> void KeepFirst(std::vector<T>& list, std::vector<T>& spare, size_t used) {
    while (list.size() > used) {
        list.back().Clear();
        spare.push_back(std::move(list.back()));
        list.pop_back();
    }
}

// Stable by render queue, in place: std::stable_sort may take a buffer from the heap. The list is
// nearly always in order already, which makes this linear.
void SortByRenderQueue(std::vector<RenderItem>& items) {
    for (auto next = items.begin(); next != items.end(); ++next) {
        auto slot =
            std::upper_bound(items.begin(), next, *next, [](const RenderItem& a, const RenderItem& b) {
                return a.renderQueue() < b.renderQueue();
            });
        std::rotate(slot, next, next + 1);
    }
}

} // namespace

const RenderRecord& RenderSystem::lastFrame() {
    return M().last;
}

void RenderSystem::SetRecording(bool on) {
    M().recording = on;
}

void RenderSystem::Add(Renderer& renderer) {
    Members& m = M();
    if (!renderer.isCounted) {
        renderer.isCounted = true;
        Grow(m.renderers, ++m.countedRenderers);
    }
    AddOnce(m.renderers, renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    RemoveFrom(M().renderers, renderer);
}

void RenderSystem::Forget(Renderer& renderer) {
    Remove(renderer);
    if (renderer.isCounted) {
        renderer.isCounted = false;
        --M().countedRenderers;
    }
}

void RenderSystem::Add(Light& light) {
    AddOnce(M().lights, light);
}

void RenderSystem::Remove(Light& light) {
    RemoveFrom(M().lights, light);
}

void RenderSystem::Add(ParticleSystem& system) {
    AddOnce(M().systems, system);
}

void RenderSystem::Remove(ParticleSystem& system) {
    RemoveFrom(M().systems, system);
}

void RenderSystem::RunRenderStep() {
    // The record is refilled in place: its entries and their lists are reused from step to step.
    Members& members = M();
    RenderRecord& record = members.last;
    record.frameCount = Time::frameCount();

    const float step = Time::deltaTime();
    size_t particles = 0;
    auto systems = ScratchLists<Ref<ParticleSystem>>::Shared().Take();
    TakeLive(members.systems, *systems);
    for (const Ref<ParticleSystem>& system : *systems) {
        Guarded("particle system", system.get(), [&] {
            system->Advance(step);
            if (members.recording && system->particleCount() > 0) {
                ParticleItem& item = NextEntry(record.particles, members.spareParticles, particles);
                item.Clear();
                item.system = system;
                item.particleCount = system->particleCount();
                for (const Particle& p : system->particles()) {
                    item.positions.push_back(p.position);
                }
                ++particles;
            }
        });
    }
    KeepFirst(record.particles, members.spareParticles, particles);

    size_t drawn = 0;
    auto renderers = ScratchLists<Ref<Renderer>>::Shared().Take();
    MakeRoomForRenderers(members, *renderers);
    TakeLive(members.renderers, *renderers);
    for (const Ref<Renderer>& renderer : *renderers) {
        Guarded("renderer", renderer.get(), [&] {
            renderer->OnRenderStep();
            if (members.recording) {
                RenderItem& item = NextEntry(record.renderers, members.spareRenderers, drawn);
                item.Clear();
                renderer->Describe(item);
                ++drawn; // only once described: an entry a renderer threw on is reused or dropped
            }
            renderer->drawn = true;
        });
    }
    KeepFirst(record.renderers, members.spareRenderers, drawn);
    SortByRenderQueue(record.renderers);

    record.lights.clear();
    if (!members.recording) {
        return;
    }
    auto lights = ScratchLists<Ref<Light>>::Shared().Take();
    TakeLive(members.lights, *lights);
    for (const Ref<Light>& light : *lights) {
        const Transform& t = *light->transform();
        record.lights.push_back({light, t.position(), t.forward()});
    }
}

} // namespace engine
