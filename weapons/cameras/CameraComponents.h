#pragma once

namespace game {

// The document component types of the spectator camera, the level preview cameras, the camera-facing
// markers and the pointer-turned follow camera. GameComponents calls it.
class CameraComponents {
public:
    static void Register();
};

} // namespace game
