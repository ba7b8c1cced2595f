#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Button.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::tools {

// What the README says of one screen: its template, its heading and what each button does, by
// the button's path below the screen's root.
struct ScreenDoc {
    std::string_view templateName;
    std::string_view title;
    std::vector<std::pair<std::string_view, std::string_view>> buttons;
    // For a screen with tabs: the objects below the root that the documented tab shows (true) or
    // hides (false), set before the buttons are listed.
    std::vector<std::pair<std::string_view, bool>> shows = {};
};

// One button of a built screen: its path, where a finger taps it (the centre of its rectangle in
// screen pixels from the lower left) and what it does.
struct ScreenControl {
    std::string button;
    engine::Vector2 centre;
    std::string does;
    engine::Ref<engine::Button> widget;
};

// The screens whose controls the README lists.
std::span<const ScreenDoc> DocumentedScreens();

// The template built as a screen at the current screen size (its canvas laid out), or null when
// it is missing.
engine::Ref<engine::GameObject> BuildScreen(std::string_view templateName);

// Every button of `screen` that is shown (after `doc.shows`), in tree order, with what `doc` says it does
// (empty for a button the document does not name).
std::vector<ScreenControl> ListControls(const engine::Ref<engine::GameObject>& screen, const ScreenDoc& doc);

// The README table of one screen: a heading, then "| button | centre | what it does |" rows.
std::string MarkdownTable(const ScreenDoc& doc, const std::vector<ScreenControl>& controls);

} // namespace game::tools
