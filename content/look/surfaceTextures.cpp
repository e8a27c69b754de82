/*
 * Paints small surface textures in code, one pixel at a time, so no image files are read. A
 * request by kind finds a table row, runs that row's painter over every pixel and keeps the result
 * in a store per engine until scenes unload. The painters are pure functions of pixel position and
 * texture size, built on a shared hash and wrapping noise, so the same kind gives the same picture
 * each time. The table also holds how many metres one repeat covers, for callers that scale UVs.
 */
#include "content/look/surfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/texture2D.h"

namespace content {
namespace {

using engine::Color32;

// A repeatable hash of a lattice point: the same picture on every run.
float hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow by definition, and negative coordinates convert
    // predictably, so any lattice point is valid input.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits over 65535 give 0 to 1 with both ends possible.
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise in 0..1 that wraps every `period` lattice cells, so textures tile.
float noise(float x, float y, int period, int seed) {
    // Floor rather than a plain cast, so -0.3 falls in cell -1 with fraction 0.7 instead of in
    // cell 0.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    // Smoothstep flattens the slope at both ends of a cell, which hides the lattice lines: 0.25
    // becomes about 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) {
        // The remainder of a negative number is negative in C++, hence the second one: with period
        // 8, -1 gives -1, then 7.
        return hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Three octaves of noise over a texture of `size` pixels, `cells` lattice cells across.
float fractal(int px, int py, int size, int cells, int seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < 3; ++o) {
        // Each octave doubles the cells and wraps at its own count. With 8 cells over 128 pixels,
        // a cell is 16, then 8, then 4 pixels wide, and pixel 128 would equal pixel 0, so the
        // edges meet.
        const int period = cells << o;
        sum += amplitude * noise(float(px) * float(period) / float(size),
                                 float(py) * float(period) / float(size), period, seed + o);
        weight += amplitude;
        amplitude *= 0.5f;
    }
    // The weights 1, 0.5 and 0.25 add up to 1.75; dividing by that brings the sum back into 0 to
    // 1.
    return sum / weight;
}

Color32 rgb(float r, float g, float b, float a = 1) {
    // Painters may overshoot the range, and converting an out-of-range float to a byte is
    // undefined, so it is clamped first. The added 0.5 rounds to nearest.
    auto c = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return Color32(c(r), c(g), c(b), c(a));
}

struct Pixel {
    int x, y, size;
};
using Painter = Color32 (*)(Pixel);

Color32 grass(Pixel p) {
    const float n = fractal(p.x, p.y, p.size, 8, 1);
    const float blades = hash(p.x, p.y, 2);
    // Broad patches shift the hue: from 0 to 1, red rises from 0.36 to 0.48 while green drops from
    // 0.56 to 0.50, giving yellower grass.
    const float patch = fractal(p.x, p.y, p.size, 2, 3);
    const float k = 0.72f + 0.3f * n + 0.1f * (blades - 0.5f);
    return rgb((0.36f + 0.12f * patch) * k, (0.56f - 0.06f * patch) * k, 0.26f * k);
}

Color32 stone(Pixel p) {
    // Four slabs across, with dark joints and a speckled face.
    const int slab = p.size / 2;
    // At 64 pixels a slab is 32, so the joints fall on pixels 0, 1, 32 and 33 in both directions.
    const bool joint = p.x % slab < 2 || p.y % slab < 2;
    const float n = fractal(p.x, p.y, p.size, 8, 11);
    const float speck = hash(p.x, p.y, 12) > 0.93f ? -0.08f : 0.0f;
    // Integer division gives all pixels of a slab the same hash, hence one tone per slab.
    const float tone = 0.78f + 0.06f * hash(p.x / slab, p.y / slab, 13);
    const float k = joint ? 0.5f : tone + 0.14f * (n - 0.5f) + speck;
    return rgb(0.95f * k, 0.93f * k, 0.89f * k);
}

Color32 dirt(Pixel p) {
    const float n = fractal(p.x, p.y, p.size, 6, 21);
    const float grit = hash(p.x, p.y, 22);
    const float k = 0.7f + 0.3f * n + 0.08f * (grit - 0.5f);
    return rgb(0.78f * k, 0.62f * k, 0.44f * k);
}

Color32 wall(Pixel p) {
    // Courses of blocks, every other course offset by half a block, mortar between.
    const int course = p.size / 4, block = p.size / 2;
    const int row = p.y / course;
    const int x = p.x + (row % 2) * block / 2;
    const bool mortar = p.y % course < 2 || x % block < 2;
    const float n = fractal(p.x, p.y, p.size, 8, 31);
    // The remainder joins the block cut by the texture's edge: at 128 pixels in an odd row, pixel
    // 100 shifts to 132, block 2, which becomes 0, the same tone as pixel 10 at the other side.
    const float tone = 0.8f + 0.12f * hash((x / block) % 2, row, 32);
    const float k = mortar ? 0.62f : tone + 0.16f * (n - 0.5f);
    return mortar ? rgb(0.72f * k, 0.7f * k, 0.66f * k) : rgb(0.74f * k, 0.7f * k, 0.66f * k);
}

Color32 crate(Pixel p) {
    // Planks across, a frame round the edge and a diagonal brace.
    const int s = p.size, edge = s / 10;
    const bool frame = p.x < edge || p.y < edge || p.x >= s - edge || p.y >= s - edge;
    const bool brace = std::abs(p.x - p.y) < edge / 2 + 1;
    const bool gap = (p.y % (s / 5)) < 1;
    // Slow change along x and fast change along y draw the noise out into streaks along the
    // planks. The huge period means the grain does not wrap within the texture.
    const float grain = noise(float(p.x) * 0.08f, float(p.y) * 1.2f, 1 << 20, 41);
    float k = 0.75f + 0.25f * grain;
    if (frame || brace) k *= 0.78f;
    // Gaps darken only bare planks, so the frame and brace seem to lie on top.
    if (gap && !frame && !brace) k *= 0.45f;
    return rgb(0.78f * k, 0.56f * k, 0.33f * k);
}

Color32 concrete(Pixel p) {
    const int panel = p.size / 2;
    const bool seam = p.x % panel < 1 || p.y % panel < 1;
    const float n = fractal(p.x, p.y, p.size, 8, 51);
    const float pores = hash(p.x, p.y, 52) > 0.96f ? -0.1f : 0.0f;
    const float k = seam ? 0.6f : 0.8f + 0.16f * (n - 0.5f) + pores;
    return rgb(0.82f * k, 0.83f * k, 0.85f * k);
}

Color32 water(Pixel p) {
    const float n = fractal(p.x, p.y, p.size, 4, 61);
    // The sine runs through four and a half cycles as the noise goes from 0 to 1, turning its
    // level lines into ripple bands. They tile because the noise does.
    const float ripple = 0.5f + 0.5f * std::sin((n * 9.0f) * 3.14159f);
    const float k = 0.82f + 0.18f * ripple;
    return rgb(0.55f * k, 0.8f * k, 0.95f * k, 1);
}

Color32 wheel(Pixel p) {
    // A tyre round a light hub with five spokes: a wheel that shows how far it has turned.
    // The texture is drawn on a cylinder's caps (centre at the middle) and its side (the tread).
    const float u = (float(p.x) + 0.5f) / float(p.size) - 0.5f;
    const float v = (float(p.y) + 0.5f) / float(p.size) - 0.5f;
    const float r = std::sqrt(u * u + v * v) * 2.0f;
    if (r > 0.62f) {
        const bool tread = (p.x / 4 + p.y / 4) % 2 == 0;
        const float k = tread ? 0.16f : 0.11f;
        return rgb(k, k, k);
    }
    const float a = std::atan2(v, u);
    // The cosine peaks five times per turn, once per spoke; above 0.75 it leaves each spoke about
    // 17 degrees wide.
    const float spoke = std::cos(a * 5.0f);
    if (r < 0.14f || (spoke > 0.75f && r < 0.58f)) return rgb(0.86f, 0.86f, 0.84f);
    if (r > 0.56f) return rgb(0.7f, 0.7f, 0.72f);
    return rgb(0.2f, 0.2f, 0.22f);
}

// Stays between 0.9 and 1 in grey so that the material's tint sets the colour: a red of 0.75 comes
// out between 0.675 and 0.75.
Color32 paint(Pixel p) {
    const float n = fractal(p.x, p.y, p.size, 4, 71);
    const float k = 0.9f + 0.1f * n;
    return rgb(k, k, k);
}

// `size` is in pixels and `tile` in metres per repeat. Tiles must not be zero, because callers
// divide by them.
struct Kind {
    std::string_view name;
    Painter painter;
    int size;
    float tile;
};
constexpr Kind kKinds[] = {
    {"Ground", grass, 128, 4.0f}, {"Stone", stone, 64, 1.0f}, {"Dirt", dirt, 64, 2.0f},
    {"Wall", wall, 128, 2.0f},    {"Crate", crate, 64, 1.0f}, {"Concrete", concrete, 64, 2.0f},
    {"Water", water, 64, 2.0f},   {"Wheel", wheel, 64, 1.0f}, {"Paint", paint, 32, 2.0f},
};

class SurfaceTextureStore : public engine::EngineSystem {
  public:
    // The transparent comparator lets a string view be looked up without building a string.
    std::map<std::string, engine::Ref<engine::Texture2D>, std::less<>> textures;

