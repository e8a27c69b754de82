// A device source: called once per frame in the input poll to write what its devices did since
// the last poll into the device state.
#pragma once

#include <cstdint>

namespace engine {

class InputDeviceState;

class InputSource {
  public:
    virtual ~InputSource() = default;
    // `frame` is the frame being polled (Time::frameCount of that frame).
    virtual void poll(InputDeviceState& devices, std::int64_t frame) = 0;
};

}  // namespace engine
