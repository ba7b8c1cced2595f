#include "platform/engine/navigation/NavMeshStraightCorridor.h"

#include <cfloat>

namespace engine {

int StraightCorridor(const dtNavMeshQuery& query, const dtQueryFilter& filter, dtPolyRef fromRef,
                     const float* from, const float* to, dtPolyRef toRef, dtPolyRef* polys, int maxPolys) {
    float hit = 0.0f;
    float normal[3];
    int count = 0;
    const dtStatus status = query.raycast(fromRef, from, to, &filter, &hit, normal, polys, &count, maxPolys);
    // The ray runs in the ground plane: it must end on the goal's own polygon (not on one above or
    // below it), and a list cut short does not reach it.
    const bool reached = dtStatusSucceed(status) && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL) &&
                         hit == FLT_MAX && count > 0 && polys[count - 1] == toRef;
    return reached ? count : 0;
}

} // namespace engine
