/*
 * Finds a behaviour parameter by name in a flat list of name and variant pairs and returns a
 * reference to the value held there, or throws when the name or the type does not fit. It also
 * words each parameter type for messages.
 */
#include "platform/kit/behaviour/BehaviourParams.h"

#include <stdexcept>

namespace kit {

template <class T> const T& BehaviourParams::Get(std::string_view name) const {
    // Searched in order, so the first pair wins should a name occur twice.
    for (const auto& [key, value] : values) {
        if (key == name) {
            if (const T* typed = std::get_if<T>(&value)) {
                return *typed;
            }
            // No conversion takes place: a number held as int32_t and read as float ends here.
            throw std::logic_error("behaviour parameter \"" + std::string(name) + "\" read as another type");
        }
    }
    throw std::logic_error("behaviour parameter \"" + std::string(name) + "\" is not declared");
}

// The template's body is visible only in this file, so each type the header's readers use is
// instantiated here; a reader for another type would not link without its own line.
template const float& BehaviourParams::Get<float>(std::string_view) const;
template const int32_t& BehaviourParams::Get<int32_t>(std::string_view) const;
template const bool& BehaviourParams::Get<bool>(std::string_view) const;
template const std::string& BehaviourParams::Get<std::string>(std::string_view) const;
template const std::vector<float>& BehaviourParams::Get<std::vector<float>>(std::string_view) const;
template const std::vector<std::string>&
    BehaviourParams::Get<std::vector<std::string>>(std::string_view) const;
template const nlohmann::json& BehaviourParams::Get<nlohmann::json>(std::string_view) const;

const char* ParamTypeName(ParamType type) {
    switch (type) {
    case ParamType::Float:
        return "a number";
    case ParamType::Int:
        return "a whole number";
    case ParamType::Bool:
        return "true or false";
    case ParamType::String:
        return "a text";
    case ParamType::FloatList:
        return "a list of numbers";
    case ParamType::TextList:
        return "a list of texts";
    case ParamType::RecordList:
        return "a list of objects";
    }
    return "?";
}

} // namespace kit
