#pragma once

#include "data/config/Config.h"

#include <cstdint>
#include <vector>

namespace game::tools {

// The bytes of "config.bin" for `config`, in the layout Config::Stream2Config
// reads: header ("TT", version 4, this build's identifier, MD5 of the body),
// then every row of every table in table index order and row order, each row
// holding every column in column order (a list: one field per element).
std::vector<uint8_t> WriteConfig(const Config& config);

} // namespace game::tools
