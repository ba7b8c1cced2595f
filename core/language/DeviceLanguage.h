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

// The device's system language: a setting (English unless set), as the headless
// engine has no device to ask.
class DeviceLanguage {
public:
    static SystemLanguage Get();
    static void Set(SystemLanguage language);
};

} // namespace game
