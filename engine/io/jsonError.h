// Readable one-line text for a failure of the JSON library, fit for a warning.
#pragma once

#include <exception>
#include <string>

namespace engine {

class JsonError {
  public:
    // The library's message without its "[json.exception...]" tag; bytes outside printable
    // ASCII (a damaged file's content echoed back) are shown as \xHH.
    static std::string describe(const std::exception& e);
};

}  // namespace engine
