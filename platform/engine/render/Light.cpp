/*
 * Keeps the light registered with the RenderSystem while enabled, and takes it out on destruction.
 */
#include "platform/engine/render/Light.h"

#include "platform/engine/render/RenderSystem.h"

namespace engine {

Light::~Light() {
    RenderSystem::Remove(*this);
}

void Light::OnEnable() {
    RenderSystem::Add(*this);
}

void Light::OnDisable() {
    RenderSystem::Remove(*this);
}

} // namespace engine
