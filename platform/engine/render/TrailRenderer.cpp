/*
 * Records where a moving object has been and describes those points to the render step as a strip.
 * Each step first drops the points that are too old, then may append the current position, which
 * keeps the list ordered oldest first. Bounds and description both read that list.
 */
#include "platform/engine/render/TrailRenderer.h"

#include <algorithm>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/RenderRecord.h"
#include "platform/engine/system/Log.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other), time(other.time), minVertexDistance(other.minVertexDistance),
      startWidth(other.startWidth), endWidth(other.endWidth), startColor(other.startColor),
      endColor(other.endColor), emitting(other.emitting) {}

void TrailRenderer::Clear() {
    points.clear();
    seenVersion = 0; // no stamp is 0: the next step records where the object is
}

Vector3 TrailRenderer::GetPosition(int32_t index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("TrailRenderer on '" + name() + "': no position " + std::to_string(index) + " (it has " +
                   std::to_string(positionCount()) + ")");
        return Vector3::zero();
    }
    return points[static_cast<size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> positions;
    positions.reserve(points.size());
    AppendPositions(positions);
    return positions;
}

void TrailRenderer::AppendPositions(std::vector<Vector3>& out) const {
    for (const Point& p : points) {
        out.push_back(p.position);
    }
}

void TrailRenderer::OnRenderStep() {
    const float now = Time::time();
    // Runs before the emitting check, so a trail that stops emitting still fades out. With time 5,
    // a point stamped 2 goes once now reaches 7.
    std::erase_if(points, [&](const Point& p) { return now - p.stamp >= time; });
    if (!emitting) {
        return;
    }
    const Transform& t = *transform();
    if (t.changeVersion() == seenVersion) {
        return;
    }
    // Stored even when the move is too short for a point. Distance is measured from the last
    // recorded point, so small moves add up: at 0.1 metres, straight steps of 0.04 record on the
    // third.
    seenVersion = t.changeVersion();
    Vector3 position = t.position();
    if (points.empty() || Vector3::Distance(points.back().position, position) >= minVertexDistance) {
        points.push_back({position, now});
    }
}

Bounds TrailRenderer::bounds() const {
    return StripBounds(GetPositions(), startWidth, endWidth);
}

void TrailRenderer::Describe(RenderItem& item) const {
    // Appends without clearing, so the item must arrive with no points.
    AppendPositions(item.points);
    DescribeStrip(item, RenderItemKind::Trail, startWidth, endWidth, startColor, endColor);
}

} // namespace engine
