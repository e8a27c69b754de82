#include "engine/render/gl/glShaderSources.h"

#include <string>
#include <vector>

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
    vec4 fogParams;     // mode (0 off, 1 linear, 2 exp, 3 exp2), density, and linear fog's
                        // factor as a line in the distance: d * z + w
    vec4 shadowParams;  // strength, bias, on (1) or off (0)
    vec4 timeParams;    // x: game time in seconds (moving water)
    ivec4 counts;       // lights
    vec4 lightPosType[8];    // xyz position or travel direction, w: 1 directional, 2 point, 3 spot
    vec4 lightColorRange[8]; // rgb colour times intensity, w range
    vec4 lightSpot[8];       // xyz spot direction, w cos(outer half angle)
    vec4 lightExtra[8];      // x cos(inner half angle), y 1 when it casts the shadow map
};
)";

// The lit vertex stage. With SKINNED defined each vertex is first moved by its (up to four)
// weighted bones: the "Bones" block holds each bone's matrix from mesh space to the renderer's
// space, as the CPU bake computes it; indices outside the bones and vertices without weights
// stay where the mesh puts them.
constexpr std::string_view kLitVertex = R"(#version 330 core
@DEFINES@
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
// Per instance: the model matrix, whose bottom row's first element (0 in an affine matrix)
// carries whether shadows fall on the object, and the normal matrix.
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
@FRAME@
@SKIN@
uniform vec4 uMainTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
#ifdef SHADOWED
// The position in the shadow map's clip space. The light's projection is orthographic, so it
// is exact interpolated across the triangle; an object that takes no shadows gets a point
// outside the map.
out vec4 vShadowPos;
#endif
void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    skin(local, normal);
#endif
    mat4 model = aModel;
    float receiveShadows = model[0][3];
    model[0][3] = 0.0;
    vec4 world = model * local;
    vWorld = world.xyz;
    vNormal = aNormalMatrix * normal;
#ifdef SHADOWED
    vShadowPos = receiveShadows > 0.5 ? shadowMatrix * world : vec4(2.0, 2.0, 2.0, 1.0);
#endif
    vUV = aUV * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
    gl_Position = viewProj * world;
}
)";

constexpr std::string_view kSkinBlock = R"(
#ifdef SKINNED
layout(location = 12) in vec4 aBoneIndex;
layout(location = 13) in vec4 aBoneWeight;
layout(std140) uniform Bones {
    mat4 bones[@MAXBONES@];
};
uniform int uBoneCount;
mat4 bone(float index) {
    int i = int(index);
    return (i >= 0 && i < uBoneCount) ? bones[i] : mat4(1.0);
}
void skin(inout vec4 local, inout vec3 normal) {
    float total = aBoneWeight.x + aBoneWeight.y + aBoneWeight.z + aBoneWeight.w;
    if (total == 0.0) return;
    mat4 m = bone(aBoneIndex.x) * aBoneWeight.x + bone(aBoneIndex.y) * aBoneWeight.y +
             bone(aBoneIndex.z) * aBoneWeight.z + bone(aBoneIndex.w) * aBoneWeight.w;
    local = vec4((m * local).xyz / total, 1.0);
    normal = mat3(m) * normal;
}
#endif
)";

// The lit fragment stage. With WATER defined the surface moves: travelling waves of `uWave`
// strength tilt its normal and slide its texture with game time, and the lights glint on it.
// SHADOWED samples the main directional light's shadow map (only where that light reaches the
// surface); CUTOUT discards what is below `uCutoff` (a program without discard lets the
// rasteriser reject hidden pixels before shading them). TEXTURED multiplies in the main
// texture. The lights: SUN_ONLY takes only the first light, a directional one (a draw that no
// other light reaches: the same sum with the others' zero terms left out), UNLIT none, and
// neither every light of the frame. A software rasteriser runs both sides of a branch, so each
// part a draw does not need is left out of its program rather than skipped at run time.
constexpr std::string_view kLitFragment = R"(#version 330 core
@DEFINES@
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
@FRAME@
uniform vec4 uColor;
uniform vec4 uEmission;
uniform float uCutoff;
uniform float uWave;
uniform sampler2D uMainTex;
out vec4 fragColor;

#ifdef SHADOWED
in vec4 vShadowPos;
uniform sampler2DShadow uShadowMap;
float shadowAt(float nDotL) {
    vec3 s = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    float bias = shadowParams.y * (1.0 + 2.0 * (1.0 - nDotL));
    // One filtered tap: the sampler compares the four nearest texels and blends them, a soft
    // edge at a fixed cost per pixel.
    float lit = texture(uShadowMap, vec3(s.xy, s.z - bias));
    return mix(1.0, lit, shadowParams.x);
}
#endif

