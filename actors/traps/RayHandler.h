#pragma once

#include <string>
#include <tuple>

#include "actors/traps/EffectHandler.h"

namespace engine {
class LineRenderer;
class Transform;
} // namespace engine

namespace game {

// A laser beam: a line from the handler along its forward axis that stops at the first obstacle
// (one ray per frame while on), with a spark where it ends. Play switches it on; Pause and Stop
// switch it off.
class RayHandler : public EffectHandler {
public:
    bool playOnAwake = false;
    engine::Ref<engine::Transform> sparkParticle; // the spark at the beam's end
    float maxDistance = 10.0f;                    // metres
    int32_t obstacleLayerMask = 1;

    // The spark's object is on.
    bool isActive() const;

    void Awake() override;
    void Update() override;
    bool IsCommandValid(EffectHandlerCommand command, std::string& error) const override;
    void Play() override { SetOn(true); }
    void Pause() override { SetOn(false); }
    void Stop() override { SetOn(false); }
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple_cat(EffectHandler::Fields(),
                              std::tuple{engine::Field<&RayHandler::playOnAwake>("playOnAwake"),
                                         engine::Field<&RayHandler::sparkParticle>("sparkParticle"),
                                         engine::Field<&RayHandler::maxDistance>("maxDistance"),
                                         engine::Field<&RayHandler::obstacleLayerMask>("obstacleLayerMask")});
    }

private:
    void SetOn(bool on);
    // Puts the beam's end `distance` metres ahead.
    void SetEnd(float distance);

    engine::Ref<engine::LineRenderer> lineRenderer;
};

} // namespace game
