#include "platform/engine/render/RenderSystem.h"

#include <algorithm>

#include "platform/engine/core/ExceptionBoundary.h"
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
template <class T> std::vector<Ref<T>> LiveSnapshot(const std::vector<T*>& list) {
    std::vector<Ref<T>> live;
    live.reserve(list.size());
    for (T* each : list) {
        if (Ref<T> ref = Ref<T>::From(each); ref && ref->isActiveAndEnabled()) {
            live.push_back(std::move(ref));
        }
    }
    return live;
}

} // namespace

const RenderRecord& RenderSystem::lastFrame() {
    return M().last;
}

void RenderSystem::Add(Renderer& renderer) {
    AddOnce(M().renderers, renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    RemoveFrom(M().renderers, renderer);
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
    RenderRecord record;
    record.frameCount = Time::frameCount();

    const float step = Time::deltaTime();
    for (const Ref<ParticleSystem>& system : LiveSnapshot(M().systems)) {
        Guarded("particle system", system.get(), [&] {
            system->Advance(step);
            if (system->particleCount() > 0) {
                ParticleItem item{system, system->particleCount(), {}};
                for (const Particle& p : system->particles()) {
                    item.positions.push_back(p.position);
                }
                record.particles.push_back(std::move(item));
            }
        });
    }

    for (const Ref<Renderer>& renderer : LiveSnapshot(M().renderers)) {
        Guarded("renderer", renderer.get(), [&] {
            renderer->OnRenderStep();
            RenderItem item;
            renderer->Describe(item);
            record.renderers.push_back(std::move(item));
            renderer->drawn = true;
        });
    }
    std::stable_sort(
        record.renderers.begin(), record.renderers.end(),
        [](const RenderItem& a, const RenderItem& b) { return a.renderQueue() < b.renderQueue(); });

    for (const Ref<Light>& light : LiveSnapshot(M().lights)) {
        const Transform& t = *light->transform();
        record.lights.push_back({light, t.position(), t.forward()});
    }
    M().last = std::move(record);
}

} // namespace engine
