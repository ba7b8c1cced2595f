#pragma once

#include <cstdint>
#include <span>

namespace game {

class Config;

// The body reader of a table file: rows from `position` to the end of `bytes` into
// `config`'s lists, in two passes over the bytes. The first counts the rows of every table
// and the list elements of the tables with lists, so the lists and one arena are reserved
// once; the second decodes each value by its column's type straight into its row (texts as
// views into `bytes`, which the caller keeps alive as long as `config`). Throws
// ConfigBoundError where a value passes its bound. Returns the position where the body ends.
int64_t ReadConfigBody(Config& config, std::span<const uint8_t> bytes, int64_t position);

} // namespace game
