/*
 * Writes template documents into a scratch folder and checks how a variant, a template whose
 * "base" key names another one, is laid over that base. Two tests call the resolver on the parsed
 * JSON and look at the merged document or at the error thrown; the other two register the folder
 * and load the variant through Resources, where the outcome is a built object, or an empty
 * reference and a log line. Documents have to be written before the call that reads them, and
 * teardown clears the static registry and runtime state that loading leaves behind.
 */
#include "platform/engine/scenedoc/TemplateVariant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using nlohmann::json;

// A base with two images (so the n-th entry of a type matters), a slider linking into the tree,
// and two children.
constexpr const char* Base = R"({
  "$type": "Template", "name": "Bar", "layer": 5,
  "components": [{"$type": "Image", "color": [1, 0, 0, 1]}, {"$type": "Image", "color": [0, 1, 0, 1]},
                 {"$type": "Slider", "fillRect": "Bar/Fill", "maxValue": 10}],
  "children": [{"name": "Fill", "components": [{"$type": "RectTransform"}, {"$type": "Image"}],
                "children": [{"name": "Handle", "components": [{"$type": "RectTransform"}]}]},
               {"name": "Label", "components": [{"$type": "RectTransform"}]}]
})";

class TemplateVariantTest : public ::testing::Test {
protected:
    // Runs before the folder member is destroyed, so the registry is cleared while the documents
    // it was registered from still exist.
    void TearDown() override {
        Resources::ClearRegistry();
        Runtime::Reset();
    }
    // The name may hold slashes: "Widgets/Bar" becomes Widgets/Bar.json below the folder. An
    // ofstream creates no directories, so they are made first. Writing a name again replaces the
    // old text, which the table of refused documents relies on.
    void Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder.Path() / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text can be read
        // back straight away.
        std::ofstream(file) << text;
    }
    // Goes round Resources, so a SceneDocumentError reaches the calling test instead of turning
    // into a log line.
    json Resolve(const std::string& name) {
        const std::filesystem::path file = folder.Path() / (name + ".json");
        return TemplateVariant::Resolve(SceneDocument::ReadJson(file), file.string(), folder.Path());
    }
    testing_support::ScratchFolder folder;
};

TEST_F(TemplateVariantTest, AVariantOverridesAddsAndRemovesPartsOfItsBase) {
    Write("Widgets/Bar", Base);
    // Components pair up by type and by order within the type: the two Image entries meet the
    // base's first and second Image, while CanvasGroup finds no partner and is appended.
    Write("Widgets/WideBar", R"({"$type": "Template", "base": "Widgets/Bar", "name": "WideBar", "layer": 7,
        "components": [{"$type": "Image"}, {"$type": "Image", "color": [0, 0, 1, 1]}, {"$type": "CanvasGroup"}],
        "children": [{"name": "Fill", "position": [1, 0, 0], "removeChildren": ["Handle"]},
                     {"name": "Icon", "components": [{"$type": "Image"}]}],
        "removeComponents": ["Slider"]})");
    const json resolved = Resolve("Widgets/WideBar");

    EXPECT_EQ(resolved["name"], "WideBar");
    EXPECT_EQ(resolved["layer"], 7) << "a root key overridden";
    EXPECT_FALSE(resolved.contains("base"));
    const json& components = resolved["components"];
    // The size has to be asserted before indexing, since reading past the end of a const json
    // array is undefined.
    ASSERT_EQ(components.size(), 3u) << "the slider removed, a canvas group added";
    EXPECT_EQ(components[0]["color"], json::parse("[1, 0, 0, 1]")) << "an empty entry keeps the first image";
    EXPECT_EQ(components[1]["color"], json::parse("[0, 0, 1, 1]")) << "the second entry lays over the second";
    EXPECT_EQ(components[2]["$type"], "CanvasGroup");

    const json& children = resolved["children"];
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]["position"], json::parse("[1, 0, 0]")) << "a child laid over by name";
    EXPECT_EQ(children[0]["components"].size(), 2u) << "its parts kept";
    EXPECT_TRUE(children[0]["children"].empty()) << "its child removed";
    EXPECT_EQ(children[1]["name"], "Label");
    EXPECT_EQ(children[2]["name"], "Icon") << "an added child goes last";
}

