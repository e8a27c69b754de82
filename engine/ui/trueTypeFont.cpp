#include "engine/ui/trueTypeFont.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/ref.h"

namespace engine {

struct TrueTypeFontInfo {
    stbtt_fontinfo info;
    float ascent = 0, descent = 0, lineGap = 0;  // font units
};

namespace {

std::uint32_t u32(std::span<const std::uint8_t> d, size_t at) {
    return (std::uint32_t(d[at]) << 24) | (std::uint32_t(d[at + 1]) << 16) |
           (std::uint32_t(d[at + 2]) << 8) | d[at + 3];
}
std::uint16_t u16(std::span<const std::uint8_t> d, size_t at) {
    return std::uint16_t((d[at] << 8) | d[at + 1]);
}

struct Table {
    size_t offset = 0, length = 0;
    bool found = false;
};

// Checks what stb_truetype reads for metrics and glyph lookup lies inside the bytes.
bool validate(std::span<const std::uint8_t> d, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "not a usable TrueType font: " + why;
        return false;
    };
    if (d.size() < 12) return fail("too short for a table directory");
    const std::uint32_t tag = u32(d, 0);
    if (tag != 0x00010000 && tag != 0x74727565 /* true */) return fail("unknown file signature");
    const size_t tables = u16(d, 4);
    if (12 + tables * 16 > d.size()) return fail("the table directory runs past the end");
    Table head, hhea, hmtx, maxp, cmap, loca, glyf;
    for (size_t i = 0; i < tables; ++i) {
        const size_t at = 12 + i * 16;
        Table t{u32(d, at + 8), u32(d, at + 12), true};
        if (t.offset > d.size() || t.length > d.size() - t.offset)
            return fail("a table lies outside the file");
        const std::string name(reinterpret_cast<const char*>(&d[at]), 4);
        // The reader takes the first table of a name; a later duplicate is never read.
        if (name == "head" && !head.found) head = t;
        if (name == "hhea" && !hhea.found) hhea = t;
        if (name == "hmtx" && !hmtx.found) hmtx = t;
        if (name == "maxp" && !maxp.found) maxp = t;
        if (name == "cmap" && !cmap.found) cmap = t;
        if (name == "loca" && !loca.found) loca = t;
        if (name == "glyf" && !glyf.found) glyf = t;
    }
    if (!head.found || !hhea.found || !hmtx.found || !maxp.found || !cmap.found || !loca.found ||
        !glyf.found)
        return fail("a required table (head, hhea, hmtx, maxp, cmap, loca, glyf) is missing");
    if (head.length < 54 || hhea.length < 36 || maxp.length < 6 || cmap.length < 4)
        return fail("a table is too short");
    if (u16(d, head.offset + 18) == 0) return fail("units per em is 0");
    const size_t glyphs = u16(d, maxp.offset + 4);
    const size_t longMetrics = u16(d, hhea.offset + 34);
    if (longMetrics == 0 || longMetrics > glyphs) return fail("bad horizontal metrics count");
    if (longMetrics * 4 + (glyphs - longMetrics) * 2 > hmtx.length)
        return fail("the horizontal metrics run past their table");
    const size_t locaEntry = u16(d, head.offset + 50) ? 4 : 2;
    if ((glyphs + 1) * locaEntry > loca.length) return fail("the glyph locations are cut short");
    const size_t subtables = u16(d, cmap.offset + 2);
    if (4 + subtables * 8 > cmap.length) return fail("the character map directory is cut short");
    for (size_t i = 0; i < subtables; ++i) {
        const size_t entry = cmap.offset + 4 + i * 8;
        const std::uint16_t platform = u16(d, entry), encoding = u16(d, entry + 2);
        // The maps the reader may pick: Unicode, or Windows BMP / full repertoire.
        if (!(platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))) continue;
        const size_t sub = u32(d, entry + 4);
        if (sub > cmap.length || cmap.length - sub < 8) return fail("a character map is outside");
        const size_t at = cmap.offset + sub;
        const std::uint16_t format = u16(d, at);
        const size_t room = cmap.length - sub;
        size_t need = 0;
        if (format == 0) {
            need = 6 + 256;
        } else if (format == 4) {
            const size_t segments = u16(d, at + 6) / 2;
            need = 16 + segments * 8;
            if (segments == 0 || need > room) return fail("a character map runs past its table");
            // The lookup's binary search trusts the search fields and the sorted segment ends
            // (the last one 0xFFFF); anything else would send it astray.
            size_t range = 1, selector = 0;
            while (range * 2 <= segments) range *= 2, ++selector;
            if (u16(d, at + 8) != range * 2 || u16(d, at + 10) != selector ||
                u16(d, at + 12) != 2 * segments - range * 2)
                return fail("a character map's search fields do not match its segments");
            for (size_t k = 0; k < segments; ++k) {
                const std::uint16_t end = u16(d, at + 14 + k * 2);
                const std::uint16_t start = u16(d, at + 16 + segments * 2 + k * 2);
                if (start > end || (k > 0 && end <= u16(d, at + 14 + (k - 1) * 2)))
                    return fail("a character map's segments are out of order");
            }
            if (u16(d, at + 14 + (segments - 1) * 2) != 0xFFFF)
                return fail("a character map does not end at U+FFFF");
        } else if (format == 6) {
            need = 10 + size_t(u16(d, at + 8)) * 2;
        } else if (format == 12 || format == 13) {
            if (room < 16) return fail("a character map is cut short");
            need = 16 + size_t(u32(d, at + 12)) * 12;
        } else {
            return fail("a character map has the unsupported format " + std::to_string(format));
        }
        if (need > room) return fail("a character map runs past its table");
    }
    return true;
}

