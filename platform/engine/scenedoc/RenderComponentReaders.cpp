/*
 * Turns the JSON settings of drawing, physics and audio components into live components on a
 * GameObject. RegisterRenderReaders hands ComponentRegistry one lambda per component type, and the
 * lambdas fetch their values through the Setting helpers, which check the JSON type and give a
 * fallback for an absent key. A value of the wrong form makes a helper throw std::invalid_argument
 * that names only the key; BuildObject in SceneDocument.cpp catches it and adds the component's
 * JSON path. Registration has to come before a document that uses these types is parsed, since the
 * parser refuses unregistered ones.
 */
#include "platform/engine/scenedoc/RenderComponentReaders.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"

namespace engine {

namespace {

using nlohmann::json;

// T is deduced from the fallback, so the fallback's type decides both the check and the
// conversion. With 1.0f a setting of 0.5 is read as 0.5, while a plain 1 would make T an int and
// cut it to 0.
template <class T> T Setting(const json& settings, const char* key, T fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) {
        return fallback;
    }
    // A key that is present but null is not an absent key: it fails the check and throws. Numbers
    // and booleans do not stand in for each other either, so 1 is refused where a bool is wanted.
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) {
            throw std::invalid_argument(std::string("\"") + key + "\" must be true or false");
        }
    } else {
        if (!found->is_number()) {
            throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
        }
    }
    return found->get<T>();
}

Color SettingColor(const json& settings, const char* key, Color fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) {
        return fallback;
    }
    // all_of is also true for an empty array, so the size test that follows is still needed before
    // c[0] to c[2] are read.
    const bool numbers = found->is_array() && std::all_of(found->begin(), found->end(),
                                                          [](const json& v) { return v.is_number(); });
    if (!numbers || (found->size() != 3 && found->size() != 4)) {
        throw std::invalid_argument(std::string("\"") + key +
                                    "\" must be an array [r, g, b] or [r, g, b, a]");
    }
    const json& c = *found;
    // Alpha is 1 when left out: [1, 0.5, 0] gives Color(1, 0.5, 0, 1).
    return Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                 c.size() == 4 ? c[3].get<float>() : 1.0f);
}

// A named setting that must be one of `names`; gives its index (`fallback` when absent).
int SettingChoice(const json& settings, const char* key, std::initializer_list<const char*> names,
                  int fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) {
        return fallback;
    }
    // Gathers the names passed over, so that by the throw it holds the whole list, such as "Spot,
    // Directional, Point". The match is exact, case included, and a value that is no string
    // matches nothing and ends in the same throw.
    std::string list;
    int index = 0;
    for (const char* name : names) {
        if (found->is_string() && found->get<std::string>() == name) {
            return index;
        }
        list += (index++ == 0 ? "" : ", ") + std::string(name);
    }
    throw std::invalid_argument(std::string("\"") + key + "\" must be one of " + list);
}

std::string SettingText(const json& settings, const char* key, std::string fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) {
        return fallback;
    }
    if (!found->is_string()) {
        throw std::invalid_argument(std::string("\"") + key + "\" must be a string");
    }
    return found->get<std::string>();
}

} // namespace

