#pragma once

#include <DetourNavMeshQuery.h>

namespace engine {

// The polygons a straight walk from `from` (on polygon `fromRef`) to `to` (on polygon `toRef`)
// crosses, into `polys` (at most `maxPolys`), when no edge of the mesh stands in the way; 0 when one
// does. A corridor searched over the polygons can bend round the far corners of long thin ones
// when the goal is in plain sight; this one cannot.
int StraightCorridor(const dtNavMeshQuery& query, const dtQueryFilter& filter, dtPolyRef fromRef,
                     const float* from, const float* to, dtPolyRef toRef, dtPolyRef* polys, int maxPolys);

} // namespace engine