constexpr size_t kPadding = 512 * 1024;

class FontStore : public EngineSystem {
  public:
    bool tried = false;
    Ref<TrueTypeFont> font;
};

}  // namespace

TrueTypeFont::TrueTypeFont() : Object("Font") {}
TrueTypeFont::~TrueTypeFont() = default;
TrueTypeFont::TrueTypeFont(const TrueTypeFont& other) : Object(other) {
    std::string ignored;
    if (other.isLoaded())
        load(std::span<const std::uint8_t>(other.data_.data(), other.fileSize_), ignored);
    trusted_ = other.trusted_;
}

bool TrueTypeFont::load(std::span<const std::uint8_t> bytes, std::string& error) {
    info_.reset();
    if (!validate(bytes, error)) return false;
    data_.assign(bytes.begin(), bytes.end());
    fileSize_ = bytes.size();
    // Zeros after the file: offsets a character map computes from 16-bit fields reach at most
    // a few hundred KiB past a table, so lookups in a damaged map read zeros, not other memory.
    data_.resize(data_.size() + kPadding, 0);
    auto info = std::make_unique<TrueTypeFontInfo>();
    if (!stbtt_InitFont(&info->info, data_.data(), 0)) {
        error = "not a usable TrueType font: stb_truetype refused it";
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info->info, &ascent, &descent, &gap);
    info->ascent = float(ascent), info->descent = float(descent), info->lineGap = float(gap);
    unitsPerEm_ = float(u16(data_, size_t(info->info.head) + 18));
    glyphs_ = info->info.numGlyphs;
    glyfOffset_ = size_t(info->info.glyf);
    locaOffset_ = size_t(info->info.loca);
    longLoca_ = info->info.indexToLocFormat != 0;
    // The glyph table's length, from the directory (checked by validate).
    for (size_t i = 0, n = u16(data_, 4); i < n; ++i)
        if (std::string_view(reinterpret_cast<const char*>(&data_[12 + i * 16]), 4) == "glyf") {
            glyfLength_ = u32(data_, 12 + i * 16 + 12);
            break;
        }
    info_ = std::move(info);
    return true;
}

bool TrueTypeFont::loadFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "font file " + path + " not found";
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    if (!load(bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    setName(path.substr(path.find_last_of('/') + 1));
    return true;
}

TrueTypeFont* TrueTypeFont::systemDefault() {
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    FontStore& store = engine->system<FontStore>();
    if (store.tried) return store.font.get();
    store.tried = true;
    std::vector<std::string> paths;
    if (const char* chosen = std::getenv("ENGINE_UI_FONT")) paths.push_back(chosen);
    paths.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    paths.push_back("/usr/share/fonts/TTF/DejaVuSans.ttf");
    std::string errors;
    for (const std::string& p : paths) {
        TrueTypeFont& font = engine->createAsset<TrueTypeFont>();
        std::string error;
        if (font.loadFile(p, error)) {
            font.trusted_ = true;
            store.font = &font;
            return &font;
        }
        errors += (errors.empty() ? "" : "; ") + error;
    }
    Debug::logWarning("UI text: no TrueType font found (" + errors +
                      "; install fonts-dejavu-core); text sizes stay estimates");
    return nullptr;
}

float TrueTypeFont::advance(std::uint32_t codePoint, float pixelSize) const {
    if (!info_) return 0.0f;
    int advanceWidth = 0, bearing = 0;
    // A code point without a glyph measures as the missing-glyph box (glyph 0).
    int glyph = stbtt_FindGlyphIndex(&info_->info, int(codePoint));
    if (glyph < 0 || glyph >= glyphs_) glyph = 0;
    stbtt_GetGlyphHMetrics(&info_->info, glyph, &advanceWidth, &bearing);
    return float(advanceWidth) * pixelSize / unitsPerEm_;
}

float TrueTypeFont::lineHeight(float pixelSize) const {
    if (!info_) return pixelSize;
    return (info_->ascent - info_->descent + info_->lineGap) * pixelSize / unitsPerEm_;
}

float TrueTypeFont::measureWidth(std::string_view utf8, float pixelSize) const {
    float widest = 0, line = 0;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = c;
        size_t length = 1;
        if (c >= 0xF0 && c < 0xF8)
            cp = c & 0x07, length = 4;
        else if (c >= 0xE0)
            cp = c & 0x0F, length = 3;
        else if (c >= 0xC0)
            cp = c & 0x1F, length = 2;
        else if (c >= 0x80)
            cp = 0xFFFD;  // a stray continuation byte
        if (i + length > utf8.size()) cp = 0xFFFD, length = utf8.size() - i;
        for (size_t k = 1; k < length && cp != 0xFFFD; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                cp = 0xFFFD, length = k;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        i += length;
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += advance(cp, pixelSize);
    }
    return std::max(widest, line);
}

}  // namespace engine

