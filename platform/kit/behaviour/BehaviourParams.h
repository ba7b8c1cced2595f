#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace kit {

// The types a behaviour parameter may have in a graph document. A list of records is kept as
// its JSON array of objects for the factory to read (a factory refuses a bad record by throwing
// std::invalid_argument, which the graph reader reports with the parameter's JSON path).
enum class ParamType : int32_t {
    Float = 0,
    Int = 1,
    Bool = 2,
    String = 3,
    FloatList = 4,
    TextList = 5,
    RecordList = 6
};
using ParamValue = std::variant<float, int32_t, bool, std::string, std::vector<float>,
                                std::vector<std::string>, nlohmann::json>;

// One declared parameter: its JSON key, type and value when the document leaves it out.
struct ParamSpec {
    std::string name;
    ParamType type = ParamType::Float;
    ParamValue defaultValue = 0.0f;
};

// The values of one action or decision as a document gave them (defaults filled in), read by
// its factory when the graph is loaded. Asking for an undeclared name or another type is a
// programmer error (std::logic_error).
class BehaviourParams {
public:
    explicit BehaviourParams(std::vector<std::pair<std::string, ParamValue>> values)
        : values(std::move(values)) {}

    float Float(std::string_view name) const { return Get<float>(name); }
    int32_t Int(std::string_view name) const { return Get<int32_t>(name); }
    bool Bool(std::string_view name) const { return Get<bool>(name); }
    const std::string& String(std::string_view name) const { return Get<std::string>(name); }
    const std::vector<float>& FloatList(std::string_view name) const { return Get<std::vector<float>>(name); }
    const std::vector<std::string>& TextList(std::string_view name) const {
        return Get<std::vector<std::string>>(name);
    }
    const nlohmann::json& RecordList(std::string_view name) const { return Get<nlohmann::json>(name); }

private:
    template <class T> const T& Get(std::string_view name) const;
    std::vector<std::pair<std::string, ParamValue>> values;
};

const char* ParamTypeName(ParamType type);

} // namespace kit
