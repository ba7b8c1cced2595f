#include "tools/TableCell.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace game::tools {

namespace {

using ElementResult = std::variant<ConfigValue, std::string>;

ElementResult ParseInt(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return "bad number \"" + std::string(text) + "\" (a whole number from -2147483648 to 2147483647)";
    }
    return ConfigValue(value);
}

ElementResult ParseFloat(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || error != std::errc() || last != end || !std::isfinite(value)) {
        return "bad number \"" + std::string(text) + "\" (a finite decimal number)";
    }
    return ConfigValue(value);
}

ElementResult ParseEnum(const ConfigColumnInfo& column, std::string_view text) {
    if (const std::optional<int32_t> value = column.enumNames->parse(text)) {
        return ConfigValue(*value);
    }
    std::string reason = "\"";
    reason.append(text)
        .append("\" is no member of ")
        .append(column.enumNames->typeName)
        .append(" and no number");
    return reason;
}

ElementResult ParseElement(const ConfigColumnInfo& column, std::string_view text) {
    switch (column.type) {
    case ConfigTypeCode::Int32:
        return ParseInt(text);
    case ConfigTypeCode::Float:
        return ParseFloat(text);
    case ConfigTypeCode::Enum:
        return ParseEnum(column, text);
    default:
        return ConfigValue(std::string(text));
    }
}

std::string FormatElement(const ConfigColumnInfo& column, const ConfigValue& value) {
    switch (column.type) {
    case ConfigTypeCode::Float: {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
        return std::string(buffer, result.ptr);
    }
    case ConfigTypeCode::Enum:
        return column.enumNames->name(std::get<int32_t>(value));
    case ConfigTypeCode::String:
        return std::get<std::string>(value);
    default:
        return std::to_string(std::get<int32_t>(value));
    }
}

} // namespace

TableCellResult ParseTableCell(const ConfigColumnInfo& column, std::string_view text) {
    std::vector<ConfigValue> values;
    if (!column.isList) {
        if (text.empty() && column.type != ConfigTypeCode::String) {
            return std::string("empty cell (write the value, 0 included)");
        }
        ElementResult element = ParseElement(column, text);
        if (auto* reason = std::get_if<std::string>(&element)) {
            return std::move(*reason);
        }
        values.push_back(std::get<ConfigValue>(std::move(element)));
        return values;
    }
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        const std::size_t bar = std::min(text.find('|', start), text.size());
        const std::string_view part = text.substr(start, bar - start);
        if (part.empty()) {
            return std::string("empty list element in \"" + std::string(text) + "\"");
        }
        ElementResult element = ParseElement(column, part);
        if (auto* reason = std::get_if<std::string>(&element)) {
            return std::move(*reason);
        }
        values.push_back(std::get<ConfigValue>(std::move(element)));
        start = bar + 1;
    }
    return values;
}

std::string FormatTableCell(const ConfigColumnInfo& column, const std::vector<ConfigValue>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += '|';
        }
        text += FormatElement(column, values[i]);
    }
    return text;
}

} // namespace game::tools
