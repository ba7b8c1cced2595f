/*
 * Follows sprite entries from JSON text to pixels. Parse turns the text into entries or throws
 * SpriteCatalogueError, Register publishes them at their paths, and Resources::Load then returns
 * the sprites. The drawing tests skip the registry and call an entry's recipe directly. The
 * registry is shared by the whole process, so the fixture clears it around each test.
 */
#include "platform/engine/ui/SpriteCatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Sprite.h"

namespace engine {
namespace {

class SpriteCatalogueTest : public ::testing::Test {
protected:
    // Clearing before as well as after keeps sprites registered by other tests in the same process
    // out of these lookups.
    void SetUp() override { Resources::ClearRegistry(); }
    void TearDown() override { Resources::ClearRegistry(); }
};

TEST_F(SpriteCatalogueTest, EntriesAndFamiliesAreRegisteredAtTheirPathsWithTheirSizeAndPixels) {
    // The first entry names one path; the second is a family whose folder is joined to each name,
    // giving UI/Flags/CN and UI/Flags/DE. That makes three entries from two JSON objects.
    const auto entries = SpriteCatalogue::Parse(R"({"sprites": [
        {"path": "UI/Crosshair/BarRed", "size": [24, 4], "shape": "Fill", "color": [1, 0, 0, 1],
         "border": [1, 2, 3, 4]},
        {"folder": "UI/Flags", "names": ["CN", "DE"], "size": [64, 40], "shape": "Badge"}]})",
                                                "catalogue");
    ASSERT_EQ(entries.size(), 3u);
    SpriteCatalogue::Register(entries);
    Ref<Sprite> bar = Resources::Load<Sprite>("UI/Crosshair/BarRed");
    // ASSERT rather than EXPECT, since the lines below dereference the sprite and a failed load
    // must end the test here.
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->name(), "BarRed");
    EXPECT_EQ(bar->size(), Vector2(24, 4));
    EXPECT_EQ(bar->border(), Vector4(1, 2, 3, 4));
    ASSERT_NE(bar->picture(), nullptr);
    EXPECT_EQ(bar->picture()->At(12, 2), Color(1, 0, 0, 1));
    Ref<Sprite> cn = Resources::Load<Sprite>("UI/Flags/CN");
    Ref<Sprite> de = Resources::Load<Sprite>("UI/Flags/DE");
    ASSERT_TRUE(cn && de);
    EXPECT_EQ(cn->picture()->width, 64);
    // Neither flag has a colour of its own in the JSON, yet the centre pixels of the two 64 x 40
    // badges must differ.
    EXPECT_NE(cn->picture()->At(32, 20), de->picture()->At(32, 20)) << "a family's badges differ by name";
    EXPECT_FALSE(Resources::Load<Sprite>("UI/Flags/FR")) << "only the listed names";
}

// An odd side of 33 gives an exact middle pixel, 16. For the disc of radius 16.5, the pixel at (0,
// 16) lies 16 from the centre and is covered, while the corner lies about 22.6 away and is not.
TEST_F(SpriteCatalogueTest, EachShapeCoversWhatItsNameSays) {
    struct Row {
        const char* shape;
        bool centre, corner, edgeMiddle; // covered pixels: (16, 16), (0, 0), (0, 16) of 33 x 33
    };
    const Row rows[] = {
        {"Fill", true, true, true},   {"Frame", false, true, true}, {"Disc", true, false, true},
        {"Ring", false, false, true}, {"Cross", true, false, true}, {"Badge", true, false, true},
    };
    for (const Row& row : rows) {
        const std::string text = std::string(R"({"sprites": [{"path": "S", "size": [33, 33], "shape": ")") +
                                 row.shape + R"(", "color": [1, 1, 1, 1], "line": 3}]})";
        // The parsed entries are a temporary that lives until the end of this statement, so the
        // picture is drawn and kept within it. Row and shape text are the only things that vary;
        // the size passed to Draw matches the size in the entry.
        const SpritePicture picture = SpriteCatalogue::Parse(text, "catalogue")[0].recipe.Draw(33, 33, "S");
        // Any alpha above zero counts as covered, so a partly covered edge pixel passes too.
        EXPECT_EQ(picture.At(16, 16).a > 0.0f, row.centre) << row.shape << " centre";
        EXPECT_EQ(picture.At(0, 0).a > 0.0f, row.corner) << row.shape << " corner";
        EXPECT_EQ(picture.At(0, 16).a > 0.0f, row.edgeMiddle) << row.shape << " middle of an edge";
    }
}

