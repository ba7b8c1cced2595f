/*
 * Scales a mix down by its peak sum: 2.5 gives 0.4.
 */
#include "platform/engine/audio/Loudness.h"

namespace engine {

float MixScale(float peakSum) {
    return peakSum > 1.0f ? 1.0f / peakSum : 1.0f;
}

} // namespace engine
