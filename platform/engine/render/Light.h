#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace engine {

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows : int32_t { None = 0, Hard = 1, Soft = 2 };

// A light shining from its object: a directional light along the object's forward, a point
// light all round within `range`, a spot light a cone of `spotAngle` along the forward. Lights
// while enabled on an active object (recorded by the render step). Owned by its game object.
class Light : public Behaviour {
public:
    ~Light() override;

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;     // metres (point and spot)
    float spotAngle = 30.0f; // degrees, the full cone (spot)
    LightShadows shadows = LightShadows::None;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
