#pragma once

#include <cstdint>

namespace game {

// System languages a device may report (the ones the texts distinguish, and Other).
enum class SystemLanguage : int32_t {
    Other = 0,
    English,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// The device's system language. The engine does not report one yet, so it is
// a setting here (English unless set: a command-line option of the game, a
// fixture in tests). TODO(engine): read it from the engine once it reports it.
class DeviceLanguage {
public:
    static SystemLanguage Get();
    static void Set(SystemLanguage language);
};

} // namespace game
