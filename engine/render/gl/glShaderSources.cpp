#include "engine/render/gl/glShaderSources.h"

#include <string>

namespace engine {
namespace {

// Per-frame values, one uniform block shared by every draw of a camera (std140).
constexpr const char* kFrameBlock = R"(
layout(std140) uniform Frame {
    mat4 viewProj;
    mat4 shadowMatrix;
    vec4 cameraPos;
    vec4 ambient;
    vec4 fogColor;
    vec4 fogParams;     // mode (0 off, 1 linear, 2 exp, 3 exp2), density, start, end
    vec4 shadowParams;  // strength, bias, on (1) or off (0)
    ivec4 counts;       // lights
    vec4 lightPosType[8];    // xyz position or travel direction, w: 1 directional, 2 point, 3 spot
    vec4 lightColorRange[8]; // rgb colour times intensity, w range
    vec4 lightSpot[8];       // xyz spot direction, w cos(outer half angle)
    vec4 lightExtra[8];      // x cos(inner half angle), y 1 when it casts the shadow map
};
)";

constexpr std::string_view kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
// Per instance: the model matrix, the normal matrix and whether shadows fall on it.
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in float aReceiveShadows;
@FRAME@
uniform vec4 uMainTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
flat out float vReceiveShadows;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vReceiveShadows = aReceiveShadows;
    vUV = aUV * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
    gl_Position = viewProj * world;
}
)";

constexpr std::string_view kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
@FRAME@
uniform vec4 uColor;
uniform vec4 uEmission;
uniform int uUnlit;
uniform int uTextured;
uniform float uCutoff;
flat in float vReceiveShadows;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float shadowAt(vec3 world, float nDotL) {
    if (shadowParams.z < 0.5 || vReceiveShadows < 0.5) return 1.0;
    vec4 p = shadowMatrix * vec4(world, 1.0);
    vec3 s = p.xyz / p.w * 0.5 + 0.5;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    float bias = shadowParams.y * (1.0 + 2.0 * (1.0 - nDotL));
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, vec3(s.xy + vec2(x, y) * texel, s.z - bias));
    lit /= 9.0;
    return mix(1.0, lit, shadowParams.x);
}

void main() {
    vec4 base = uColor * vColor;
    if (uTextured != 0) base *= texture(uMainTex, vUV);
    if (uCutoff > 0.0 && base.a < uCutoff) discard;
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = ambient.rgb;
        for (int i = 0; i < counts.x; ++i) {
            vec3 l;
            float reach = 1.0;
            if (lightPosType[i].w < 1.5) {
                l = -lightPosType[i].xyz;
            } else {
                vec3 d = lightPosType[i].xyz - vWorld;
                float dist = length(d);
                l = d / max(dist, 1e-5);
                float x = clamp(dist / lightColorRange[i].w, 0.0, 1.0);
                reach = (1.0 - x * x) * (1.0 - x * x);
                if (lightPosType[i].w > 2.5) {
                    float c = dot(-l, lightSpot[i].xyz);
                    reach *= clamp((c - lightSpot[i].w) / max(lightExtra[i].x - lightSpot[i].w, 1e-4), 0.0, 1.0);
                }
            }
            float nDotL = max(dot(n, l), 0.0);
            float shade = lightExtra[i].y > 0.5 ? shadowAt(vWorld, nDotL) : 1.0;
            light += lightColorRange[i].rgb * nDotL * reach * shade;
        }
        color *= light;
    }
    color += uEmission.rgb;
    if (fogParams.x > 0.5) {
        float d = length(vWorld - cameraPos.xyz);
        float f = 1.0;
        if (fogParams.x < 1.5) f = (fogParams.w - d) / max(fogParams.w - fogParams.z, 1e-4);
        else if (fogParams.x < 2.5) f = exp(-fogParams.y * d);
        else f = exp(-(fogParams.y * d) * (fogParams.y * d));
        color = mix(fogColor.rgb, color, clamp(f, 0.0, 1.0));
    }
    fragColor = vec4(color, base.a);
}
)";

constexpr std::string_view kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightMatrix;
void main() { gl_Position = uLightMatrix * aModel * vec4(aPosition, 1.0); }
)";

constexpr std::string_view kShadowFragment = R"(#version 330 core
void main() {}
)";

constexpr std::string_view kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kOverlayFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
// 0 none, 1 colour texture, 2 coverage in the red channel (glyphs), 3 a blur of the frame in
// uTex (a copy of the target) around this pixel, over a radius of uRadius pixels
uniform int uTextured;
uniform sampler2D uTex;
uniform float uRadius;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uTextured == 1) c *= texture(uTex, vUV);
    else if (uTextured == 2) c.a *= texture(uTex, vUV).r;
    else if (uTextured == 3) {
        // A 7 x 7 Gaussian spread over the radius: wide blurs sample sparsely but smoothly.
        vec2 texel = 1.0 / vec2(textureSize(uTex, 0));
        vec2 at = gl_FragCoord.xy * texel;
        vec3 sum = vec3(0.0);
        float weight = 0.0;
        for (int x = -3; x <= 3; ++x)
            for (int y = -3; y <= 3; ++y) {
                vec2 o = vec2(float(x), float(y)) / 3.0;
                float k = exp(-2.0 * dot(o, o));
                sum += texture(uTex, at + o * uRadius * texel).rgb * k;
                weight += k;
            }
        c = vec4(sum / weight, 1.0);
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

std::string expand(std::string_view source) {
    std::string s(source);
    const std::string key = "@FRAME@";
    if (auto at = s.find(key); at != std::string::npos) s.replace(at, key.size(), kFrameBlock);
    return s;
}

struct Table {
    std::string litVertex = expand(kLitVertex);
    std::string litFragment = expand(kLitFragment);
    GlShaderSource sources[3] = {
        {"lit", litVertex, litFragment},
        {"shadow", kShadowVertex, kShadowFragment},
        {"overlay", kOverlayVertex, kOverlayFragment},
    };
};

}  // namespace

const GlShaderSource* findGlShaderSource(std::string_view name) {
    static const Table table;
    for (const GlShaderSource& s : table.sources)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
