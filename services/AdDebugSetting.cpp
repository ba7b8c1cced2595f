/*
 * Keeps one process-wide flag, off at start, behind a getter and a setter.
 */
#include "services/AdDebugSetting.h"

namespace game {

namespace {
bool adDebugEnabled = false;
} // namespace

bool AdDebugSetting::IsEnabled() {
    return adDebugEnabled;
}
void AdDebugSetting::SetEnabled(bool enabled) {
    adDebugEnabled = enabled;
}

} // namespace game
