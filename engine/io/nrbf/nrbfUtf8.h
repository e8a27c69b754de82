// UTF-8 helpers for the stream's strings and chars. Strings are UTF-8 on the wire; the real
// formatter replaces what it cannot encode with U+FFFD, and so do we, in both directions, so a
// string always reads back as what was written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::nrbf::utf8 {

bool isValid(std::string_view text);
// `text` with every ill-formed sequence replaced by U+FFFD.
std::string sanitize(std::string_view text);

// Appends one UTF-16 code unit as UTF-8 (a lone surrogate becomes U+FFFD).
void appendCodeUnit(std::string& out, char16_t unit);

// Decodes one char written as UTF-8 (one to three bytes, a single UTF-16 code unit) from
// `data`; returns the bytes used, or 0 when the sequence is ill-formed or too short.
std::size_t decodeCodeUnit(const std::uint8_t* data, std::size_t size, char16_t& out);

}  // namespace engine::nrbf::utf8
