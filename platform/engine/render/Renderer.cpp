#include "platform/engine/render/Renderer.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/RenderRecord.h"
#include "platform/engine/render/RenderSystem.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other), shadowCastingMode(other.shadowCastingMode), receiveShadows(other.receiveShadows),
      reflectionProbeUsage(other.reflectionProbeUsage), slots(other.slots),
      ownsSlot(other.slots.size(), false) {}

Renderer::~Renderer() {
    RenderSystem::Remove(*this);
}

void Renderer::OnEnable() {
    RenderSystem::Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Remove(*this);
    drawn = false;
}

// materials

Ref<Material> Renderer::sharedMaterial() const {
    return slots.empty() ? Ref<Material>() : slots.front();
}

void Renderer::SetSharedMaterial(Ref<Material> value) {
    if (slots.empty()) {
        slots.emplace_back();
        ownsSlot.push_back(false);
    }
    slots.front() = std::move(value);
    ownsSlot.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> values) {
    slots = std::move(values);
    ownsSlot.assign(slots.size(), false);
}

Ref<Material> Renderer::OwnMaterial(size_t slot) {
    if (!ownsSlot[slot] && slots[slot].get() != nullptr) {
        slots[slot] = MakeRef<Material>(*slots[slot]);
        ownsSlot[slot] = true;
    }
    return slots[slot];
}

Ref<Material> Renderer::material() {
    return slots.empty() ? Ref<Material>() : OwnMaterial(0);
}

void Renderer::SetMaterial(Ref<Material> value) {
    SetSharedMaterial(std::move(value));
    ownsSlot.front() = slots.front().get() != nullptr;
}

std::vector<Ref<Material>> Renderer::materials() {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        OwnMaterial(slot);
    }
    return slots;
}

// drawing

void Renderer::Describe(RenderItem& item) const {
    const Transform& t = *transform();
    item.renderer = Ref<Renderer>::From(const_cast<Renderer*>(this));
    item.layer = owner().layer();
    item.localToWorld = t.localToWorldMatrix();
    item.bounds = bounds();
    item.materials = slots;
    item.shadowCastingMode = shadowCastingMode;
    item.receiveShadows = receiveShadows;
}

int32_t RenderItem::renderQueue() const {
    return !materials.empty() && materials.front().get() != nullptr ? materials.front()->renderQueue
                                                                    : Material::GeometryQueue;
}

} // namespace engine
