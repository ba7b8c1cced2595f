/*
 * Runs the include rules over the real source tree, where nothing may be reported, and over a
 * small made-up tree, where the report must match a list line by line. The second run shows that
 * the scan does find wrong includes, which gives the empty report of the first its meaning. Files
 * are only read as text, so the headers named in the made-up tree need not exist.
 */
#include "tests/layout/IncludeLayers.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace layout {
namespace {

// Puts all entries into the failure message, so one run shows every wrong include.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(IncludeLayers, TheSourceTreeIncludesOnlyDownwards) {
    const std::vector<std::string> found = Violations(FPS_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

// An entry left in the list after its split would let a new back-edge to it pass unseen.
TEST(IncludeLayers, EveryHeaderNotYetSplitIsStillIncludedFromBelow) {
    for (std::string_view header : NotYetSplit()) {
        // These are the folders OrderInLayer puts below battle; an include from either one keeps
        // the entry valid.
        EXPECT_TRUE(ReachedFromBelow(FPS_SOURCE_DIR, "weapons", header) ||
                    ReachedFromBelow(FPS_SOURCE_DIR, "actors", header))
            << header;
    }
}

// A small tree with one file per case; only the wrong-way includes are reported.
TEST(IncludeLayers, WrongWayIncludesAreReported) {
    testing_support::ScratchFolder tree;
    const auto write = [&](const std::string& file, const std::string& include) {
        const std::filesystem::path path = tree.Path() / file;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the scan reads it.
        std::ofstream(path) << "#pragma once\n\n#include <vector>\n#include \"" << include << "\"\n";
    };
    // allowed
    write("flow/boot/Boot.cpp", "services/ads/Ads.h");
    // Both folders share a layer; OrderInLayer bars only the way from actors up to battle.
    write("battle/Battle.cpp", "actors/Soldier.h");
    write("actors/Gunner.cpp", "weapons/Gun.h");
    write("weapons/Scope.cpp", "battle/BattleData.h"); // not yet split
    write("services/ads/Ads.cpp", "platform/publisher/Kit.h");
    write("platform/kit/Kit.cpp", "platform/engine/core/Object.h");
    write("data/save/Save.cpp", "core/framework/utils/Utils.h");
    // Same layer again, but with no order between the two, so either may include the other.
    write("ui/menu/Tasks.cpp", "progression/Tasks.h");
    write("platform/frontend/Window.cpp", "platform/engine/frame/Frame.h");
    write("app/fps/Main.cpp", "flow/boot/Boot.h");
    write("app/tablec/Main.cpp", "tools/Table.h");
    write("tools/Table.cpp", "data/config/Config.h");
    write("bench/Frame.cpp", "platform/frontend/Window.h");
    // wrong-way
    write("core/framework/pool/Pool.cpp", "flow/boot/Global.h");
    write("services/ads/Popup.cpp", "ui/battle/Screens.h");
    write("platform/engine/core/Object.cpp", "data/save/Save.h");
    // By layers alone this points downwards, from data to the publisher; only the rule that keeps
    // the publisher kit to services catches it.
    write("data/wallet/Wallet.cpp", "platform/publisher/Kit.h");
    write("battle/Tool.cpp", "tools/Table.h");
    // "ui" is a layered root, but only ui/battle, ui/menu and ui/lists are layers. The file itself
    // is reported, without a line number, and its include is not looked at.
    write("ui/Loose.cpp", "data/save/Save.h");
    write("weapons/Gun.cpp", "actors/Soldier.h");
    write("actors/Soldier.cpp", "battle/Battle.h");
    // Unlike BattleData.h in Scope.cpp above, this header is not in NotYetSplit, so the order
    // within the layer applies.
    write("weapons/Sight.cpp", "battle/Battle.h");
    write("progression/Rank.cpp", "flow/boot/Global.h");
    write("platform/frontend/Hud.cpp", "platform/kit/damage/DamageInfo.h");
    write("platform/frontend/Menu.cpp", "ui/menu/Menu.h");
    // The front end is in no layer but has its own check ahead of the one for folders in no layer,
    // hence the more exact reason.
    write("battle/Window.cpp", "platform/frontend/Window.h");
    write("tools/Check.cpp", "flow/boot/GameComponents.h");
    write("tools/Bench.cpp", "bench/support/Steady.h");
    write("app/Test.cpp", "tests/support/Scratch.h");
    write("bench/Main.cpp", "app/fps/Options.h");

    // Kept in sorted order to match the sorted report; a new case goes in its alphabetical place,
    // not at the end.
    const std::vector<std::string> expected = {
        "actors/Soldier.cpp:4: includes battle/Battle.h (actors lies below battle)",
        "app/Test.cpp:4: includes tests/support/Scratch.h (app may not include tests)",
        "battle/Tool.cpp:4: includes tools/Table.h (outside the layers)",
        "battle/Window.cpp:4: includes platform/frontend/Window.h (the window front end is reached only from "
        "app, tests and benchmarks)",
        "bench/Main.cpp:4: includes app/fps/Options.h (bench may not include app)",
        "core/framework/pool/Pool.cpp:4: includes flow/boot/Global.h (a higher layer)",
        "data/wallet/Wallet.cpp:4: includes platform/publisher/Kit.h (the publisher kit is reached only "
        "through services)",
        "platform/engine/core/Object.cpp:4: includes data/save/Save.h (a higher layer)",
        "platform/frontend/Hud.cpp:4: includes platform/kit/damage/DamageInfo.h (the window front end "
        "reaches "
        "only the engine)",
        "platform/frontend/Menu.cpp:4: includes ui/menu/Menu.h (the window front end reaches only the "
        "engine)",
        "progression/Rank.cpp:4: includes flow/boot/Global.h (a higher layer)",
        "services/ads/Popup.cpp:4: includes ui/battle/Screens.h (a higher layer)",
        "tools/Bench.cpp:4: includes bench/support/Steady.h (tools may not include bench)",
        "tools/Check.cpp:4: includes flow/boot/GameComponents.h (tools may not include flow)",
        "ui/Loose.cpp: in no layer",
        "weapons/Gun.cpp:4: includes actors/Soldier.h (weapons lies below actors)",
        "weapons/Sight.cpp:4: includes battle/Battle.h (weapons lies below battle)",
    };
    std::vector<std::string> found = Violations(tree.Path());
    // Directory iteration has no fixed order, so the report is sorted before it is compared.
    std::sort(found.begin(), found.end());
    // The whole lists are compared, so a report on one of the allowed files fails the test as
    // well.
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace layout
