/*
 * Checks template documents: JSON files that become prefabs in the Resources registry, to be
 * copied with Instantiate. The usual path is to write files into a scratch folder, register the
 * folder, load by catalogue name and inspect the prefab or a copy of it. The main concern is links
 * between objects, which the document writes as name paths from the root and which must end up
 * inside each copy. Structural errors are thrown by Parse, while bad settings, broken links and
 * missing templates are logged and the rest is built.
 */
#include "platform/engine/scenedoc/TemplateDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using nlohmann::json;

// A slider whose links reach its own child, a grandchild and the root.
constexpr const char* SliderPanel = R"({
  "$type": "Template", "name": "Panel", "layer": 5,
  "components": [{"$type": "RectTransform", "sizeDelta": [300, 40]},
                 {"$type": "Image", "color": [0.2, 0.2, 0.2, 1]},
                 {"$type": "Slider", "targetGraphic": "Panel", "fillRect": "Panel/Fill",
                  "handleRect": "Panel/Fill/Handle", "maxValue": 10, "wholeNumbers": true, "value": 4}],
  "children": [{"name": "Fill", "components": [{"$type": "RectTransform"}, {"$type": "Image"}],
                "children": [{"name": "Handle", "active": false, "components": [{"$type": "RectTransform"}]}]}]
})";

class TemplateDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override {
        // Templates are held by the registry, so they are let go before the runtime they were
        // built in is reset.
        Resources::ClearRegistry();
        Runtime::Reset();
    }
    // Writes a document below the scratch folder. The parent folders are made first because
    // ofstream does not create them, and the temporary stream closes the file before the function
    // returns. An existing file is overwritten, which the table test further down relies on.
    void Write(const std::string& relative, const char* text) {
        const std::filesystem::path file = folder.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    testing_support::ScratchFolder folder;
};

TEST_F(TemplateDocumentTest, ADocumentLoadsByItsCatalogueNameAndEachCopyLinksIntoItself) {
    Write("Widgets/Panel.json", SliderPanel);
    TemplateDocument::RegisterFolder(folder.Path());
    // The catalogue name is the path below the registered folder without its extension:
    // Widgets/Panel.json becomes "Widgets/Panel".
    Ref<GameObject> prefab = Resources::Load<GameObject>("Widgets/Panel");
    ASSERT_TRUE(prefab);
    EXPECT_TRUE(prefab->isTemplate());
    EXPECT_EQ(prefab->layer(), 5);

    // Two copies are made so that a link still pointing into the prefab, or into the first copy,
    // shows up as a mismatch.
    for (int copyNumber = 0; copyNumber < 2; ++copyNumber) {
        Ref<GameObject> copy = Object::Instantiate(prefab);
        Ref<Slider> slider = copy->GetComponent<Slider>();
        ASSERT_TRUE(slider);
        Ref<GameObject> fill = copy->transformRef().GetChild(0)->gameObject();
        EXPECT_EQ(slider->targetGraphic, copy->GetComponent<Image>());
        EXPECT_EQ(slider->fillRect, RectTransform::Of(fill));
        EXPECT_EQ(slider->handleRect->gameObject(), fill->transformRef().GetChild(0)->gameObject());
        EXPECT_FLOAT_EQ(slider->value(), 4.0f);
        EXPECT_FLOAT_EQ(slider->maxValue(), 10.0f);
        // The handle is inactive in the document; it must stay so in the copy and still be
        // reachable through the slider's link.
        EXPECT_FALSE(slider->handleRect->gameObject()->activeSelf());
    }
}

TEST_F(TemplateDocumentTest, TheWrittenFormOfABuiltTemplateReadsBackToTheSameTree) {
    Write("Panel.json", SliderPanel);
    TemplateDocument::RegisterFolder(folder.Path());
    Ref<GameObject> prefab = Resources::Load<GameObject>("Panel");
    ASSERT_TRUE(prefab);
    json written = SceneDocument::WriteObject(*prefab);
    EXPECT_EQ(written["components"][2]["fillRect"], "Panel/Fill");
    EXPECT_EQ(written["components"][2]["$type"], "Slider");
    // The expected numbers go through float because the engine's colours do. 0.2 read as a double
    // differs from 0.2 rounded to float and widened again, so comparing with the parsed JSON
    // directly would fail.
    EXPECT_EQ(written["components"][1]["color"],
              json::parse("[0.2, 0.2, 0.2, 1.0]").get<std::vector<float>>());

    // A template document is accepted only with this type at its head, so it is set before the
    // text is saved.
    written["$type"] = "Template";
    std::ofstream(folder.File("Again.json")) << written.dump();
    // The folder is registered a second time because Again.json did not exist at the first call.
    TemplateDocument::RegisterFolder(folder.Path());
    Ref<GameObject> again = Resources::Load<GameObject>("Again");
    ASSERT_TRUE(again);
    // The two prefabs are separate objects, so their written forms are compared instead of their
    // handles.
    EXPECT_EQ(SceneDocument::WriteObject(*again), SceneDocument::WriteObject(*prefab));
}

