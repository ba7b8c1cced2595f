/*
 * Checks how an image's drawn alpha combines with its colour and the canvas group above it, how it
 * is clamped, and that a copy takes it over.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

using GraphicAlphaTest = WidgetTest;

TEST_F(GraphicAlphaTest, TheDrawnAlphaMultipliesTheColourAndTheGroupsAboveAndIsHeldToOneAndZero) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    canvas->owner().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Ref<RectTransform> rect = RectTransform::Create("Panel", canvas->rectTransform());
    Ref<Image> image = rect->owner().AddComponent<Image>();
    image->color.a = 0.8f;
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 1.0f) << "drawn as its colour until set";
    image->SetDrawnAlpha(0.5f);
    // 0.5 drawn times 0.5 from the group; the effective alpha below also takes in the colour's
    // 0.8, giving 0.2.
    EXPECT_FLOAT_EQ(image->drawAlphaFactor(), 0.25f);
    EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f) << "the colour keeps its own alpha";
    image->SetDrawnAlpha(3.0f);
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 1.0f);
    image->SetDrawnAlpha(-1.0f);
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 0.0f);

    // A value that is neither the default 1 nor a clamped end, so a copy that started afresh would
    // be noticed.
    image->SetDrawnAlpha(0.3f);
    Ref<GameObject> copy = Object::Instantiate(rect->gameObject());
    EXPECT_FLOAT_EQ(copy->GetComponent<Image>()->drawnAlpha(), 0.3f) << "a copy draws as its original";
}

} // namespace
} // namespace engine::test
