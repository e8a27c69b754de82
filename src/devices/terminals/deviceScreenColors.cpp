#include "src/devices/terminals/deviceScreenColors.h"

#include "engine/core/time.h"
#include "engine/math/vector4.h"

namespace {

engine::Vector4 asVector(const engine::Color& c) {
    return engine::Vector4(c.r, c.g, c.b, c.a);
}

}  // namespace

bool deviceScreenColors::arrived(const engine::Color& color, const engine::Color& target) {
    const engine::Vector4 d = asVector(color) - asVector(target);
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
}

bool deviceScreenColors::fadeToward(engine::Color& color, const engine::Color& target) {
    const engine::Vector4 next = engine::Vector4::moveTowards(asVector(color), asVector(target),
                                                              3 * engine::Time::deltaTime());
    color = engine::Color(next.x, next.y, next.z, next.w);
    return arrived(color, target);
}
