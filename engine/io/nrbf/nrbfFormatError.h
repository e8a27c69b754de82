// Thrown inside the codec when a stream or a graph breaks a rule; the public entry points catch
// it and return an Error, so it never leaves the I/O layer.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/io/nrbf/nrbfResult.h"

namespace engine::nrbf {

class FormatError : public std::runtime_error {
  public:
    FormatError(std::size_t offset, const std::string& message)
        : std::runtime_error(message), offset_(offset) {}
    explicit FormatError(const std::string& message)
        : std::runtime_error(message), offset_(Error::noOffset) {}

    std::size_t offset() const { return offset_; }
    Error toError() const { return {offset_, what()}; }

  private:
    std::size_t offset_;
};

}  // namespace engine::nrbf
