#pragma once

namespace game {

// The document component types of the spectator camera, the level preview cameras and the camera-facing
// markers. GameComponents calls it.
class CameraComponents {
public:
    static void Register();
};

} // namespace game
