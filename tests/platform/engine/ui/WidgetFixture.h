/*
 * Gives widget tests a known engine state and screen, plus helpers that build a canvas and place
 * images on it in pixels. The engine's state is static and outlives a test, so it is reset both
 * before and after each one. A fixture that overrides SetUp or TearDown has to call these versions
 * itself.
 */
#pragma once

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WidgetSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine::test {

// A fresh engine, no input, a 1000 x 500 screen.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        WidgetSystem::Reset();
        AudioListener::Reset();
        // TearDown leaves the screen size alone, so every SetUp sets it again.
        Screen::SetSize(1000, 500);
        Screen::SetDpi(0.0f);
    }
    void TearDown() override {
        Runtime::Reset();
        WidgetSystem::Reset();
        AudioListener::Reset();
    }

    // A root overlay canvas covering the screen.
    static Ref<Canvas> MakeCanvas(std::string name, int32_t sortingOrder = 0) {
        Ref<RectTransform> root = RectTransform::Create(std::move(name));
        Ref<Canvas> canvas = root->owner().AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        // Lays the canvas out at once, so tests can measure its children without running a frame.
        canvas->UpdateLayout();
        return canvas;
    }

    // An image at `rect` (pixels, lower-left origin) of a parent that covers the screen.
    static Ref<Image> MakeImage(std::string name, const Ref<RectTransform>& parent, Rect area) {
        Ref<RectTransform> widget = RectTransform::Create(std::move(name), parent);
        // With both anchors on one point nothing stretches, so the size delta is the size itself.
        // The zero pivot makes the anchored position the lower-left corner: {10, 20, 30, 40} spans
        // x 10 to 40 and y 20 to 60.
        widget->SetAnchors(Vector2::zero(), Vector2::zero());
        widget->SetPivot(Vector2::zero());
        widget->SetSizeDelta(area.size());
        widget->SetAnchoredPosition(area.position());
        return widget->owner().AddComponent<Image>();
    }
};

} // namespace engine::test
