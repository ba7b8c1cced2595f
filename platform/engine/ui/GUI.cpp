/*
 * Records the labels of one interface pass in call order. BeginPass must come first, as it drops
 * the old labels and returns the layout cursor to the top; only LayoutLabel moves that cursor.
 */
#include "platform/engine/ui/GUI.h"

#include "platform/engine/system/Screen.h"

namespace engine {

namespace {

struct GUIState {
    std::vector<GUILabel> labels;
    float layoutY = 0.0f;
};

GUIState& State() {
    static auto* state = new GUIState(); // never destroyed: outlives static objects
    return *state;
}

} // namespace

void GUI::BeginPass() {
    State().labels.clear();
    State().layoutY = 0.0f;
}

void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
    State().labels.push_back({position, std::string(text), style});
}

void GUI::LayoutLabel(std::string_view text, const GUIStyle& style) {
    GUIState& state = State();
    // Font size 14 gives a 17.5 pixel line, so the second label starts at y 17.5.
    const float lineHeight = static_cast<float>(style.fontSize) * 1.25f;
    state.labels.push_back({Rect(0.0f, state.layoutY, static_cast<float>(Screen::width()), lineHeight),
                            std::string(text), style});
    state.layoutY += lineHeight;
}

const std::vector<GUILabel>& GUI::drawnLabels() {
    // The live list, not a copy: later labels and BeginPass change what the caller sees.
    return State().labels;
}

} // namespace engine