void RegisterRenderReaders() {
    ComponentRegistry::RegisterReader<MeshRenderer>(
        [](GameObject& object, const json& s, const std::string&, DocumentLinks&) {
            // The index is cast straight to PrimitiveType below, so the order of the names must
            // match the enum's values. Without "mesh" the index is 3, a Cube.
            const int mesh =
                SettingChoice(s, "mesh", {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"}, 3);
            // Each object gets a new material named after it. The settings are read before
            // AddComponent, so a bad one throws before the MeshRenderer is added.
            auto material = MakeRef<Material>(SettingText(s, "shader", "Standard"), object.name());
            material->SetColor(SettingColor(s, "color", Color::white()));
            material->SetMainTexture(SettingText(s, "texture", ""));
            auto renderer = object.AddComponent<MeshRenderer>();
            renderer->SetMesh(static_cast<PrimitiveType>(mesh));
            renderer->SetSharedMaterial(material);
        });
    ComponentRegistry::RegisterReader<Light>(
        [](GameObject& object, const json& s, const std::string&, DocumentLinks&) {
            auto light = object.AddComponent<Light>();
            // The names must stay in the order of LightType's values; index 2, a Point light, is
            // the default.
            light->type =
                static_cast<LightType>(SettingChoice(s, "lightType", {"Spot", "Directional", "Point"}, 2));
            light->color = SettingColor(s, "color", Color::white());
            light->intensity = Setting(s, "intensity", 1.0f);
            light->range = Setting(s, "range", 10.0f);
            light->spotAngle = Setting(s, "spotAngle", 30.0f);
        });
    ComponentRegistry::RegisterReader<Camera>(
        [](GameObject& object, const json& s, const std::string&, DocumentLinks&) {
            auto camera = object.AddComponent<Camera>();
            camera->fieldOfView = Setting(s, "fieldOfView", 60.0f);
            camera->nearClipPlane = Setting(s, "nearClipPlane", 0.3f);
            camera->farClipPlane = Setting(s, "farClipPlane", 1000.0f);
            camera->depth = Setting(s, "depth", 0.0f);
            // CameraClearFlags is counted from 1 here and the list from 0, hence the added 1:
            // "Skybox" is index 0 and becomes 1, "Nothing" is index 3 and becomes 4.
            camera->clearFlags = static_cast<CameraClearFlags>(
                1 + SettingChoice(s, "clearFlags", {"Skybox", "SolidColor", "Depth", "Nothing"}, 0));
            camera->backgroundColor = SettingColor(s, "backgroundColor", camera->backgroundColor);
        });
    ComponentRegistry::RegisterReader<ParticleSystem>(
        [](GameObject& object, const json& s, const std::string&, DocumentLinks&) {
            auto system = object.AddComponent<ParticleSystem>();
            ParticleSystem::MainModule& main = system->main;
            // The component's current values serve as fallbacks, so a setting left out keeps what
            // the new ParticleSystem started with, and the type read follows the type of the
            // field.
            main.duration = Setting(s, "duration", main.duration);
            main.loop = Setting(s, "loop", main.loop);
            main.playOnAwake = Setting(s, "playOnAwake", main.playOnAwake);
            main.startLifetime = Setting(s, "startLifetime", main.startLifetime);
            main.startSpeed = Setting(s, "startSpeed", main.startSpeed);
            main.startSize = Setting(s, "startSize", main.startSize);
            main.startColor = SettingColor(s, "startColor", main.startColor);
            system->emission.rateOverTime = Setting(s, "rateOverTime", system->emission.rateOverTime);
            system->collision.enabled = Setting(s, "collision", system->collision.enabled);
            system->collision.collidesWith = Setting(s, "collidesWith", system->collision.collidesWith);
        });
    ComponentRegistry::RegisterReader<LineRenderer>(
        [](GameObject& object, const json& s, const std::string&, DocumentLinks&) {
            auto line = object.AddComponent<LineRenderer>();
            line->useWorldSpace = Setting(s, "useWorldSpace", line->useWorldSpace);
            line->startWidth = Setting(s, "startWidth", line->startWidth);
            line->endWidth = Setting(s, "endWidth", line->endWidth);
            line->startColor = SettingColor(s, "startColor", line->startColor);
            line->endColor = SettingColor(s, "endColor", line->endColor);
        });
    ComponentRegistry::RegisterReader<Rigidbody>(
        [](GameObject& object, const json& s, const std::string&, DocumentLinks&) {
            auto body = object.AddComponent<Rigidbody>();
            // Mass and the two flags go through setters, which run even when a setting is absent;
            // the value just read from the body is then written back.
            body->SetMass(Setting(s, "mass", body->mass()));
            body->SetUseGravity(Setting(s, "useGravity", body->useGravity()));
            body->SetIsKinematic(Setting(s, "isKinematic", body->isKinematic()));
        });
    ComponentRegistry::RegisterReader<AudioSource>(
        [](GameObject& object, const json& s, const std::string&, DocumentLinks&) {
            auto source = object.AddComponent<AudioSource>();
            source->loop = Setting(s, "loop", source->loop);
            source->SetVolume(Setting(s, "volume", source->volume()));
        });
}

} // namespace engine
