/*
 * Produces time stamps, random-tailed identifiers and text digests from the engine's clock, its
 * random stream and the configuration checksum.
 */
#include "services/analytics/PXGMUtils.h"

#include "core/framework/utils/Utils.h"
#include "data/config/ConfigChecksum.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Clock.h"

#include <span>

namespace game {

namespace {

void AppendHex32(std::string& out, uint32_t value) {
    static constexpr char digits[] = "0123456789abcdef";
    // Goes from the top four bits down and keeps leading zeros, so the length is always eight
    // digits: 0x1f becomes "0000001f".
    for (int shift = 28; shift >= 0; shift -= 4) {
        out.push_back(digits[(value >> shift) & 0xfu]);
    }
}

} // namespace

int64_t PXGMUtils::GetTimeStamp(bool bflag) {
    const int64_t milliseconds = engine::Clock::UnixMilliseconds();
    // Integer division drops the fraction: 1999 milliseconds give 1 second.
    return bflag ? milliseconds / 1000 : milliseconds;
}

std::string PXGMUtils::NewObjectId() {
    std::string id;
    id.reserve(24);
    AppendHex32(id, static_cast<uint32_t>(Utils::GetTimeStamp(true)));
    for (int i = 0; i < 2; ++i) {
        // The shift clears the top bit, so each random part starts with a digit from 0 to 7.
        AppendHex32(id, engine::Random::stream().NextUInt() >> 1);
    }
    return id;
}

std::string PXGMUtils::MD5(std::string_view strToEncrypt) {
    return ConfigChecksum(
        std::span(reinterpret_cast<const uint8_t*>(strToEncrypt.data()), strToEncrypt.size()));
}

} // namespace game
