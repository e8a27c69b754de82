/*
 * Paints item icons in code by testing pixels against shapes built from boxes and a ring. A name
 * not yet in the cache goes to `make`, which picks a colour and an inside test for it and hands
 * both to `draw`; that runs the test on the pixels within the frame and returns the texture. The
 * static map in `itemIcon` owns the textures, so callers get plain pointers they must not delete.
 */
#include "content/items/demoItemIcons.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "engine/math/color.h"
#include "engine/render/texture2D.h"

namespace content {
namespace {

using engine::Color;

// Shapes are given in fractions of the tile, so they scale with this size, while the frame stays
// one pixel thick.
constexpr int kSize = 32;

// Fills the pixels where `inside` (x, y in 0..1, y up) holds with `ink` over a dark tile with
// a light frame.
std::unique_ptr<engine::Texture2D> draw(const std::string& name, Color ink,
                                        const std::function<bool(float, float)>& inside) {
    auto icon =
        std::make_unique<engine::Texture2D>(kSize, kSize, engine::TextureFormat::RGBA32, false);
    icon->setName(name + " Icon");
    std::vector<Color> pixels(static_cast<size_t>(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples the pixel's centre: x = 0 gives u = 0.5 / 32, about 0.016, and x = 31 gives
            // about 0.984.
            const float u = (x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
            const bool frame = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            // Rows are stored one after another, so pixel (3, 2) is at 2 * 32 + 3 = 67. The frame
            // wins over a shape reaching the edge.
            pixels[static_cast<size_t>(y * kSize + x)] =
                frame ? Color(0.8f, 0.8f, 0.8f, 1)
                      : (inside(u, v) ? ink : Color(0.12f, 0.12f, 0.14f, 0.9f));
        }
    icon->setPixels(pixels);
    icon->apply(false);
    return icon;
}

// All four edges count as inside, so two boxes sharing an edge leave no gap between them.
bool inBox(float u, float v, float x0, float y0, float x1, float y1) {
    return u >= x0 && u <= x1 && v >= y0 && v <= y1;
}

std::unique_ptr<engine::Texture2D> make(const std::string& name) {
    if (name == kHealthKit)  // a red cross
        return draw(name, Color(0.85f, 0.1f, 0.1f, 1), [](float u, float v) {
            return inBox(u, v, 0.4f, 0.15f, 0.6f, 0.85f) || inBox(u, v, 0.15f, 0.4f, 0.85f, 0.6f);
        });
    if (name == kCannedFood)  // a tin
        return draw(name, Color(0.75f, 0.55f, 0.2f, 1),
                    [](float u, float v) { return inBox(u, v, 0.25f, 0.15f, 0.75f, 0.85f); });
    if (name == kWaterBottle)  // a bottle with its neck
        return draw(name, Color(0.3f, 0.6f, 0.95f, 1), [](float u, float v) {
            return inBox(u, v, 0.32f, 0.1f, 0.68f, 0.65f) ||
                   inBox(u, v, 0.44f, 0.65f, 0.56f, 0.88f);
        });
    if (name == kPistolAmmo)  // three cartridges
        return draw(name, Color(0.85f, 0.7f, 0.2f, 1), [](float u, float v) {
            // The boxes run the full height; the test on v cuts all three to 0.2..0.8.
            return v >= 0.2f && v <= 0.8f &&
                   (inBox(u, v, 0.18f, 0, 0.3f, 1) || inBox(u, v, 0.44f, 0, 0.56f, 1) ||
                    inBox(u, v, 0.7f, 0, 0.82f, 1));
        });
    if (name == kDoorKey)  // a ring and a shank
        return draw(name, Color(0.9f, 0.8f, 0.3f, 1), [](float u, float v) {
            const float d = std::hypot(u - 0.3f, v - 0.5f);
            // The ring reaches u = 0.3 + 0.18 = 0.48 and the shank starts at 0.45, so the two
            // overlap and read as one piece.
            return (d > 0.09f && d < 0.18f) || inBox(u, v, 0.45f, 0.46f, 0.88f, 0.54f) ||
                   inBox(u, v, 0.75f, 0.34f, 0.8f, 0.46f);
        });
    if (name == kPistol)  // barrel and grip
        return draw(name, Color(0.6f, 0.6f, 0.65f, 1), [](float u, float v) {
            return inBox(u, v, 0.15f, 0.55f, 0.85f, 0.72f) || inBox(u, v, 0.2f, 0.2f, 0.38f, 0.6f);
        });
    if (name == kBattery)  // a cell with its terminal
        return draw(name, Color(0.3f, 0.8f, 0.35f, 1), [](float u, float v) {
            return inBox(u, v, 0.3f, 0.15f, 0.7f, 0.78f) || inBox(u, v, 0.42f, 0.78f, 0.58f, 0.88f);
        });
    if (name == kFuelCan)  // a can with a spout
        return draw(name, Color(0.85f, 0.35f, 0.1f, 1), [](float u, float v) {
            return inBox(u, v, 0.22f, 0.15f, 0.72f, 0.72f) ||
                   inBox(u, v, 0.62f, 0.72f, 0.72f, 0.88f);
        });
    if (name == kArmorVest)  // a vest with its arm holes
        return draw(name, Color(0.45f, 0.5f, 0.58f, 1), [](float u, float v) {
            // One box less three notches: two at the upper sides and one for the neck. Each
            // reaches the body's outer edge, so it opens outwards.
            return inBox(u, v, 0.25f, 0.12f, 0.75f, 0.88f) &&
                   !inBox(u, v, 0.25f, 0.55f, 0.36f, 0.88f) &&
                   !inBox(u, v, 0.64f, 0.55f, 0.75f, 0.88f) &&
                   !inBox(u, v, 0.44f, 0.7f, 0.56f, 0.88f);
        });
    // Names matched by no test above, such as `kRope`, end here, so the result is never null.
    return draw(name, Color(0.5f, 0.5f, 0.55f, 1),
                [](float u, float v) { return inBox(u, v, 0.3f, 0.3f, 0.7f, 0.7f); });
}

}  // namespace

engine::Texture2D* itemIcon(const std::string& itemName) {
    static std::map<std::string, std::unique_ptr<engine::Texture2D>> icons;
    // Indexing adds an empty entry for a new name, which the next line fills through the
    // reference.
    auto& icon = icons[itemName];
    if (!icon) icon = make(itemName);
    return icon.get();
}

}  // namespace content
