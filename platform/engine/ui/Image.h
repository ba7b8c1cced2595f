#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Sprite.h"

#include <cstdint>

namespace engine {

// A graphic that shows a sprite, whole (Simple), with fixed borders (Sliced), repeated (Tiled)
// or partly (Filled: fillAmount of it, by fillMethod from fillOrigin).
class Image : public Graphic {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    Ref<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int32_t fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // 0 to 1; values outside are clamped, a value that is not a number is refused (logged).
    float fillAmount() const { return fill; }
    void SetFillAmount(float value);
    // The sprite's name, or "" without one.
    std::string spriteName() const;

    // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(),
                              std::tuple{Field<&Image::sprite>("sprite"), Field<&Image::type>("type"),
                                         Field<&Image::fillMethod>("fillMethod"),
                                         Field<&Image::fillOrigin>("fillOrigin"),
                                         Field<&Image::fillClockwise>("fillClockwise"),
                                         Field<&Image::preserveAspect>("preserveAspect"),
                                         Property<&Image::fillAmount, &Image::SetFillAmount>("fillAmount")});
    }

private:
    float fill = 1.0f;
};

} // namespace engine
