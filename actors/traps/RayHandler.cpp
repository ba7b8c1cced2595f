/*
 * Casts a ray while the beam is on and puts both the line's second point and the spark at the hit
 * distance, or at maxDistance when nothing is hit. The spark object doubles as the on/off state:
 * SetOn switches it together with the line, and isActive reads it back, so a handler with no
 * sparkParticle never casts.
 */
#include "actors/traps/RayHandler.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/LineRenderer.h"

namespace game {

using engine::Vector3;

bool RayHandler::isActive() const {
    return sparkParticle && sparkParticle->gameObject()->activeSelf();
}

void RayHandler::Awake() {
    lineRenderer = GetComponentInChildren<engine::LineRenderer>(true);
    if (lineRenderer) {
        lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(0, Vector3::zero());
    }
    // The end is placed before SetOn, so a beam that plays on awake first shows at maxDistance and
    // not with an unset second point.
    SetEnd(maxDistance);
    SetOn(playOnAwake);
}

void RayHandler::Update() {
    if (!isActive()) {
        return;
    }
    engine::RaycastHit hit;
    const engine::Ref<engine::Transform> self = transform();
    if (engine::Physics::Raycast(self->position(), self->forward(), hit, maxDistance, obstacleLayerMask,
                                 engine::QueryTriggerInteraction::Ignore)) {
        SetEnd(hit.distance);
    } else {
        SetEnd(maxDistance);
    }
}

bool RayHandler::IsCommandValid(EffectHandlerCommand command, std::string& error) const {
    if (command == EffectHandlerCommand::PlayOnce) {
        error = "Play Once is not valid for Ray Handler";
        return false;
    }
    error.clear();
    return true;
}

void RayHandler::SetOn(bool on) {
    if (sparkParticle) {
        sparkParticle->gameObject()->SetActive(on);
    }
    if (lineRenderer) {
        lineRenderer->gameObject()->SetActive(on);
    }
}

void RayHandler::SetEnd(float distance) {
    const engine::Ref<engine::Transform> self = transform();
    if (lineRenderer) {
        // The line's points are in its own scaled space, so the distance is divided by the world z
        // scale: 10 metres at scale 2 gives local z 5, drawn 10 long. A scale of 0 skips the
        // division.
        const float scaleZ = lineRenderer->transform()->lossyScale().z;
        lineRenderer->SetPosition(1, Vector3(0.0f, 0.0f, scaleZ != 0.0f ? distance / scaleZ : distance));
    }
    if (sparkParticle) {
        sparkParticle->SetPosition(self->position() + self->forward() * distance);
    }
}

void RayHandler::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
