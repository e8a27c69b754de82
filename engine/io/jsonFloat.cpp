#include "engine/io/jsonFloat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

double JsonFloat::toJsonNumber(float value) {
    // The shortest decimal that reads back as `value` as a float, taken to the nearest double;
    // the JSON writer prints that double in the same short form. Should rounding through the
    // double ever land on another float, the exact widened value is used instead.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    const double shortest = std::strtod(text, nullptr);
    if (static_cast<float>(shortest) == value) return shortest;
    return static_cast<double>(value);
}

bool JsonFloat::fitsFloat(double number) {
    if (!std::isfinite(number)) return false;
    // Numbers up to half a step above the largest float still round down to it.
    const double limit =
        static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    return std::fabs(number) < limit;
}

}  // namespace engine