#ifdef WATER
vec2 waveSlope(vec2 p, float t) {
    return vec2(1.7 * cos(1.7 * p.x + 1.3 * t) + 1.2 * cos(3.1 * (p.x + p.y) + 2.0 * t),
                1.6 * cos(2.3 * p.y - 1.1 * t) + 1.2 * cos(3.1 * (p.x + p.y) + 2.0 * t)) * uWave;
}
#endif

#ifndef UNLIT
// One light's share at this pixel: the diffuse term into `light`, the water's glint into `glint`.
void addLight(int i, vec3 l, float reach, vec3 n, inout vec3 light, inout vec3 glint) {
    float nDotL = max(dot(n, l), 0.0);
    // A surface the light does not reach needs no shadow lookup, nor glints.
    if (nDotL <= 0.0 || reach <= 0.0) return;
    float shade = 1.0;
#ifdef SHADOWED
    if (lightExtra[i].y > 0.5) shade = shadowAt(nDotL);
#endif
    light += lightColorRange[i].rgb * nDotL * reach * shade;
#ifdef WATER
    vec3 v = normalize(cameraPos.xyz - vWorld);
    glint += lightColorRange[i].rgb * pow(max(dot(reflect(-l, n), v), 0.0), 48.0) *
             reach * shade * 0.8;
#endif
}
#endif

void main() {
    vec2 uv = vUV;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#ifdef WATER
    vec2 slope = waveSlope(vWorld.xz, timeParams.x);
    n = normalize(n + vec3(-slope.x, 0.0, -slope.y));
    uv += vec2(0.031, 0.017) * timeParams.x + slope * 0.03;
#endif
    vec4 base = uColor * vColor;
#ifdef TEXTURED
    base *= texture(uMainTex, uv);
#endif
#ifdef CUTOUT
    if (base.a < uCutoff) discard;
#endif
    vec3 color = base.rgb;
#ifndef UNLIT
    vec3 light = ambient.rgb;
    vec3 glint = vec3(0.0);
#ifdef SUN_ONLY
    addLight(0, -lightPosType[0].xyz, 1.0, n, light, glint);
#else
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
        addLight(i, l, reach, n, light, glint);
    }
#endif
    color = color * light + glint;
#endif
    color += uEmission.rgb;
    if (fogParams.x > 0.5) {
        float d = length(vWorld - cameraPos.xyz);
        // Linear fog is a line in the distance; the exponential ones share one exp.
        float t = fogParams.y * d;
        float f = fogParams.x < 1.5 ? d * fogParams.z + fogParams.w
                                    : exp(-(fogParams.x < 2.5 ? t : t * t));
        color = mix(fogColor.rgb, color, clamp(f, 0.0, 1.0));
    }
    fragColor = vec4(color, base.a);
}
)";

constexpr std::string_view kShadowVertex = R"(#version 330 core
@DEFINES@
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
@SKIN@
uniform mat4 uLightMatrix;
void main() {
    vec4 local = vec4(aPosition, 1.0);
#ifdef SKINNED
    vec3 normal = vec3(0.0, 1.0, 0.0);
    skin(local, normal);
#endif
    gl_Position = uLightMatrix * aModel * local;
}
)";

// The sky behind everything: a full-screen triangle at the far plane (drawn after the opaque
// geometry, so only uncovered pixels pay for it). Each pixel's view direction picks a colour
// from the zenith down to the horizon haze, the ground below, and the sun's disc.
constexpr std::string_view kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProj * vec4(p, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr std::string_view kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec4 uSun;        // xyz toward the sun, w: cos of the disc's radius (0: no sun)
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDirection);
    vec3 c;
    if (d.y >= 0.0) c = mix(uHorizon, uZenith, pow(d.y, 0.55));
    else c = mix(uHorizon, uGround, clamp(-d.y * 3.0, 0.0, 1.0));
    if (uSun.w > 0.0) {
        float s = dot(d, uSun.xyz);
        float disc = smoothstep(uSun.w - 0.0015, uSun.w + 0.0005, s);
        float halo = pow(max(s, 0.0), 64.0) * 0.35;
        c += uSunColor * (disc + halo);
    }
    fragColor = vec4(c, 1.0);
}
)";

