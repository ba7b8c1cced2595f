#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

// A strip through a list of points set by code: in world space, or, with useWorldSpace false,
// in the object's local space (so it moves with the object). Owned by its game object.
class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    // settings
    bool useWorldSpace = true;
    float startWidth = 1.0f; // metres, at the first point
    float endWidth = 1.0f;   // metres, at the last point
    Color startColor = Color::white();
    Color endColor = Color::white();

    // points
    int32_t positionCount() const { return static_cast<int32_t>(linePoints.size()); }
    // Grows with points at the origin or cuts the list; a negative count is reported and ignored.
    void SetPositionCount(int32_t count);
    // An index outside [0, positionCount) is reported and changes nothing / gives zero.
    void SetPosition(int32_t index, const Vector3& position);
    Vector3 GetPosition(int32_t index) const;
    void SetPositions(std::vector<Vector3> positions) { linePoints = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return linePoints; }
    // The points in world space.
    std::vector<Vector3> worldPositions() const;

    // The points' box widened by the larger width (the object's position when there are none).
    Bounds bounds() const override;

protected:
    void Describe(RenderItem& item) const override;

private:
    bool CheckIndex(int32_t index, const char* call) const;
    // Appends the points in world space to `out`.
    void AppendWorldPositions(std::vector<Vector3>& out) const;
    std::vector<Vector3> linePoints;
};

} // namespace engine
