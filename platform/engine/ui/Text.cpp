/*
 * Turns a marked-up string into styled runs in one pass from left to right. ParseRichText gathers
 * plain characters in a buffer, gives what lies between '<' and '>' to ParseTag, and lets a Styler
 * change the current style when the tag is accepted. The buffer is flushed before a tag takes
 * effect, so text keeps the style it was met under. Whatever is refused goes on as plain
 * characters and stays visible. runs() supplies the base style, and plainText() joins the texts of
 * the runs.
 */
#include "platform/engine/ui/Text.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color color;
    int32_t size = 0;
};

// The view must hold at least two characters, since its size is not checked. The end test refuses
// a pair with only one good digit: "4G" stops after the 4 and gives nothing.
std::optional<uint8_t> HexByte(std::string_view two) {
    uint8_t value = 0;
    auto [end, error] = std::from_chars(two.data(), two.data() + 2, value, 16);
    if (error != std::errc() || end != two.data() + 2) {
        return std::nullopt;
    }
    return value;
}

// Quotes around the value are optional. Names must match in exact case, and a value that gives
// nothing here makes ParseTag refuse the whole tag.
std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        // These two lengths guarantee full pairs for HexByte and at most four writes into bytes.
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Alpha stays 255 unless eight digits are given: #FF8000 becomes 255, 128, 0, 255, while
        // #FF800080 ends with alpha 128.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            std::optional<uint8_t> byte = HexByte(hex.substr(i * 2, 2));
            if (!byte) {
                return std::nullopt;
            }
            bytes[i] = *byte;
        }
        return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
    }
    static const std::pair<std::string_view, Color> named[] = {
        {"red", Color::red()},     {"green", Color::green()},     {"blue", Color::blue()},
        {"white", Color::white()}, {"black", Color::black()},     {"yellow", Color::yellow()},
        {"cyan", Color::cyan()},   {"magenta", Color::magenta()}, {"grey", Color::grey()},
        {"gray", Color::gray()},
    };
    for (const auto& [name, color] : named) {
        if (value == name) {
            return color;
        }
    }
    return std::nullopt;
}

// The tag inside "<...>", or nothing when it is not a known, well-formed tag.
std::optional<Tag> ParseTag(std::string_view inner) {
    Tag tag;
    tag.kind = TagKind::Bold;
    if (!inner.empty() && inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    size_t equals = inner.find('=');
    std::string_view name = inner.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? std::string_view() : inner.substr(equals + 1);
    bool hasValue = equals != std::string_view::npos;
    if (tag.closing && hasValue) {
        return std::nullopt;
    }
    if (name == "b" && !hasValue) {
        tag.kind = TagKind::Bold;
    } else if (name == "i" && !hasValue) {
        tag.kind = TagKind::Italic;
    } else if (name == "color") {
        tag.kind = TagKind::Color;
        if (!tag.closing) {
            std::optional<Color> color = ParseColor(value);
            if (!color) {
                return std::nullopt;
            }
            tag.color = *color;
        }
    } else if (name == "size") {
        tag.kind = TagKind::Size;
        if (!tag.closing) {
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
            // The number must fill the whole value: "12px" stops at the p and is refused, as are
            // zero, negative sizes and numbers that overflow int32_t.
            if (error != std::errc() || end != value.data() + value.size() || tag.size <= 0) {
                return std::nullopt;
            }
        }
    } else {
        return std::nullopt;
    }
    if (!tag.closing && !hasValue && (tag.kind == TagKind::Color || tag.kind == TagKind::Size)) {
        return std::nullopt;
    }
    return tag;
}

// The style stack: each open tag remembers the style before it.
struct Styler {
    std::vector<std::pair<TagKind, Text::Run>> open;
    Text::Run current;

    // Closing searches from the innermost open tag outwards and brings back the style saved when
    // the match was opened. Tags opened after the match are dropped with it: in "<b><i>x</b>y" the
    // y is plain again, and a later "</i>" finds nothing to close.
    bool Apply(const Tag& tag) {
        if (tag.closing) {
            for (size_t i = open.size(); i-- > 0;) {
                if (open[i].first == tag.kind) {
                    current = open[i].second;
                    open.erase(open.begin() + static_cast<std::ptrdiff_t>(i), open.end());
                    return true;
                }
            }
            return false; // nothing to close: shown as text
        }
        // The style is saved before the switch changes it; this copy is what the closing tag
        // restores.
        open.emplace_back(tag.kind, current);
        switch (tag.kind) {
        case TagKind::Color:
            current.color = tag.color;
            break;
        case TagKind::Bold:
            current.bold = true;
            break;
        case TagKind::Italic:
            current.italic = true;
            break;
        case TagKind::Size:
            current.size = tag.size;
            break;
        }
        return true;
    }
};

} // namespace

std::vector<Text::Run> Text::ParseRichText(std::string_view text, const Run& base) {
    std::vector<Run> runs;
    Styler styler{{}, base};
    // The caller's base may carry text; only its style may reach the runs and the saved styles.
    styler.current.text.clear();
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        Run run = styler.current;
        run.text = std::move(pending);
        // A moved-from string has an unspecified value, so it is emptied before it gathers text
        // again.
        pending.clear();
        // Neighbours of equal style are joined, so "a<b></b>c" gives the single run "ac" and not
        // two.
        if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold &&
            runs.back().italic == run.italic && runs.back().size == run.size) {
            runs.back().text += run.text;
        } else {
            runs.push_back(std::move(run));
        }
    };
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '<') {
            size_t close = text.find('>', at + 1);
            size_t nextOpen = text.find('<', at + 1);
            // A '<' followed by another '<' before the next '>' cannot start a tag. In "1 < 2
            // <b>x</b>" the first one stays text and the "<b>" is still found.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                std::optional<Tag> tag = ParseTag(text.substr(at + 1, close - at - 1));
                if (tag) {
                    Styler before = styler;
                    // Must come before Apply, because flush takes the style from styler.current.
                    // If Apply then refuses a stray closing tag, the text that follows has the
                    // same style and is joined to the run just written.
                    flush();
                    if (styler.Apply(*tag)) {
                        at = close + 1;
                        continue;
                    }
                    styler = before;
                }
            }
        }
        pending += text[at];
        ++at;
    }
    flush();
    return runs;
}

std::vector<Text::Run> Text::runs() const {
    Run base;
    base.color = color;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    base.size = fontSize;
    // With markup off, the content becomes one run unparsed, tags included. Empty content gives no
    // runs, the same as ParseRichText does.
    if (!supportRichText) {
        base.text = content;
        return content.empty() ? std::vector<Run>() : std::vector<Run>{base};
    }
    return ParseRichText(content, base);
}

// Parses the content anew on each call, since no runs are kept between calls.
std::string Text::plainText() const {
    std::string plain;
    for (const Run& run : runs()) {
        plain += run.text;
    }
    return plain;
}

} // namespace engine
