// The outcome of a codec call: a value, or an error with the stream offset and what was wrong.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace engine::nrbf {

struct Error {
    std::size_t offset = 0;  // byte offset of the record (or value) being read; 0 when writing
    std::string message;

    // "offset 42: ..." for read errors, the plain message for others.
    std::string text() const {
        return offset == noOffset ? message : "offset " + std::to_string(offset) + ": " + message;
    }
    static constexpr std::size_t noOffset = static_cast<std::size_t>(-1);
};

template <class T>
class Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Callers check ok() first; these are undefined on the other alternative.
    T& value() & { return *std::get_if<0>(&state_); }
    const T& value() const& { return *std::get_if<0>(&state_); }
    T&& value() && { return std::move(*std::get_if<0>(&state_)); }
    const Error& error() const { return *std::get_if<1>(&state_); }

    // The value, or `fallback` when the call failed.
    T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }

  private:
    std::variant<T, Error> state_;
};

}  // namespace engine::nrbf
