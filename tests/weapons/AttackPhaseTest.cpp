#include "weapons/HeldWeaponParts.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Steps: b begin, c cancel, e end. Each row: the steps, which of them report a change, and the
// flags after the last.
struct PhaseCase {
    std::string steps;
    std::string changed; // '1' for a step that reported true
    bool begun, ended, cancelled;
};

TEST(AttackPhase, BeginsCancelsAndEndsOnce) {
    const PhaseCase cases[] = {
        {"", "", false, true, false},        {"bb", "10", true, false, false},
        {"c", "0", false, true, false},      // nothing to cancel before a begin
        {"bcc", "110", true, false, true},   // a second cancel changes nothing
        {"bce", "111", false, true, false},  // the end clears the cancel
        {"e", "0", false, true, false},      // never begun: already ended
        {"bee", "110", false, true, false},  // ends once
        {"bceb", "1111", true, false, false} // a new press after the end
    };
    for (const PhaseCase& c : cases) {
        AttackPhase phase;
        std::string changed;
        for (char step : c.steps) {
            const bool did = step == 'b' ? phase.Begin() : step == 'c' ? phase.Cancel() : phase.End();
            changed += did ? '1' : '0';
        }
        EXPECT_EQ(changed, c.changed) << c.steps;
        EXPECT_EQ(phase.begun, c.begun) << c.steps;
        EXPECT_EQ(phase.ended, c.ended) << c.steps;
        EXPECT_EQ(phase.cancelled, c.cancelled) << c.steps;
    }
}

} // namespace
} // namespace game
