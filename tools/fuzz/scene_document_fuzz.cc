// libFuzzer entry for scene documents (object templates share their object format): any text
// must give the object list or a SceneDocumentError naming the JSON path, nothing else.
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "platform/engine/scenedoc/SceneDocument.h"
#include "platform/engine/system/JsonParse.h"
#include "tools/fuzz/FuzzSupport.h"

namespace {

// One known component type, so documents get past the type check into their settings.
class Probe : public engine::Component {};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    static const bool registered = [] {
        engine::ComponentRegistry::RegisterReader<Probe>(
            [](engine::GameObject&, const nlohmann::json&, const std::string&, engine::DocumentLinks&) {});
        return true;
    }();
    (void)registered;
    try {
        engine::SceneDocument::Parse(engine::ParseJson(fuzz::Text(data, size), "fuzz.json"), "fuzz.json");
    } catch (const engine::JsonParseError&) {
    } catch (const engine::SceneDocumentError&) {
        // refused with its JSON path: the expected outcome
    }
    return 0;
}
