#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// A shader name with the values of its named properties (floats, colours, vectors, texture
// names) and the queue it draws in. An asset shared through Ref by every renderer that draws with
// it: editing it changes them all. Renderer::material() gives one renderer a copy of its own.
// Shaders declare no property list here, so a property exists once it is set; the main colour
// ("_Color", white) and main texture ("_MainTex", none) exist from the start.
class Material : public Object {
public:
    // render queues: opaque geometry draws first, then alpha-tested, then transparent
    static constexpr int32_t GeometryQueue = 2000;
    static constexpr int32_t AlphaTestQueue = 2450;
    static constexpr int32_t TransparentQueue = 3000;

    explicit Material(std::string shaderName = "Standard", std::string name = "New Material");
    // Shader, queue and every property; the copy is named "<name> (Instance)".
    Material(const Material& other);

    // shader and queue
    const std::string& shader() const { return shaderName; }
    void SetShader(std::string name) { shaderName = std::move(name); }
    int32_t renderQueue = GeometryQueue;

    // the main colour and texture (the "_Color" and "_MainTex" properties)
    Color color() const { return GetColor(ColorProperty); }
    void SetColor(const Color& value) { SetColor(ColorProperty, value); }
    std::string mainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(std::string textureName) { SetTexture(MainTextureProperty, std::move(textureName)); }

    // named properties. A colour and a vector are the same four floats and read as each other;
    // reading a property that was never set, or one of another kind, is reported (naming the
    // material and the property) and gives zero, clear or no texture.
    bool HasProperty(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value);
    Vector4 GetVector(std::string_view property) const;
    // Textures are named; an empty name is no texture.
    void SetTexture(std::string_view property, std::string textureName);
    std::string GetTexture(std::string_view property) const;

    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view MainTextureProperty = "_MainTex";

private:
    using Value = std::variant<float, Vector4, std::string>;
    const Value* Find(std::string_view property, const char* wanted) const;
    void Set(std::string_view property, Value value);

    std::string shaderName;
    std::map<std::string, Value, std::less<>> properties;
};

} // namespace engine
