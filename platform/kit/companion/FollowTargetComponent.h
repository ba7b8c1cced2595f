#pragma once

#include <functional>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Signal.h"

namespace kit {

class AIControllerBase;
class HealthControllerBase;

// A body's companion: the team mate it follows. FindTarget takes the first living character with
// the friend tag that is not this body and follows nobody itself; without a forced target the
// component looks every `findTargetDuration` seconds for the nearest such friend within
// `maxFriendDistance` (any distance when `forceFollow`). The followed character's death, this
// component's disabling or its own body's death forget the target. MoveToFriend moves the body:
// it runs beyond twice `minFriendDistance`, walks nearer and stops within it; the first time in
// a life (until ResetData) that it sets off towards its friend it calls `onMoveToFriendStart`.
class FollowTargetComponent : public engine::Behaviour {
public:
    engine::Ref<HealthControllerBase> followTarget;
    std::string followTag;
    float findTargetDuration = 2.0f; // seconds between searches
    float maxFriendDistance = 4.0f;  // metres within which a friend is picked up
    float minFriendDistance = 1.5f;  // metres within which the body stands
    bool forceFollow = false;
    static constexpr auto Fields() {
        using C = FollowTargetComponent;
        return std::tuple{engine::Field<&C::followTag>("followTag"),
                          engine::Field<&C::findTargetDuration>("findTargetDuration"),
                          engine::Field<&C::maxFriendDistance>("maxFriendDistance"),
                          engine::Field<&C::minFriendDistance>("minFriendDistance"),
                          engine::Field<&C::forceFollow>("forceFollow")};
    }
    engine::Ref<AIControllerBase> controlAI;
    float findTargetDt = 0.0f;
    std::function<void()> onMoveToFriendStart;

    void OnDisable() override;
    // Lets go of its body, its friend and the callback, which can lead back to this object.
    void OnDestroy() override;
    void Update() override;
    // A new life: no friend, the start callback gone and its once-flag clear.
    void ResetData();

    // The first living friend; false when there is none.
    bool FindTarget();
    // The nearest living friend within maxFriendDistance (any distance when forced).
    bool FindNearestTarget();
    void Forget();
    // One step towards the friend (nothing without a friend or a body).
    void MoveToFriend();

private:
    bool IsFriend(const HealthControllerBase& other) const;
    void Follow(const engine::Ref<HealthControllerBase>& target);
    void OnTargetDead(const engine::Ref<engine::GameObject>& dead);
    engine::ListenerId deathListener = 0;
    bool isMoveToFriendStart = false; // the start callback has been called this life
};

} // namespace kit
