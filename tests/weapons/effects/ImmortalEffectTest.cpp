/*
 * Checks the blink of an immortal character by reading the base colour of its material frame by
 * frame. Init shows the normal white, switching the blink on starts fades between black and white,
 * and switching it off brings white back.
 */
#include "weapons/effects/ImmortalEffect.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/Material.h"

namespace game {
namespace {

// The blink on a material of its own, 0.5 s a fade between black and white, on the 1/60 s step.
class ImmortalEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        blink = engine::GameObject::Create("Player")->AddComponent<ImmortalEffect>();
        material = engine::MakeRef<engine::Material>();
        blink->Init(material);
    }
    void TearDown() override {
        blink = nullptr;
        engine::Runtime::Reset();
    }
    // The blink runs through greys, so one channel is enough to read it.
    float Shade() const { return material->GetColor("_BaseColor").r; }

    engine::Ref<ImmortalEffect> blink;
    engine::Ref<engine::Material> material;
    engine::HeadlessDriver driver;
};

TEST_F(ImmortalEffectTest, TheBlinkFadesUpFromBlackThenDownFromWhiteEveryHalfSecond) {
    EXPECT_FLOAT_EQ(Shade(), 1.0f) << "Init shows the normal colour";
    blink->SetImmortal(true);
    struct Row {
        int frames; // since the blink was switched on
        float shade;
        const char* name;
    };
    // Frame 40 is 0.667 s, a third into the second fade, so 1 - 1/3 = 2/3. Frame 70 is 1.167 s, a
    // third into the next rise, so 1/3.
    const Row rows[] = {
        {1, 1.0f / 30.0f, "from black towards normal"},
        {15, 0.5f, "half way up"},
        {40, 2.0f / 3.0f, "after half a second, down from normal"},
        {70, 1.0f / 3.0f, "after a second, up again from black"},
    };
    int run = 0;
    for (const Row& row : rows) {
        // Rows count from the start of the blink, so only the difference is run: 1, 14, 25 and 30
        // frames.
        driver.RunFrames(row.frames - run);
        run = row.frames;
        // One frame changes the shade by 1/30, about 0.033, just inside the tolerance.
        EXPECT_NEAR(Shade(), row.shade, 0.04f) << row.name; // within a frame
    }
    blink->SetImmortal(false);
    driver.RunFrames(10);
    EXPECT_FLOAT_EQ(Shade(), 1.0f) << "switched off: the normal colour";
}

} // namespace
} // namespace game