    // A level's textures go with it unless something kept holds them; the next paints its own.
    void onScenesUnloaded() override { textures.clear(); }
};

}  // namespace

// Returns null for an unknown kind or with no current engine. Painting happens on the first
// request only; later ones get the stored texture.
engine::Texture2D* surfaceTexture(std::string_view kind) {
    const Kind* k = nullptr;
    for (const Kind& candidate : kKinds)
        if (candidate.name == kind) k = &candidate;
    engine::Engine* engine = engine::Engine::current();
    if (!k || !engine) return nullptr;
    auto& textures = engine->system<SurfaceTextureStore>().textures;
    auto it = textures.find(kind);
    // An entry with an empty Ref counts as missing and is painted again.
    if (it != textures.end() && it->second) return it->second.get();
    auto& texture = engine->createSceneAsset<engine::Texture2D>(k->size, k->size);
    texture.setName(std::string(kind) + " Texture");
    std::vector<Color32> pixels(size_t(k->size) * size_t(k->size));
    for (int y = 0; y < k->size; ++y)
        for (int x = 0; x < k->size; ++x)
            pixels[size_t(y) * size_t(k->size) + size_t(x)] = k->painter(Pixel{x, y, k->size});
    texture.setPixels32(pixels);
    texture.apply();
    textures[std::string(kind)] = &texture;
    return &texture;
}

float surfaceTextureTile(std::string_view kind) {
    for (const Kind& k : kKinds)
        if (k.name == kind) return k.tile;
    // An unknown kind still gets a tile that can be divided by.
    return 1.0f;
}

}  // namespace content
