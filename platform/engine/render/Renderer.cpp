/*
 * Keeps the material slots of a drawable object and fills in its entry in the render record. Two
 * parallel lists carry the materials: the slots, and for each slot whether it holds this
 * renderer's own copy, so both must stay the same length. Enabling and disabling join and leave
 * the render step. When that step asks for a description, the common part is written first and the
 * bounds or strip data are added to it.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/RenderRecord.h"
#include "platform/engine/render/RenderSystem.h"

#include <algorithm>

namespace engine {

// The drawn and counted flags are not copied, so the new renderer starts as neither, whatever the
// state of the original.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), shadowCastingMode(other.shadowCastingMode), receiveShadows(other.receiveShadows),
      reflectionProbeUsage(other.reflectionProbeUsage), slots(other.slots),
      ownsSlot(other.slots.size(), false) {}

Renderer::~Renderer() {
    RenderSystem::Forget(*this);
}

void Renderer::OnEnable() {
    RenderSystem::Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Remove(*this);
    // Makes isVisible false at once instead of leaving the last step's answer standing.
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
    // Clears the mark left by an earlier own copy; otherwise OwnMaterial would hand out the shared
    // material for editing.
    ownsSlot.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> values) {
    slots = std::move(values);
    ownsSlot.assign(slots.size(), false);
}

Ref<Material> Renderer::OwnMaterial(size_t slot) {
    // Copies at most once per assignment: the second call finds the mark set and returns the same
    // copy. A null slot stays null and unmarked. The slot must exist, as the index is not checked.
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
    // Must follow the call above, which makes sure a first slot exists and clears its mark. A null
    // value is not marked as owned.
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
    DescribeCommon(item);
    item.bounds = bounds();
}

void Renderer::DescribeCommon(RenderItem& item) const {
    item.renderer = Ref<Renderer>::From(const_cast<Renderer*>(this));
    item.layer = owner().layer();
    item.localToWorld = transform()->localToWorldMatrix();
    item.materials = slots; // into the entry's own list: no allocation once it is large enough
    item.shadowCastingMode = shadowCastingMode;
    item.receiveShadows = receiveShadows;
}

int32_t RenderItem::renderQueue() const {
    // The first material alone decides the queue; with no slots or a null first one, the geometry
    // queue is used.
    return !materials.empty() && materials.front().get() != nullptr ? materials.front()->renderQueue
                                                                    : Material::GeometryQueue;
}

void RenderItem::Clear() {
    renderer = nullptr;
    kind = RenderItemKind::Mesh;
    layer = 0;
    localToWorld = Matrix4x4();
    bounds = Bounds();
    // Clearing keeps the list's capacity, so a reused entry can be filled again without
    // allocating.
    materials.clear();
    shadowCastingMode = ShadowCastingMode::On;
    receiveShadows = true;
    mesh = nullptr;
    points.clear();
    startWidth = 0.0f;
    endWidth = 0.0f;
    startColor = Color();
    endColor = Color();
}

Bounds Renderer::StripBounds(const std::vector<Vector3>& points, float startWidth, float endWidth) const {
    if (points.empty()) {
        // With no points the box has zero size and is not widened.
        return Bounds(transform()->position(), Vector3::zero());
    }
    Bounds box(points.front(), Vector3::zero());
    for (const Vector3& p : points) {
        box.Encapsulate(p);
    }
    box.Expand(std::max(startWidth, endWidth));
    return box;
}

void Renderer::DescribeStrip(RenderItem& item, RenderItemKind kind, float startWidth, float endWidth,
                             const Color& startColor, const Color& endColor) const {
    // Does not go through the virtual bounds(): the box comes from item.points, which must
    // therefore be filled before this call.
    DescribeCommon(item);
    item.bounds = StripBounds(item.points, startWidth, endWidth);
    item.kind = kind;
    item.startWidth = startWidth;
    item.endWidth = endWidth;
    item.startColor = startColor;
    item.endColor = endColor;
}

} // namespace engine