TEST_F(TemplateVariantTest, ARenamedVariantBuildsWithItsLinksInItsOwnTreeAndBasesChain) {
    Write("Widgets/Bar", Base);
    Write("Widgets/LongBar", R"({"$type": "Template", "base": "Widgets/Bar", "name": "LongBar",
        "components": [{"$type": "Slider", "maxValue": 20}]})");
    Write("Widgets/Longest", R"({"$type": "Template", "base": "Widgets/LongBar", "name": "Longest"})");
    TemplateDocument::RegisterFolder(folder.Path());
    LogCapture log;
    Ref<GameObject> longest = Resources::Load<GameObject>("Widgets/Longest");
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->name(), "Longest");
    Ref<Slider> slider = longest->GetComponent<Slider>();
    ASSERT_TRUE(slider);
    EXPECT_FLOAT_EQ(slider->maxValue(), 20.0f) << "the middle variant's override is inherited";
    ASSERT_TRUE(slider->fillRect);
    // Child 0 is Fill, the base's first child. The base wrote the link as "Bar/Fill", yet the root
    // has been renamed twice on the way, to LongBar and then to Longest.
    EXPECT_EQ(slider->fillRect->gameObject(), longest->transformRef().GetChild(0)->gameObject())
        << "\"Bar/Fill\" followed the root's new name";
    EXPECT_FALSE(log.Contains("no object"));
}

TEST_F(TemplateVariantTest, AMissingBaseACycleOrAnEntryThatDoesNotFitIsRefusedWithFileAndPath) {
    // One refused document: file and jsonPath together say where the bad value stands, which need
    // not be in the variant that was asked for.
    struct Row {
        const char* name;
        const char* document;
        const char* file; // that names the bad value
        const char* jsonPath;
        const char* reason;
    };
    // In the cycle row V is resolved, but the key that closes the circle is the "base" of Loop, so
    // the error names Loop.json.
    const Row rows[] = {
        {"a missing base", R"({"$type": "Template", "base": "Widgets/Nowhere", "name": "V"})", "V.json",
         "/base", "the base template \"Widgets/Nowhere\" has no document"},
        {"a cycle through another variant", R"({"$type": "Template", "base": "Widgets/Loop", "name": "V"})",
         "Loop.json", "/base", "the bases form a cycle: \"Widgets/V\" -> \"Widgets/Loop\" -> \"Widgets/V\""},
        {"a base that is no text", R"({"$type": "Template", "base": 3, "name": "V"})", "V.json", "/base",
         "\"base\" names a template"},
        {"removing what the base lacks",
         R"({"$type": "Template", "base": "Widgets/Bar", "name": "V", "removeChildren": ["Ghost"]})",
         "V.json", "/removeChildren/0", "the base has no child \"Ghost\" to remove"},
        {"a child entry without a name",
         R"({"$type": "Template", "base": "Widgets/Bar", "name": "V", "children": [{"layer": 3}]})", "V.json",
         "/children/0", "the entry needs a text \"name\""},
    };
    // These two stay the same for the whole table while V is rewritten for each row. Loop points
    // back at V, which makes a cycle only in the row where V names Loop.
    Write("Widgets/Bar", Base);
    Write("Widgets/Loop", R"({"$type": "Template", "base": "Widgets/V", "name": "Loop"})");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Write("Widgets/V", row.document);
        // A try block lets the row look inside the error. ADD_FAILURE does not throw, so a
        // document wrongly accepted is recorded and the loop goes on to the next row.
        try {
            Resolve("Widgets/V");
            ADD_FAILURE() << "no error";
        } catch (const SceneDocumentError& error) {
            EXPECT_EQ(error.jsonPath(), row.jsonPath);
            EXPECT_NE(std::string(error.what()).find(row.file), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(row.reason), std::string::npos) << error.what();
        }
    }
}

TEST_F(TemplateVariantTest, AVariantThatFailsLoadsAsNothingAndIsLogged) {
    Write("Widgets/V", R"({"$type": "Template", "base": "Widgets/Nowhere", "name": "V"})");
    TemplateDocument::RegisterFolder(folder.Path());
    // Set up before the load, because the message is logged while Load runs.
    LogCapture log;
    EXPECT_FALSE(Resources::Load<GameObject>("Widgets/V"));
    EXPECT_TRUE(log.Contains("/base: the base template \"Widgets/Nowhere\" has no document"));
}

} // namespace
} // namespace engine
