#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

// A strip left behind by its moving object: each render step, while `emitting`, it records the
// object's world position once the object has moved `minVertexDistance` from the last point, and
// drops points older than `time` seconds (scaled time, so a time scale of 0 holds the trail).
// It follows the object's transform through its change stamp, so other readers of the same
// transform (physics) do not hide moves from it. Owned by its game object.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    // Settings and materials; the copy starts with no points.
    TrailRenderer(const TrailRenderer& other);

    // settings
    float time = 5.0f;              // seconds a point lives
    float minVertexDistance = 0.1f; // metres
    float startWidth = 1.0f;        // metres, at the newest point
    float endWidth = 1.0f;          // metres, at the oldest point
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool emitting = true;

    // points, oldest first, in world space
    // Drops every point; the next render step starts again at the object's position.
    void Clear();
    int32_t positionCount() const { return static_cast<int32_t>(points.size()); }
    // An index outside [0, positionCount) is reported and gives zero.
    Vector3 GetPosition(int32_t index) const;
    std::vector<Vector3> GetPositions() const;

    // The points' box widened by the larger width (the object's position when there are none).
    Bounds bounds() const override;

protected:
    void OnRenderStep() override;
    void Describe(RenderItem& item) const override;

private:
    void AppendPositions(std::vector<Vector3>& out) const;

    struct Point {
        Vector3 position;
        float stamp; // Time::time when recorded
    };
    std::vector<Point> points;
    uint64_t seenVersion = 0; // the transform's changeVersion last looked at
};

} // namespace engine
