/*
 * Stores a material's shader name and a table of named properties, each a float, a vector or a
 * texture name. Setters all end in Set, which replaces value and kind alike. Getters go through
 * Find, which logs a missing property or a wrong kind and returns null, and they then give a
 * neutral default.
 */
#include "platform/engine/render/Material.h"

#include "platform/engine/system/Log.h"

namespace engine {

namespace {

const char* KindName(size_t index) {
    // The order must match the alternatives of Value, because the variant's index picks the name;
    // a new kind needs its entry here.
    static constexpr const char* names[] = {"float", "colour or vector", "texture"};
    return names[index];
}

Vector4 ToVector(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

Color ToColor(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

} // namespace

Material::Material(std::string shader, std::string name)
    : Object(std::move(name)), shaderName(std::move(shader)) {
    // Both standard properties exist from the start, so reading them before any setter call finds
    // an entry of the right kind.
    Set(ColorProperty, ToVector(Color::white()));
    Set(MainTextureProperty, std::string());
}

// The copy has its own property table, so setting a value on it leaves the source unchanged. Each
// copy adds the suffix again: "Stone" becomes "Stone (Instance)", then "Stone (Instance)
// (Instance)".
Material::Material(const Material& other)
    : Object(other), renderQueue(other.renderQueue), shaderName(other.shaderName),
      properties(other.properties) {
    SetName(other.name() + " (Instance)");
}

bool Material::HasProperty(std::string_view property) const {
    return properties.find(property) != properties.end();
}

void Material::Set(std::string_view property, Value value) {
    // The key string is built only for a new property; an existing entry is overwritten in place,
    // even by another kind. After SetFloat on a texture property, GetTexture reports an error.
    auto found = properties.find(property);
    if (found == properties.end()) {
        properties.emplace(std::string(property), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

// The property's value when it holds the kind at `wanted`'s index, else null (reported).
const Material::Value* Material::Find(std::string_view property, const char* wanted) const {
    auto found = properties.find(property);
    if (found == properties.end()) {
        Log::Warning("Material '" + name() + "' (shader \"" + shaderName + "\"): no property \"" +
                     std::string(property) + "\"; reading it as " + wanted + " gives none");
        return nullptr;
    }
    // Kinds are compared by their names, so `wanted` has to be a KindName text.
    if (std::string_view(KindName(found->second.index())) != wanted) {
        Log::Error("Material '" + name() + "': property \"" + std::string(property) + "\" is a " +
                   KindName(found->second.index()) + ", not a " + wanted);
        return nullptr;
    }
    // This points into the table, so it is good only until the property changes; the getters copy
    // the value out at once.
    return &found->second;
}

void Material::SetFloat(std::string_view property, float value) {
    Set(property, value);
}

float Material::GetFloat(std::string_view property) const {
    const Value* value = Find(property, KindName(0));
    return value != nullptr ? std::get<float>(*value) : 0.0f;
}

void Material::SetColor(std::string_view property, const Color& value) {
    Set(property, ToVector(value));
}

Color Material::GetColor(std::string_view property) const {
    // Colours are stored as vectors and share their kind, so GetVector on a colour gives (r, g, b,
    // a) and GetColor reads a vector the same way.
    const Value* value = Find(property, KindName(1));
    return value != nullptr ? ToColor(std::get<Vector4>(*value)) : Color::clear();
}

void Material::SetVector(std::string_view property, const Vector4& value) {
    Set(property, value);
}

Vector4 Material::GetVector(std::string_view property) const {
    const Value* value = Find(property, KindName(1));
    return value != nullptr ? std::get<Vector4>(*value) : Vector4::zero();
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    Set(property, std::move(textureName));
}

std::string Material::GetTexture(std::string_view property) const {
    const Value* value = Find(property, KindName(2));
    return value != nullptr ? std::get<std::string>(*value) : std::string();
}

} // namespace engine
