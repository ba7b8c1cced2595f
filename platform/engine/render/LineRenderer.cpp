/*
 * Holds a line's points and turns them into world space for bounds and for the render item. Both
 * paths go through AppendWorldPositions, so they agree on what useWorldSpace means. Index and
 * count errors are logged and leave the points as they were.
 */
#include "platform/engine/render/LineRenderer.h"

#include <string>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/RenderRecord.h"
#include "platform/engine/system/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int32_t count) {
    // This must come before the cast below, which would turn a negative count into a huge size.
    if (count < 0) {
        Log::Error("LineRenderer on '" + name() + "': position count " + std::to_string(count) +
                   " is negative; kept " + std::to_string(positionCount()));
        return;
    }
    // Going from 2 points to 4 keeps the first two and adds two zeros; in local space those lie at
    // the object's own position.
    linePoints.resize(static_cast<size_t>(count), Vector3::zero());
}

bool LineRenderer::CheckIndex(int32_t index, const char* call) const {
    if (index >= 0 && index < positionCount()) {
        return true;
    }
    Log::Error("LineRenderer on '" + name() + "': " + call + " " + std::to_string(index) +
               " is outside its " + std::to_string(positionCount()) + " positions");
    return false;
}

void LineRenderer::SetPosition(int32_t index, const Vector3& position) {
    if (CheckIndex(index, "SetPosition")) {
        linePoints[static_cast<size_t>(index)] = position;
    }
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    return CheckIndex(index, "GetPosition") ? linePoints[static_cast<size_t>(index)] : Vector3::zero();
}

std::vector<Vector3> LineRenderer::worldPositions() const {
    std::vector<Vector3> world;
    world.reserve(linePoints.size());
    AppendWorldPositions(world);
    return world;
}

void LineRenderer::AppendWorldPositions(std::vector<Vector3>& out) const {
    // World-space points are copied as they are, without reading the transform. Points already in
    // `out` are kept in both cases.
    if (useWorldSpace) {
        out.insert(out.end(), linePoints.begin(), linePoints.end());
        return;
    }
    const Transform& t = *transform();
    for (const Vector3& p : linePoints) {
        out.push_back(t.TransformPoint(p));
    }
}

Bounds LineRenderer::bounds() const {
    return StripBounds(worldPositions(), startWidth, endWidth);
}

void LineRenderer::Describe(RenderItem& item) const {
    // The points go in first, as DescribeStrip is handed only the item, widths and colours.
    AppendWorldPositions(item.points);
    DescribeStrip(item, RenderItemKind::Line, startWidth, endWidth, startColor, endColor);
}

} // namespace engine
