#pragma once
// Loudness as a listener hears it, not as the peak meter shows it: the K-weighted,
// gated level of ITU-R BS.1770 (LUFS), worked out at any sample rate. Used by
// the generator to match voice lines and by the sound report to check the mix.

#include <vector>

namespace pk::gen {

/// Integrated loudness in LUFS over 400 ms blocks (75 % overlap, gated at
/// -70 LUFS and 10 LU under the mean). A clip shorter than one block counts as
/// one block padded with silence, as a short tap is heard. -120 for silence.
float loudness(const std::vector<float>& samples, int rate);

/// The K-weighted signal of one channel (its mean square over a block is the
/// block's loudness, less 0.691).
std::vector<double> kWeighted(const std::vector<float>& in, int rate);

/// Integrated loudness of channels heard together, each already K-weighted
/// (their powers add): the gated mean above, for a whole recorded mix.
float gatedLoudness(const std::vector<std::vector<double>>& weighted, int rate);

} // namespace pk::gen