namespace engine {

float TrueTypeFont::ascent(float pixelSize) const {
    return info_ ? info_->ascent * pixelSize / unitsPerEm_ : pixelSize;
}

// Whether the outline of `glyph` lies inside the glyph table, its point data fits the glyph's
// bytes, and its components (for composites) are safe glyphs at most a few levels deep.
bool TrueTypeFont::glyphIsSafe(int glyph, int depth) const {
    if (glyph < 0 || glyph >= glyphs_ || depth > 4) return false;
    auto at = [&](int g) -> size_t {
        return longLoca_ ? u32(data_, locaOffset_ + size_t(g) * 4)
                         : size_t(u16(data_, locaOffset_ + size_t(g) * 2)) * 2;
    };
    const size_t start = at(glyph), end = at(glyph + 1);
    if (start == end) return true;  // empty (a space)
    if (start > end || end > glyfLength_ || end - start < 10) return false;
    const size_t g = glyfOffset_ + start, limit = glyfOffset_ + end;
    const std::int16_t contours = std::int16_t(u16(data_, g));
    if (contours >= 0) {
        size_t p = g + 10 + size_t(contours) * 2;
        if (p + 2 > limit) return false;
        const size_t points = contours ? size_t(u16(data_, p - 2)) + 1 : 0;
        p += 2 + u16(data_, p);  // instructions
        // Flags, then x and y deltas; every point must lie inside the glyph's own box, which
        // is the box the rasteriser is given.
        std::vector<std::uint8_t> flags;
        flags.reserve(points);
        while (flags.size() < points) {
            if (p >= limit) return false;
            const std::uint8_t f = data_[p++];
            size_t repeat = 1;
            if (f & 8) {
                if (p >= limit) return false;
                repeat += data_[p++];
            }
            for (size_t r = 0; r < repeat && flags.size() < points; ++r) flags.push_back(f);
        }
        const int box[4] = {std::int16_t(u16(data_, g + 2)), std::int16_t(u16(data_, g + 4)),
                            std::int16_t(u16(data_, g + 6)), std::int16_t(u16(data_, g + 8))};
        for (int axis = 0; axis < 2; ++axis) {
            const std::uint8_t shortBit = axis ? 4 : 2, sameBit = axis ? 32 : 16;
            int value = 0;
            for (std::uint8_t f : flags) {
                if (f & shortBit) {
                    if (p >= limit) return false;
                    value += (f & sameBit) ? data_[p] : -int(data_[p]);
                    p += 1;
                } else if (!(f & sameBit)) {
                    if (p + 2 > limit) return false;
                    value += std::int16_t(u16(data_, p));
                    p += 2;
                }
                if (value < box[axis] || value > box[axis + 2]) return false;
            }
        }
        return true;
    }
    // Composites are drawn only from fonts of the system (they place their parts by
    // transforms the checks above cannot bound).
    if (!trusted_) return false;
    // Composite: each component names a glyph, with 16- or 8-bit arguments and a transform.
    size_t p = g + 10;
    for (int k = 0; k < 64; ++k) {
        if (p + 4 > limit) return false;
        const std::uint16_t flags = u16(data_, p);
        const int component = u16(data_, p + 2);
        if (component == glyph || !glyphIsSafe(component, depth + 1)) return false;
        p += 4 + ((flags & 1) ? 4 : 2);
        if (flags & 8)
            p += 2;
        else if (flags & 64)
            p += 4;
        else if (flags & 128)
            p += 8;
        if (!(flags & 32)) return p <= limit;  // no more components
    }
    return false;
}

namespace {
constexpr int kMaxAtlasHeight = 8192;
}

const TrueTypeFont::BakedGlyph* TrueTypeFont::Atlas::find(std::uint32_t codePoint) const {
    const auto it = std::lower_bound(codePoints.begin(), codePoints.end(), codePoint);
    if (it == codePoints.end() || *it != codePoint) return nullptr;
    return &glyphs[size_t(it - codePoints.begin())];
}

bool TrueTypeFont::hasGlyph(std::uint32_t codePoint) const {
    if (!info_ || codePoint > 0x10FFFF) return false;
    const int glyph = stbtt_FindGlyphIndex(&info_->info, int(codePoint));
    return glyph > 0 && glyph < glyphs_;
}

bool TrueTypeFont::bakeAscii(float pixelHeight, Atlas& out) const {
    std::uint32_t ascii[127 - 32];
    for (std::uint32_t cp = 32; cp < 127; ++cp) ascii[cp - 32] = cp;
    return bakeGlyphs(pixelHeight, ascii, out);
}

bool TrueTypeFont::bakeGlyphs(float pixelHeight, std::span<const std::uint32_t> codePoints,
                              Atlas& out) const {
    out = Atlas{};
    if (!info_ || pixelHeight <= 0 || pixelHeight > 256 || codePoints.empty()) return false;
    out.codePoints.assign(codePoints.begin(), codePoints.end());
    std::sort(out.codePoints.begin(), out.codePoints.end());
    out.codePoints.erase(std::unique(out.codePoints.begin(), out.codePoints.end()),
                         out.codePoints.end());
    // Sizes are em sizes, as the measuring calls use.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info_->info, pixelHeight);
    out.pixelHeight = pixelHeight;
    // Measure every glyph's box first, then pack them in rows into an atlas just tall enough.
    struct Box {
        int glyph = 0, x0 = 0, y0 = 0, w = 0, h = 0, atX = 0, atY = 0;
        float advance = 0;
    };
    std::vector<Box> boxes(out.codePoints.size());
    for (size_t k = 0; k < boxes.size(); ++k) {
        Box& b = boxes[k];
        const std::uint32_t cp = out.codePoints[k];
        b.glyph = cp <= 0x10FFFF ? stbtt_FindGlyphIndex(&info_->info, int(cp)) : 0;
        if (b.glyph < 0 || b.glyph >= glyphs_) b.glyph = 0;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info_->info, b.glyph, &advance, &bearing);
        b.advance = float(advance) * scale;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (glyphIsSafe(b.glyph, 0))
            stbtt_GetGlyphBitmapBox(&info_->info, b.glyph, scale, scale, &x0, &y0, &x1, &y1);
        b.x0 = x0, b.y0 = y0, b.w = x1 - x0, b.h = y1 - y0;
        if (b.w <= 0 || b.h <= 0 || b.w > 255 || b.h > 255) b.w = b.h = 0;  // damaged: blank
    }
    out.width = pixelHeight > 64 ? 2048 : 512;
    int x = 1, y = 1, rowHeight = 0;
    for (Box& b : boxes) {
        if (b.w == 0) continue;
        if (x + b.w + 1 >= out.width) x = 1, y += rowHeight + 1, rowHeight = 0;
        if (y + b.h + 2 > kMaxAtlasHeight) {  // past the tallest atlas: left blank
            b.w = b.h = 0;
            continue;
        }
        b.atX = x, b.atY = y;
        x += b.w + 1;
        rowHeight = std::max(rowHeight, b.h);
    }
    out.height = y + rowHeight + 2;
    out.coverage.assign(size_t(out.width) * size_t(out.height), 0);
    for (const Box& b : boxes) {
        BakedGlyph g{};
        g.advance = b.advance;
        if (b.w > 0) {
            stbtt_MakeGlyphBitmap(&info_->info,
                                  &out.coverage[size_t(b.atY) * out.width + size_t(b.atX)], b.w,
                                  b.h, out.width, scale, scale, b.glyph);
            g = BakedGlyph{float(b.atX) / out.width,
                           float(b.atY) / out.height,
                           float(b.atX + b.w) / out.width,
                           float(b.atY + b.h) / out.height,
                           float(b.x0),
                           float(b.y0),
                           float(b.x0 + b.w),
                           float(b.y0 + b.h),
                           b.advance};
        }
        out.glyphs.push_back(g);
    }
    return true;
}

}  // namespace engine
