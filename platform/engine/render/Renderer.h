#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/render/Material.h"

namespace engine {

struct RenderItem;
enum class RenderItemKind : int32_t;

enum class ShadowCastingMode : int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class ReflectionProbeUsage : int32_t { Off = 0, BlendProbes = 1, BlendProbesAndSkybox = 2, Simple = 3 };

// The base of everything drawn from an object: its material slots, shadow and probe settings and
// its bounds in world space. While enabled on an active object it is drawn in every frame's render
// step (headless: recorded, see RenderSystem). Owned by its game object.
//
// Materials are copy on write per renderer: sharedMaterial is whatever was assigned (often used by
// many renderers); material() gives this renderer its own copy of it on first use and from then
// on draws with that copy, so edits through it touch this renderer alone.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // shared materials (no copy made)
    Ref<Material> sharedMaterial() const;
    // Puts `value` in the first slot (adding it when there is none).
    void SetSharedMaterial(Ref<Material> value);
    const std::vector<Ref<Material>>& sharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<Ref<Material>> values);

    // this renderer's own materials (copied from the shared ones on first use)
    // Null when the first slot is empty.
    Ref<Material> material();
    // `value` becomes this renderer's own first material as it is (no copy is made).
    void SetMaterial(Ref<Material> value);
    std::vector<Ref<Material>> materials();

    // shadows and reflections
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;

    // The world-space box around what it draws.
    virtual Bounds bounds() const = 0;
    // Drawn in the last render step (enabled, on an active object).
    bool isVisible() const { return drawn; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer() = default;
    // Shares the original's materials and owns none of them: a copy that asks for material()
    // gets a copy of its own, never the original's.
    Renderer(const Renderer& other);

    // The render step calls these once a frame, in order: OnRenderStep (renderers that follow
    // their object over time), then Describe (fill in what to draw; the base fills the common
    // part).
    virtual void OnRenderStep() {}
    virtual void Describe(RenderItem& item) const;

    // For renderers that draw a strip through points (lines, trails): the box around the points
    // grown by the wider end (the object's position when there are none), and the strip's part
    // of the render item, whose points the caller has written into `item.points`.
    Bounds StripBounds(const std::vector<Vector3>& points, float startWidth, float endWidth) const;
    void DescribeStrip(RenderItem& item, RenderItemKind kind, float startWidth, float endWidth,
                       const Color& startColor, const Color& endColor) const;

private:
    friend class RenderSystem;
    // Everything but the bounds.
    void DescribeCommon(RenderItem& item) const;
    Ref<Material> OwnMaterial(size_t slot);

    std::vector<Ref<Material>> slots;
    std::vector<bool> ownsSlot; // the slot holds this renderer's own copy
    bool drawn = false;
    bool isCounted = false; // the render step keeps room for it (from its first enable on)
};

} // namespace engine
