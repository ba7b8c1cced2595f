/*
 * Maps type names to functions that read a component's document entry, and C++ types to functions
 * that write one. Registrations go straight into the raw tables, while look-ups go through
 * State(), which first puts in the engine's own types, once. Read chooses by the entry's "$type"
 * and Write by the component's run-time type, so each works from its own table.
 */
#include "platform/engine/scenedoc/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Joint.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scenedoc/RenderComponentReaders.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/VirtualList.h"

namespace engine {

namespace {

struct Registry {
    // std::less<> lets find take a string_view without building a std::string for it.
    std::map<std::string, ComponentRegistry::Reader, std::less<>> readers;
    // A type entered through AddReader alone has no entry here.
    std::unordered_map<std::type_index, ComponentRegistry::Writer> writers;
};

// The registry as it stands (the engine's types may not be in yet).
Registry& Raw() {
    static Registry* registry = new Registry(); // never destroyed, like the engine's other registries
    return *registry;
}

// The engine's own component types.
void RegisterEngineComponents() {
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<SphereCollider>();
    ComponentRegistry::Register<CapsuleCollider>();
    ComponentRegistry::Register<CharacterController>();
    ComponentRegistry::Register<Joint>();
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<Toggle>();
    ComponentRegistry::Register<ToggleGroup>();
    ComponentRegistry::Register<Slider>();
    ComponentRegistry::Register<InputField>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<VirtualList>();
    ComponentRegistry::Register<Animation>();
    RegisterRenderReaders();
}

// The registry with the engine's types in, for look-ups.
const Registry& State() {
    // A function-local static, so the fill runs once, at the first look-up. Register ends in Raw()
    // for this reason: going through State() there would re-enter this initialiser before it has
    // finished, which C++ leaves undefined. Filling this late also decides who wins a shared name:
    // the engine's type replaces a reader registered before the first look-up, and a registration
    // made after it replaces the engine's.
    static const bool filled = [] {
        RegisterEngineComponents();
        return true;
    }();
    (void)filled;
    return Raw();
}

} // namespace

// Leaves the writers alone, so Write gives a type known only by its reader just its "$type".
void ComponentRegistry::AddReader(std::string type, Reader reader) {
    Raw().readers[std::move(type)] = std::move(reader);
}

// Assignment through operator[] makes the last registration win, for the name and for the C++ type
// separately.
void ComponentRegistry::Add(std::string type, std::type_index id, Reader reader, Writer writer) {
    Registry& registry = Raw();
    registry.readers[std::move(type)] = std::move(reader);
    registry.writers[id] = std::move(writer);
}

bool ComponentRegistry::IsRegistered(std::string_view type) {
    const Registry& registry = State();
    return registry.readers.find(type) != registry.readers.end();
}

void ComponentRegistry::Read(GameObject& object, const nlohmann::json& entry, const std::string& jsonPath,
                             DocumentLinks& links) {
    const Registry& registry = State();
    auto found = registry.readers.find(entry.at("$type").get<std::string>());
    if (found == registry.readers.end()) {
        // For an entry at "/objects/2" the error points to "/objects/2/$type".
        throw SettingError(jsonPath + "/$type", "no component type \"" +
                                                    entry.at("$type").get<std::string>() +
                                                    "\" is registered");
    }
    found->second(object, entry, jsonPath, links);
}

nlohmann::json ComponentRegistry::Write(const Component& component, const GameObject& top) {
    const Registry& registry = State();
    // typeid looks through the reference to the object's dynamic type, and the match is exact: a
    // class derived from a registered one does not use its base's writer but gets the bare entry
    // below.
    auto found = registry.writers.find(std::type_index(typeid(component)));
    if (found == registry.writers.end()) {
        return {{"$type", TypeNameOf(component)}};
    }
    return found->second(component, top);
}

} // namespace engine
