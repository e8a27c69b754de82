// Float values in JSON text: written in their shortest form ("0.1", not "0.10000000149011612")
// while still reading back to the identical float.
#pragma once

namespace engine {

class JsonFloat {
  public:
    // The double to hand to the JSON writer for `value` (which must be finite).
    static double toJsonNumber(float value);
    // False when `number` lies outside the float range (it would read as infinity).
    static bool fitsFloat(double number);
};

}  // namespace engine
