#pragma once

namespace engine {

// The loudest sample a sound clip may hold: -3 dBFS of full scale.
inline constexpr float ClipPeak = 0.7079f;

// The scale every voice heard at once is turned down by so their peaks cannot add up past full
// scale: `peakSum` is the sum over the voices of their level (0 to 1) times their clip's peak.
// 1 while the sum stays within full scale.
float MixScale(float peakSum);

} // namespace engine
