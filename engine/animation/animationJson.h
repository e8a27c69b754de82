// Reading helpers shared by the animation asset loaders: typed fields with defaults and one
// warning per problem, naming the asset ("Animation asset 'walk.json': ...").
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/animationCurve.h"
#include "engine/math/vector3.h"

namespace engine {

class AnimationJson {
  public:
    // Deepest nesting of arrays and objects an asset may have.
    static constexpr int maxDepth = 64;

    explicit AnimationJson(std::string source) : source_(std::move(source)) {}

    void warn(const std::string& problem) const;
    // Parses text; on a syntax error warns and returns null.
    nlohmann::json parse(const std::string& text) const;

    float number(const nlohmann::json& j, const char* key, float fallback,
                 bool required = false) const;
    int integer(const nlohmann::json& j, const char* key, int fallback) const;
    bool boolean(const nlohmann::json& j, const char* key, bool fallback) const;
    std::string text(const nlohmann::json& j, const char* key, const std::string& fallback,
                     bool required = false) const;
    Vector3 vector(const nlohmann::json& j, const char* key, Vector3 fallback) const;
    bool readVector(const nlohmann::json& j, Vector3& out) const;

    // Keys are [time, value] or [time, value, inTangent, outTangent] (or {"time","value",...}).
    // Without explicit tangents, `interpolation` "linear" (default) joins keys with straight
    // lines, "smooth" uses the neighbours' average slope and "constant" steps.
    AnimationCurve scalarCurve(const nlohmann::json& keys, const std::string& interpolation) const;
    // Keys are [time, [x, y, z]]; fills three curves.
    bool vectorCurves(const nlohmann::json& keys, const std::string& interpolation,
                      AnimationCurve (&out)[3]) const;

    const std::string& source() const { return source_; }

  private:
    std::string source_;
};

}  // namespace engine
