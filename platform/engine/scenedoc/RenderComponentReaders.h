#pragma once

namespace engine {

// The drawing components' readers, whose settings are choices and a material of their own rather
// than a field list: MeshRenderer ("mesh": a primitive's name, "shader", "color": [r, g, b(, a)],
// "texture"), Light ("lightType", "color", "intensity", "range", "spotAngle"), Camera
// ("fieldOfView", "nearClipPlane", "farClipPlane", "depth", "clearFlags", "backgroundColor"),
// ParticleSystem ("duration", "loop", "playOnAwake", "startLifetime", "startSpeed", "startSize",
// "startColor", "rateOverTime", "collision": true or false, "collidesWith": a layer mask),
// LineRenderer ("useWorldSpace", "startWidth", "endWidth",
// "startColor", "endColor"), and, with as few settings, Rigidbody ("mass", "useGravity",
// "isKinematic") and AudioSource ("loop", "volume").
// Called by the ComponentRegistry with the engine's other types.
void RegisterRenderReaders();

} // namespace engine
