// A JPEG file's markers walked as the decoder walks them, before it runs. The decoder keeps its
// Huffman and quantization tables and a component's coefficients in memory it never clears, and
// builds a Huffman table into room for 256 codes without checking the counts; so a file that
// uses a table it never defined, or a component no scan started, is decoded from whatever that
// memory held. Every such file breaks the format's rules, and no encoder writes one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine::image_codec {

// False with the reason when the file (which starts with the JPEG signature) defines a Huffman
// table of more than 256 codes; has a scan that uses a Huffman table, or a component whose
// quantization table, not defined before it; defines a quantization table of 16-bit steps
// (which only pictures of 12-bit samples use, and the decoder reads only 8-bit ones); or ends
// (at its end-of-image marker) with a component no scan decoded. Files the decoder refuses
// itself may pass.
bool jpegStructureSound(std::span<const std::uint8_t> bytes, std::string& error);

// The picture's size from its frame header, found by walking the segments before it in `head`
// (the file's first bytes, from its signature on); false with the reason when the walk ends,
// at a scan, at the end of the image or at the end of `head`, before a frame header.
bool jpegFrameSize(std::span<const std::uint8_t> head, int& width, int& height, std::string& error);

}  // namespace engine::image_codec
