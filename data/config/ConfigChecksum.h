#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace game {

// MD5 digest of `bytes` as 32 lower-case hexadecimal digits, in digest order
// (OpenSSL EVP).
std::string ConfigChecksum(std::span<const uint8_t> bytes);

} // namespace game
