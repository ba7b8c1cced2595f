/*
 * Checks conversion between float and byte colours, and that blending and multiplying work channel
 * by channel.
 */
#include "platform/engine/math/Color.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Color32;

TEST(Color, Color32ConversionRoundsAndClampsEachChannel) {
    Color32 c = Color(1.2f, 0.5f, -0.3f, 0.25f);
    // Channels scale by 255 and round to nearest: 0.5 gives 127.5 and becomes 128, 0.25 gives
    // 63.75 and becomes 64.
    EXPECT_EQ(c, Color32(255, 128, 0, 64));
    Color back = Color32(255, 0, 51, 128);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 128 / 255.0f));
    EXPECT_EQ(Color32(Color(Color32(17, 34, 51, 68))), Color32(17, 34, 51, 68));
}

TEST(Color, LerpClampsAndOperatorsActPerChannel) {
    // Alpha stays 1 because black is opaque too.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color(0.5f, 1, 1, 1) * Color(0.5f, 0.5f, 0, 1), Color(0.25f, 0.5f, 0, 1));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
              Color32(128, 128, 128, 128));
}
