#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How an immediate-mode label is drawn.
struct GUIStyle {
    int fontSize = 14;
    Color textColor = Color::white();
    bool hasBackground = true;
};

// One label drawn in an interface pass, as the window front end would draw it.
struct GUILabel {
    Rect position; // screen pixels, from the top left
    std::string text;
    GUIStyle style;
};

// The immediate-mode interface for development aids: labels drawn from OnGUI each frame.
// Headless, the labels of the frame's interface pass are recorded (and read by tests); the
// record starts empty at every pass. Main thread only.
class GUI {
public:
    // A label in the given rectangle.
    static void Label(const Rect& position, std::string_view text, const GUIStyle& style = {});
    // A label placed below the previous laid-out label of this pass (the first at the top left),
    // one line of its font size high and as wide as the screen.
    static void LayoutLabel(std::string_view text, const GUIStyle& style = {});

    // The frame's render step, just before the interface pass: the record starts empty.
    static void BeginPass();

    // The labels of the current (or, between frames, the last) interface pass, in drawing order.
    static const std::vector<GUILabel>& drawnLabels();
};

} // namespace engine
