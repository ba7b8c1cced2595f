/*
 * Keeps the application's settings in one process-wide record that the static getters and setters
 * reach through State(). Setters only store the value and notify nobody, so a change is seen when
 * a getter is next called. Quit likewise just raises a flag, which stays up until ClearQuitRequest
 * lowers it.
 */
#include "platform/engine/system/Application.h"

namespace engine {

namespace {

// These defaults hold until a setter runs; both paths start as the current directory.
struct ApplicationState {
    bool isEditor = false;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string streamingAssetsPath = ".";
    std::string persistentDataPath = ".";
    NetworkReachability reachability = NetworkReachability::NotReachable;
    std::string version = "1.0";
    int targetFrameRate = 60;
    bool quitRequested = false;
};

ApplicationState& State() {
    // Built on first use, so static initialisers elsewhere can call in whatever their order.
    static ApplicationState state;
    return state;
}

} // namespace

bool Application::isEditor() {
    return State().isEditor;
}
void Application::SetIsEditor(bool value) {
    State().isEditor = value;
}
RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform value) {
    State().platform = value;
}
const std::string& Application::streamingAssetsPath() {
    // The reference follows later SetStreamingAssetsPath calls; copy the string to keep the
    // present value.
    return State().streamingAssetsPath;
}
void Application::SetStreamingAssetsPath(std::string path) {
    State().streamingAssetsPath = std::move(path);
}
const std::string& Application::persistentDataPath() {
    return State().persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().persistentDataPath = std::move(path);
}
NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability value) {
    State().reachability = value;
}
const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(std::string value) {
    State().version = std::move(value);
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int value) {
    State().targetFrameRate = value;
}
void Application::Quit() {
    State().quitRequested = true;
}
bool Application::isQuitRequested() {
    return State().quitRequested;
}
void Application::ClearQuitRequest() {
    State().quitRequested = false;
}

} // namespace engine
