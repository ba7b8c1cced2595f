#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Three small utilities kept beside the analytics: a time stamp, a 24-digit object identifier
// and the MD5 text digest. Static; the clock and the random stream are the engine's.
class PXGMUtils {
public:
    // Since 1970-01-01 00:00 UTC, in whole seconds (true) or milliseconds (false).
    static int64_t GetTimeStamp(bool bflag);
    // 24 lower-case hexadecimal digits: the Unix time in seconds as 4 bytes, most significant
    // first, then two non-negative 31-bit random numbers as 4 bytes each.
    static std::string NewObjectId();
    // The MD5 digest of the text's bytes (UTF-8) as 32 lower-case hexadecimal digits.
    static std::string MD5(std::string_view strToEncrypt);
};

} // namespace game
