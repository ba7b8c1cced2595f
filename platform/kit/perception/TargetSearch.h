#pragma once

#include <cstdint>

#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/kit/damage/TagList.h"

namespace kit {

class HealthControllerBase;

// A body's sight: which characters it looks for and how far, wide and long it keeps them.
// Search runs on the body's search interval; between searches the target stands.
struct TargetSearch {
    // settings (the body template's)
    float detectDistance = 40.0f;
    float fieldOfView = 360.0f; // degrees; a target must lie within half of it
    float loseTargetDistance = 5.0f;
    float loseTargetTime = 1.0f; // seconds an unseen target is kept
    int32_t findTargetUpdateQuality = 2;
    int32_t detectionLayers = -1; // layers of the characters looked for
    int32_t obstacleLayers = 1;   // what blocks sight (layer 0)
    float eyeHeight = 1.6f;       // metres above the body's feet
    TagList tagsToDetect;

    static constexpr auto Fields() {
        using S = TargetSearch;
        return std::tuple{engine::Field<&S::detectDistance>("detectDistance"),
                          engine::Field<&S::fieldOfView>("fieldOfView"),
                          engine::Field<&S::loseTargetDistance>("loseTargetDistance"),
                          engine::Field<&S::loseTargetTime>("loseTargetTime"),
                          engine::Field<&S::findTargetUpdateQuality>("findTargetUpdateQuality"),
                          engine::Field<&S::detectionLayers>("detectionLayers"),
                          engine::Field<&S::obstacleLayers>("obstacleLayers"),
                          engine::Field<&S::eyeHeight>("eyeHeight")};
    }

    // state
    engine::Ref<HealthControllerBase> currentTarget;
    float lastSeenTime = -1.0f;
    float nextSearchTime = 0.0f;
    bool targetInSight = false;
    engine::Vector3 lastTargetPosition; // the target's centre when last seen

    // Seconds between searches for a quality: 0 -> 2, 1 -> 1, 2 -> 0.75, 3 -> 0.25, else 0.1.
    static float GetUpdateTimeFromQuality(int32_t quality);

    // Whether `target` counts for this body at all: alive, tagged, on a detection layer, not self.
    bool IsCandidate(const HealthControllerBase& target, const HealthControllerBase& self) const;
    // Within reach and field of view, and not hidden behind an obstacle from the eye.
    bool CanSee(const HealthControllerBase& target, const engine::Vector3& eye,
                const engine::Vector3& forward) const;
    // One search at game time `now`: keeps a seen target, drops one unseen past the lost time or
    // distance, else takes the nearest visible candidate. True when the target changed.
    bool Search(const HealthControllerBase& self, const engine::Vector3& forward, float now);
    // Searches when the interval has passed; true when the target changed.
    bool Tick(const HealthControllerBase& self, const engine::Vector3& forward, float now);
    void SetTarget(const engine::Ref<HealthControllerBase>& target, float now);
    void Clear();
};

} // namespace kit