TEST_F(TemplateDocumentTest, ABadSettingOrABrokenLinkIsLoggedWithFileAndPathAndTheRestIsBuilt) {
    Write("Broken.json", R"({"$type": "Template", "name": "Panel",
        "components": [{"$type": "Image", "color": "red"},
                       {"$type": "Slider", "fillRect": "Panel/Nowhere", "maxValue": 3}]})");
    TemplateDocument::RegisterFolder(folder.Path());
    LogCapture log;
    Ref<GameObject> prefab = Resources::Load<GameObject>("Broken");
    ASSERT_TRUE(prefab);
    EXPECT_TRUE(log.Contains("Broken.json\": /components/0/color: expected an array [r, g, b, a]"));
    EXPECT_TRUE(log.Contains("/components/1/fillRect: no object \"Panel/Nowhere\""));
    ASSERT_TRUE(prefab->GetComponent<Slider>());
    // The link stays empty, but maxValue, which comes after it in the document, is still applied.
    EXPECT_FALSE(prefab->GetComponent<Slider>()->fillRect);
    EXPECT_FLOAT_EQ(prefab->GetComponent<Slider>()->maxValue(), 3.0f);
}

TEST_F(TemplateDocumentTest, ADocumentOfAnotherKindIsRefusedAtItsType) {
    try {
        TemplateDocument::Parse(json::parse(R"({"$type": "Scene", "name": "X"})"), "x.json");
        // Reached only if Parse does not throw; without it, a document that is wrongly accepted
        // would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const SceneDocumentError& error) {
        EXPECT_EQ(error.jsonPath(), "/$type");
    }
}

// A body holding a copy of the panel under a child, named and posed by the body's document.
constexpr const char* Holder = R"({
  "$type": "Template", "name": "Holder", "components": [],
  "children": [{"name": "Arm", "children": [
      {"name": "Bar", "template": "Widgets/Panel", "position": [0, 2, 0], "scale": [2, 2, 2]}]}]
})";

TEST_F(TemplateDocumentTest, AnInstanceIsACopyOfItsTemplateWithTheNameAndPoseTheHolderGivesIt) {
    Write("Widgets/Panel.json", SliderPanel);
    Write("Holder.json", Holder);
    TemplateDocument::RegisterFolder(folder.Path());
    Ref<GameObject> holder = Resources::Load<GameObject>("Holder");
    ASSERT_TRUE(holder);
    Ref<GameObject> copy = Object::Instantiate(holder);
    Ref<Transform> bar = copy->transformRef().Find("Arm/Bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(bar->localScale(), Vector3(2, 2, 2));
    // The holder gives a name, position and scale but no layer, so the 5 can only come from the
    // panel's document.
    EXPECT_EQ(bar->gameObject()->layer(), 5) << "the template's own layer";
    Ref<Slider> slider = bar->gameObject()->GetComponent<Slider>();
    ASSERT_TRUE(slider);
    // The panel's document writes this link as "Panel/Fill", though the root is now called "Bar".
    // Renaming the instance must not break links written with the template's own name.
    EXPECT_EQ(slider->fillRect->gameObject(), bar->GetChild(0)->gameObject()) << "links stay inside the copy";
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
}

TEST_F(TemplateDocumentTest, AMissingOrSelfHoldingInstanceIsReportedAndLeavesAnEmptyObject) {
    struct Row {
        const char* name;
        const char* document;
        const char* logged;
    };
    const Row rows[] = {
        {"missing",
         R"({"$type": "Template", "name": "A", "components": [], "children": [{"name": "X", "template": "Nowhere"}]})",
         "/children/0/template: no template \"Nowhere\""},
        {"holds itself",
         R"({"$type": "Template", "name": "A", "components": [], "children": [{"name": "X", "template": "A"}]})",
         "/children/0/template: template \"A\" would hold a copy of itself"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both rows use the same file and name. The second round overwrites A.json and registers
        // again, and the load must then build from the new text, or the second message would not
        // be logged.
        Write("A.json", row.document);
        TemplateDocument::RegisterFolder(folder.Path());
        LogCapture log;
        Ref<GameObject> prefab = Resources::Load<GameObject>("A");
        ASSERT_TRUE(prefab);
        EXPECT_TRUE(log.Contains(row.logged));
        Ref<Transform> x = prefab->transformRef().Find("X");
        ASSERT_TRUE(x);
        // X remains as an object with nothing beneath it. In the second row a copy of A would have
        // brought its own child X, which would need another copy, and so on without end.
        EXPECT_EQ(x->childCount(), 0);
    }
}

TEST_F(TemplateDocumentTest, AnInstanceTakesNoPartsOfItsOwn) {
    try {
        // No template "B" exists here, and none is needed: the refusal comes from the document's
        // shape alone, before a template is looked up. The path ends at the "components" key
        // because its presence is the error, not its content.
        TemplateDocument::Parse(
            json::parse(R"({"$type": "Template", "name": "A", "components": [], "children": [
            {"name": "X", "template": "B", "components": [{"$type": "Image"}]}]})"),
            "a.json");
        ADD_FAILURE() << "no error";
    } catch (const SceneDocumentError& error) {
        EXPECT_EQ(error.jsonPath(), "/children/0/components");
    }
}

} // namespace
} // namespace engine
