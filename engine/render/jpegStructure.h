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
// quantization table, not defined before it; or ends (at its end-of-image marker) with a
// component no scan decoded. Files the decoder refuses itself may pass.
bool jpegStructureSound(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine::image_codec
