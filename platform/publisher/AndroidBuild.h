#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace publisher {

// The phone's build facts ("android.os.Build"). The stand-in device code is a setting.
class AndroidBuild {
public:
    // The device code as the build reports it (not case-normalised).
    static std::string DEVICE();
    static void SetDEVICE(std::string device);
};

// The phone's package manager as the game asks it: the installed packages (a setting here).
class PackageManager {
public:
    static std::vector<std::string> getInstalledPackages(int32_t flags);
    static void SetInstalledPackages(std::vector<std::string> packages);
};

} // namespace publisher
