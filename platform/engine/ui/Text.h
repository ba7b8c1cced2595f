#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Graphic.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A graphic that shows a string. With supportRichText the markup tags <color=#RRGGBBAA> (also
// #RRGGBB or a colour name), <b>, <i>, <size=N> and their closing tags style parts of it; a tag
// that is not one of these, or a closing tag with no opening one, is shown as it stands. Headless
// nothing is drawn: plainText() is what a reader would see, runs() the styled parts.
class Text : public Graphic {
public:
    struct Run {
        std::string text;
        Color color;
        bool bold = false;
        bool italic = false;
        int32_t size = 0;
        bool operator==(const Run&) const = default;
    };

    const std::string& text() const { return content; }
    void SetText(std::string value) { content = std::move(value); }
    // The same, copied into the room the text already has (no allocation when it fits).
    void AssignText(std::string_view value) { content.assign(value); }
    bool supportRichText = true;
    int32_t fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;

    // The text without its markup (the text itself when rich text is off).
    std::string plainText() const;
    // The text cut into runs of one style; the base style is this graphic's colour, style and size.
    std::vector<Run> runs() const;

    static std::vector<Run> ParseRichText(std::string_view text, const Run& base);

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(), std::tuple{Property<&Text::text, &Text::SetText>("text"),
                                                            Field<&Text::supportRichText>("supportRichText"),
                                                            Field<&Text::fontSize>("fontSize"),
                                                            Field<&Text::alignment>("alignment"),
                                                            Field<&Text::fontStyle>("fontStyle")});
    }

private:
    std::string content;
};

} // namespace engine
