#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Signal.h"

#include <cstdint>

namespace engine {

// A value in [minValue, maxValue] set by code or by pressing and dragging along the slider's
// rectangle. The value is always clamped to the range (a range given upside down is taken in
// order), rounded to a whole number with wholeNumbers (halves to even), and onValueChanged is
// told each change. A value that is not a number is refused (logged). The fill and handle
// rectangles follow: fillRect's anchors span from the start to the value, handleRect's anchors
// sit at the value.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    Slider(const Slider& other) = default;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Signal<float> onValueChanged;

    float minValue() const { return min; }
    void SetMinValue(float value);
    float maxValue() const { return max; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return whole; }
    void SetWholeNumbers(bool value);

    float value() const { return current; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value's place in the range, 0 to 1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple_cat(
            Selectable::Fields(),
            std::tuple{Field<&Slider::fillRect>("fillRect"), Field<&Slider::handleRect>("handleRect"),
                       Field<&Slider::direction>("direction"),
                       Property<&Slider::minValue, &Slider::SetMinValue>("minValue"),
                       Property<&Slider::maxValue, &Slider::SetMaxValue>("maxValue"),
                       Property<&Slider::wholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers"),
                       Property<&Slider::value, &Slider::SetValueWithoutNotify>("value")});
    }

protected:
    void RemapReferences(const CloneMap& map) override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float min = 0.0f;
    float max = 1.0f;
    bool whole = false;
    float current = 0.0f;
};

} // namespace engine
