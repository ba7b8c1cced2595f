/*
 * Keeps one process-wide language value, English until Set replaces it, with no locking.
 */
#include "core/language/DeviceLanguage.h"

namespace game {

namespace {
SystemLanguage deviceLanguage = SystemLanguage::English;
}

SystemLanguage DeviceLanguage::Get() {
    return deviceLanguage;
}

void DeviceLanguage::Set(SystemLanguage language) {
    deviceLanguage = language;
}

} // namespace game
