/*
 * Holds the device code and the installed packages as process-wide settings. One mutex guards
 * both, and getters return copies made under it, so a caller's value survives a later set.
 */
#include "platform/publisher/AndroidBuild.h"

#include <mutex>

namespace publisher {

namespace {

std::mutex deviceMutex;
std::string& Device() {
    static std::string device = "standin";
    return device;
}

std::vector<std::string>& Packages() {
    static std::vector<std::string> packages;
    return packages;
}

} // namespace

std::string AndroidBuild::DEVICE() {
    std::lock_guard lock(deviceMutex);
    return Device();
}

void AndroidBuild::SetDEVICE(std::string device) {
    std::lock_guard lock(deviceMutex);
    Device() = std::move(device);
}

// The flags are ignored: the whole list is returned.
std::vector<std::string> PackageManager::getInstalledPackages(int32_t) {
    std::lock_guard lock(deviceMutex);
    return Packages();
}

void PackageManager::SetInstalledPackages(std::vector<std::string> packages) {
    std::lock_guard lock(deviceMutex);
    Packages() = std::move(packages);
}

} // namespace publisher
