#pragma once

#include <vector>

#include "platform/engine/render/RenderRecord.h"

namespace engine {

class Renderer;
class Light;
class ParticleSystem;

// The frame's render step (FrameHook::Render, after LateUpdate): advances particle systems by
// the frame's scaled step, lets trails record their objects' moves, then records what would be
// drawn. Headless nothing is drawn; the record is kept until the next render step so that tests
// and a window front end can read it. A run that nobody watches (the game headless) turns the
// record off: particles still advance and renderers still take their step, the record is empty.
//
// Renderers, lights and particle systems join from their OnEnable and leave from their OnDisable
// (or destructor); the step skips any that died meanwhile. The step keeps room for every renderer
// that has been enabled once and still exists (a warm pool's are enabled when it warms), so a
// step that draws more of them than ever before allocates nothing.
class RenderSystem {
public:
    // The record of the last render step.
    static const RenderRecord& lastFrame();
    // Whether the step fills the record (on until turned off; kept for the process).
    static void SetRecording(bool on);

    // membership (the components call these)
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    // Removes it for good (its destructor).
    static void Forget(Renderer& renderer);
    static void Add(Light& light);
    static void Remove(Light& light);
    static void Add(ParticleSystem& system);
    static void Remove(ParticleSystem& system);

    // The frame's render step (before OnGUI).
    static void RunRenderStep();
};

} // namespace engine
