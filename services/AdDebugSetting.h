#pragma once

namespace game {

// The one switch for the advertising debug aids: the eight-finger gesture that opens the
// kit's advertisement debugger, and the editor shortcut that grants a rewarded advertisement
// without showing one. Off unless a debug build or a tester turns it on.
class AdDebugSetting {
public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
};

} // namespace game
