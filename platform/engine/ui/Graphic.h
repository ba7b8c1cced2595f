#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

class Canvas;

// A widget that is drawn: a colour, a drawn alpha and whether taps stop on it. Taps land on the topmost
// graphic with raycastTarget under the finger (see Canvas for the order); the handlers that get them are
// found from that graphic's object upwards. A graphic on an object whose transform is a plain Transform turns
// it into a RectTransform when it wakes.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    Ref<RectTransform> rectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Ref<Canvas> canvas() const;
    // The alpha of what is drawn apart from the colour (fades set it; the colour keeps its own
    // alpha). Held in [0, 1]; 1 until set.
    void SetDrawnAlpha(float alpha);
    float drawnAlpha() const { return drawnAlpha_; }
    // What multiplies every colour drawn for this graphic: its drawn alpha times the alpha of the
    // canvas groups above.
    float drawAlphaFactor() const;
    // The colour's alpha times drawAlphaFactor.
    float effectiveAlpha() const;
    // Whether the screen point (pixels) lies on this graphic's rectangle as `canvas` shows it.
    bool ContainsScreenPoint(const Vector2& screenPoint, const Canvas& canvas) const;

    void Awake() override;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Field<&Graphic::color>("color"), Field<&Graphic::raycastTarget>("raycastTarget")};
    }

private:
    float drawnAlpha_ = 1.0f;
};

} // namespace engine
