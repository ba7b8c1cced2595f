#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/kit/damage/TagList.h"

#include <tuple>

namespace engine {
class Animator;
}

namespace kit {

// Turns a body's head bone towards what it looks at, after the animation of the frame, within
// `maxAngle` of the body's facing; off while the animator's current state carries one of
// `animatorTags` (a reload, a locked move).
class HeadTrack : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> head;
    float maxAngle = 80.0f;   // degrees either side of the body's facing
    float turnSpeed = 360.0f; // degrees per second
    TagList animatorTags{"LockMovement"};

    // The authored settings (animatorTags keeps its default; the body's controller edits it).
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&HeadTrack::head>("head"),
                          engine::Field<&HeadTrack::maxAngle>("maxAngle"),
                          engine::Field<&HeadTrack::turnSpeed>("turnSpeed")};
    }
    // A copy turns its own head.
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

    void Awake() override;
    void LateUpdate() override;

    void SetLookTarget(const engine::Vector3& point);
    void ClearLookTarget() { looking = false; }
    bool isLooking() const { return looking; }
    // Whether the animator's state lets the head track now.
    bool isTrackingAllowed() const;

private:
    engine::Ref<engine::Animator> animator;
    engine::Vector3 lookPoint;
    bool looking = false;
};

} // namespace kit