// A diagonal stroke from the bottom left to the top right and a filled square in the top left
// corner; y runs up in the entry and down in the picture.
TEST_F(SpriteCatalogueTest, AGlyphCoversItsStrokesAndItsFillsAndNothingElse) {
    // Coordinates in the entry are fractions of the picture. With y flipped, the fill from 0.75 to
    // 1 covers rows 0 to 10 of 40 and the stroke follows pixels where x + y = 39.
    const SpritePicture picture = SpriteCatalogue::Parse(R"({"sprites": [{"path": "G", "size": [40, 40],
        "shape": "Glyph", "color": [1, 1, 1, 1], "line": 4,
        "strokes": [[0, 0, 1, 1]], "fills": [[0, 0.75, 0.25, 0.75, 0.25, 1, 0, 1]]}]})",
                                                         "catalogue")[0]
                                      .recipe.Draw(40, 40, "G");
    struct Row {
        const char* name;
        int x, y;
        bool covered;
    };
    // (20, 19) and (1, 38) both add up to 39 and lie on the stroke. (26, 19) is 7 columns... about
    // 4.2 pixels away at right angles, beyond half the line width of 4.
    for (const Row& row : {Row{"on the stroke", 20, 19, true}, Row{"a line's width off it", 26, 19, false},
                           Row{"inside the fill", 4, 4, true}, Row{"the bottom right corner", 36, 36, false},
                           Row{"the stroke's lower end", 1, 38, true}}) {
        EXPECT_EQ(picture.At(row.x, row.y).a > 0.0f, row.covered) << row.name;
    }
}

// A fault in one member is reported at that member, such as /sprites/1/size. A missing member, a
// clash between members or a repeated path is reported at the entry itself, /sprites/1.
TEST_F(SpriteCatalogueTest, ABadEntryIsRefusedWithItsJsonPathAndNothingIsKept) {
    struct Row {
        const char* name;
        const char* entry;
        const char* path;
    };
    const Row rows[] = {
        {"an unknown shape", R"({"path": "A", "size": [4, 4], "shape": "Star"})", "/sprites/1/shape"},
        {"a size of no pixels", R"({"path": "A", "size": [0, 4], "shape": "Fill"})", "/sprites/1/size"},
        {"a size in part pixels", R"({"path": "A", "size": [4.5, 4], "shape": "Fill"})", "/sprites/1/size"},
        {"a size past the largest side", R"({"path": "A", "size": [4, 4096], "shape": "Fill"})",
         "/sprites/1/size"},
        {"a colour channel above 1",
         R"({"path": "A", "size": [4, 4], "shape": "Fill", "color": [2, 0, 0, 1]})", "/sprites/1/color"},
        {"a path listed twice", R"({"path": "UI/B", "size": [4, 4], "shape": "Fill"})", "/sprites/1"},
        {"both a path and a folder",
         R"({"path": "A", "folder": "F", "names": ["A"], "size": [4, 4], "shape": "Fill"})", "/sprites/1"},
        {"a folder without names", R"({"folder": "F", "names": [], "size": [4, 4], "shape": "Fill"})",
         "/sprites/1/names"},
        {"an unknown key", R"({"path": "A", "size": [4, 4], "shape": "Fill", "colour": [1, 1, 1, 1]})",
         "/sprites/1/colour"},
        {"no shape", R"({"path": "A", "size": [4, 4]})", "/sprites/1"},
        {"strokes on another shape",
         R"({"path": "A", "size": [4, 4], "shape": "Disc", "strokes": [[0, 0, 1, 1]]})", "/sprites/1"},
        {"a glyph of no lines", R"({"path": "A", "size": [4, 4], "shape": "Glyph"})", "/sprites/1"},
        {"a stroke of an odd count",
         R"({"path": "A", "size": [4, 4], "shape": "Glyph", "strokes": [[0, 0, 1]]})",
         "/sprites/1/strokes/0"},
        {"a fill past the picture",
         R"({"path": "A", "size": [4, 4], "shape": "Glyph", "fills": [[0, 0, 1, 2]]})", "/sprites/1/fills/0"},
    };
    for (const Row& row : rows) {
        // A valid entry always comes first, so the bad one has index 1 in every expected path. It
        // also supplies the UI/B that the "listed twice" row repeats.
        const std::string text =
            std::string(R"({"sprites": [{"path": "UI/B", "size": [4, 4], "shape": "Fill"}, )") + row.entry +
            "]}";
        try {
            SpriteCatalogue::Parse(text, "Sprites/SpriteCatalogue.json");
            // Reached only if Parse did not throw. ADD_FAILURE records the row and lets the loop
            // go on to the others.
            ADD_FAILURE() << row.name << ": accepted";
        } catch (const SpriteCatalogueError& error) {
            EXPECT_EQ(error.jsonPath(), row.path) << row.name << ": " << error.what();
            // The message must carry the source name handed to Parse, so that a reader of the log
            // can find the file.
            EXPECT_NE(std::string(error.what()).find("Sprites/SpriteCatalogue.json"), std::string::npos)
                << row.name;
        }
    }
    // Text that is cut off and a root that is not an object raise the same exception type as a bad
    // entry, so callers need one catch.
    EXPECT_THROW(SpriteCatalogue::Parse("{\"sprites\": [", "catalogue"), SpriteCatalogueError);
    EXPECT_THROW(SpriteCatalogue::Parse("[]", "catalogue"), SpriteCatalogueError);
}

} // namespace
} // namespace engine
