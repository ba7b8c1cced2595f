#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Shows the way: stretched arrow effects along the first `arrowMax` segments of a path, each
// playing only when its segment is at least half a metre long. The effects come from their pool
// at InitPath and go back at ReleasePath; UpdatePath is called in between, as often as the path
// changes.
class PathIndication : public engine::Behaviour {
public:
    static constexpr float MinSegmentLength = 0.5f; // metres

    int32_t arrowMax = 4;
    engine::Ref<engine::GameObject> arrowPrefab; // a particle effect template

    const std::vector<engine::Ref<engine::ParticleSystem>>& effects() const { return fxs; }

    void InitPath();
    void UpdatePath(const std::vector<engine::Vector3>& corners);
    void ReleasePath();

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PathIndication::arrowMax>("arrowMax"),
                          engine::Field<&PathIndication::arrowPrefab>("arrowPrefab")};
    }

private:
    static void SetAlong(engine::ParticleSystem& arrow, const engine::Vector3& from,
                         const engine::Vector3& to);

    std::vector<engine::Ref<engine::ParticleSystem>> fxs;
};

} // namespace game
