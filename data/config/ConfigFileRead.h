#pragma once

#include "data/config/ConfigStorage.h"

#include <string>

namespace game {

// A packaged table file's bytes, the whole file in one read sized from its length. Logs the
// refusal and throws ConfigError when it cannot be opened or read. Apart from the download
// (ConfigLoading.cpp), so a tool that reads files links no web client.
ConfigFileBytes ReadConfigFile(const std::string& path);

} // namespace game