constexpr std::string_view kShadowFragment = R"(#version 330 core
void main() {}
)";

// An outline's shell: the mesh (moved by its bones with SKINNED) with each vertex pushed
// uOutline metres out along its shell direction (attribute 14, see outlineShell.h) in world
// space, in one flat colour. The backend draws only its back faces, after the object, so that
// the object hides all of it but a rim round its silhouette.
constexpr std::string_view kOutlineVertex = R"(#version 330 core
@DEFINES@
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 14) in vec3 aOutlineDirection;
@FRAME@
@SKIN@
uniform float uOutline;
void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 direction = aOutlineDirection;
#ifdef SKINNED
    skin(local, direction);
#endif
    mat4 model = aModel;
    model[0][3] = 0.0;
    vec4 world = model * local;
    // The direction turned as normals turn, its length (the push for each face) kept.
    vec3 turned = aNormalMatrix * direction;
    float along = length(turned);
    if (along > 1e-6) world.xyz += turned / along * length(direction) * uOutline;
    gl_Position = viewProj * world;
}
)";

constexpr std::string_view kOutlineFragment = R"(#version 330 core
uniform vec4 uOutlineColor;
out vec4 fragColor;
void main() {
    fragColor = uOutlineColor;
}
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

// The overlay's fragment stage. With BLUR defined it draws a blur of the frame in uTex (a copy
// of the target) around this pixel, over a radius of uRadius pixels, instead: a program of its
// own, so the other overlay draws do not carry the blur's work.
constexpr std::string_view kOverlayFragment = R"(#version 330 core
@DEFINES@
in vec2 vUV;
in vec4 vColor;
// 0 none, 1 colour texture, 2 coverage in the red channel (glyphs)
uniform int uTextured;
uniform sampler2D uTex;
uniform float uRadius;
// A soft mask: what is drawn fades out over uSoftness pixels inside the edges of uSoftRect
// (x0, y0, x1, y1); a softness of 0 leaves that axis alone.
uniform vec4 uSoftRect;
uniform vec2 uSoftness;
out vec4 fragColor;
void main() {
#ifdef BLUR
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
    fragColor = vec4(sum / weight, 1.0);
#else
    vec4 c = vColor;
    if (uTextured == 1) c *= texture(uTex, vUV);
    else if (uTextured == 2) c.a *= texture(uTex, vUV).r;
    vec2 inside = min(gl_FragCoord.xy - uSoftRect.xy, uSoftRect.zw - gl_FragCoord.xy);
    vec2 fade = mix(vec2(1.0), clamp(inside / max(uSoftness, vec2(1e-4)), 0.0, 1.0),
                    step(vec2(1e-4), uSoftness));
    c.a *= fade.x * fade.y;
    if (c.a <= 0.0) discard;
    fragColor = c;
#endif
}
)";

// Full-screen image passes (`Graphics::blit`): a triangle over the destination, sampling the
// source at the same place. uMode picks the pass: 0 copy, 1 pixelate (the source sampled once
// per block), 2 sprite cells (each cell a frame of the sprite strip picked by the block's
// brightness), 3 colour grade and vignette, 4 and 5 the horizontal and vertical blur.
constexpr std::string_view kImageVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vUV = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

constexpr std::string_view kImageFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform sampler2D uSprite;
uniform int uMode;
uniform vec4 uBlockCount;
uniform vec4 uBlockSize;
uniform vec4 uTint;
uniform vec4 uColor;
uniform vec4 uGrade;   // brightness, contrast, vignette fade, vignette reach
uniform float uSize;
uniform float uFrames; // sprite frames along the strip
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        vec2 at = (floor(vUV * uBlockCount.xy) + 0.5) * uBlockSize.xy;
        fragColor = texture(uSource, at) * uTint;
    } else if (uMode == 2) {
        vec2 cell = vUV * uBlockCount.xy;
        vec4 c = texture(uSource, (floor(cell) + 0.5) * uBlockSize.xy);
        float lum = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        float frame = min(floor(lum * uFrames), uFrames - 1.0);
        vec2 inCell = fract(cell);
        vec4 s = texture(uSprite, vec2((frame + inCell.x) / uFrames, inCell.y));
        fragColor = c * s * uColor * uTint;
    } else if (uMode == 3) {
        vec4 c = texture(uSource, vUV);
        vec3 g = ((c.rgb - 0.5) * uGrade.y + 0.5) * uGrade.x;
        float d = length(vUV - 0.5) * 1.41421356;
        g *= 1.0 - uGrade.z * smoothstep(1.0 - uGrade.w, 1.0, d);
        fragColor = vec4(clamp(g, 0.0, 1.0), c.a);
    } else if (uMode == 4 || uMode == 5) {
        vec2 step = (uMode == 4 ? vec2(1.0, 0.0) : vec2(0.0, 1.0)) * uSize /
                    vec2(textureSize(uSource, 0));
        vec4 sum = vec4(0.0);
        float weight = 0.0;
        for (int i = -4; i <= 4; ++i) {
            float k = exp(-0.125 * float(i * i));
            sum += texture(uSource, vUV + step * float(i)) * k;
            weight += k;
        }
        fragColor = sum / weight;
    } else {
        fragColor = texture(uSource, vUV);
    }
}
)";

