#pragma once

#include <string>

namespace engine {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

enum class RuntimePlatform : int { LinuxPlayer = 0, Android = 1, LinuxEditor = 2 };

// Process-wide facts and settings of the running application. Paths and the
// reachability are settings (command-line options of the game, fixtures in tests).
class Application {
public:
    // false in the game; tests may set it to reach editor-only paths.
    static bool isEditor();
    static void SetIsEditor(bool value);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform value);

    // The packaged read-only data folder and the writable data folder.
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability value);

    // The application's version text ("1.0" unless the build or a test sets another).
    static const std::string& version();
    static void SetVersion(std::string value);

    static int targetFrameRate();
    static void SetTargetFrameRate(int value);

    // Asks the driver to end the run after the current frame.
    static void Quit();
    static bool isQuitRequested();
    static void ClearQuitRequest();
};

} // namespace engine
