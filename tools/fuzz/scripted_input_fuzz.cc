// libFuzzer entry for scripted input (the text and the JSON form): any text gives a touch
// script or a ScriptedInputError naming the file and line or event, nothing else.
#include "platform/engine/input/ScriptedInput.h"
#include "tools/fuzz/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    try {
        auto script = engine::ScriptedInput::Parse(fuzz::Text(data, size), "fuzz.txt");
        std::vector<engine::TouchEvent> out;
        script->Poll(1e9, out);
    } catch (const engine::ScriptedInputError&) {
        // refused with its place: the expected outcome
    }
    return 0;
}