void replace(std::string& s, const std::string& key, std::string_view with) {
    if (auto at = s.find(key); at != std::string::npos) s.replace(at, key.size(), with);
}

// Fills in the shared blocks and the variant's defines.
std::string expand(std::string_view source, std::string_view defines = "") {
    std::string s(source);
    replace(s, "@DEFINES@", defines);
    replace(s, "@FRAME@", kFrameBlock);
    replace(s, "@SKIN@", kSkinBlock);
    replace(s, "@MAXBONES@", std::to_string(kGlMaxBones));
    return s;
}

// The lit program's variants, named "lit", "lit skinned" or "water", then " cutout",
// " shadowed", " textured" and " sun only" or " unlit" as they have those parts (see
// glLitVariantName).
constexpr const char* kLitBases[3] = {"lit", "lit skinned", "water"};

struct Table {
    std::string litVertex[kGlLitVariants];
    std::string litFragment[kGlLitVariants];
    std::string litName[kGlLitVariants];
    std::string shadowVertex = expand(kShadowVertex);
    std::string shadowSkinnedVertex = expand(kShadowVertex, "#define SKINNED");
    std::string outlineVertex = expand(kOutlineVertex);
    std::string outlineSkinnedVertex = expand(kOutlineVertex, "#define SKINNED");
    std::string overlayFragment = expand(kOverlayFragment);
    std::string blurFragment = expand(kOverlayFragment, "#define BLUR");
    std::vector<GlShaderSource> sources;
    Table() {
        for (int v = 0; v < kGlLitVariants; ++v) {
            const int base = glLitVariantBase(v);
            std::string defines;
            if (base == 1) defines += "#define SKINNED\n";
            if (base == 2) defines += "#define WATER\n";
            if (glLitVariantCutout(v)) defines += "#define CUTOUT\n";
            if (glLitVariantShadowed(v)) defines += "#define SHADOWED\n";
            if (glLitVariantTextured(v)) defines += "#define TEXTURED\n";
            if (glLitVariantLights(v) == kGlSunOnly) defines += "#define SUN_ONLY\n";
            if (glLitVariantLights(v) == kGlUnlit) defines += "#define UNLIT\n";
            litVertex[v] = expand(kLitVertex, defines);
            litFragment[v] = expand(kLitFragment, defines);
            litName[v] = glLitVariantName(v);
            sources.push_back({litName[v], litVertex[v], litFragment[v]});
        }
        sources.push_back({"shadow", shadowVertex, kShadowFragment});
        sources.push_back({"shadow skinned", shadowSkinnedVertex, kShadowFragment});
        sources.push_back({"outline", outlineVertex, kOutlineFragment});
        sources.push_back({"outline skinned", outlineSkinnedVertex, kOutlineFragment});
        sources.push_back({"overlay", kOverlayVertex, overlayFragment});
        sources.push_back({"overlay blur", kOverlayVertex, blurFragment});
        sources.push_back({"sky", kSkyVertex, kSkyFragment});
        sources.push_back({"image", kImageVertex, kImageFragment});
    }
};

}  // namespace

std::string glLitVariantName(int variant) {
    std::string name = kLitBases[glLitVariantBase(variant)];
    if (glLitVariantCutout(variant)) name += " cutout";
    if (glLitVariantShadowed(variant)) name += " shadowed";
    if (glLitVariantTextured(variant)) name += " textured";
    if (glLitVariantLights(variant) == kGlSunOnly) name += " sun only";
    if (glLitVariantLights(variant) == kGlUnlit) name += " unlit";
    return name;
}

const GlShaderSource* findGlShaderSource(std::string_view name) {
    static const Table table;
    for (const GlShaderSource& s : table.sources)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
