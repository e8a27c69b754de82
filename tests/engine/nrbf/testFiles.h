// Reading fixture files and running the mono peer from tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nrbftest {

std::vector<std::uint8_t> readFile(const std::string& path);
std::string readText(const std::string& path);
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::string fixturePath(const std::string& name);  // in tests/engine/nrbf/fixtures

// Path of the peer program, built on first use; nullopt when mcs or mono is missing.
std::optional<std::string> monoPeer();
// The peer's canonical text of the stream in `bytes`, or its error output prefixed "FAILED: ".
std::string monoDump(const std::vector<std::uint8_t>& bytes, const std::string& name);

}  // namespace nrbftest
