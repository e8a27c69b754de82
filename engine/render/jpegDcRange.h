// A JPEG's DC coefficients followed through its scans as the decoder follows them, before it
// runs. The decoder keeps each component's DC value as a running sum of the differences the
// file codes, in an int, and multiplies it by the component's quantization step (or, in a
// progressive file, by the scan's shift) in an int too, with no check: a file whose
// differences pile up in one direction (a few hundred blocks of the largest difference, or the
// zeros the decoder reads past the data's end) overflows both. No encoder writes such a file:
// a real DC coefficient stays within a few thousand.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine::image_codec {

// False with the reason when a DC value of the file (which starts with the JPEG signature,
// whose structure passed jpegStructureSound and whose frame is within the pixel budget: the
// walk visits each of its blocks), or its product with its step or shift, leaves the range of
// an int as the decoder computes it. The walk stops, true, where the decoder would stop with an
// error of its own (a code no table holds, a frame it does not read).
bool jpegDcValuesFit(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine::image_codec
