/*
 * Loads a font through FreeType and answers measuring, glyph lookup and atlas baking from it.
 * load() checks the bytes, opens a face on the font's own copy of them and sets `info_` only once
 * everything has succeeded; the other calls take a null `info_` as not loaded and return a
 * fallback. Measuring scales font units by pixelSize / unitsPerEm_, whereas baking sets a size on
 * the face and renders through its one glyph slot, so it changes the face although it is const.
 * systemDefault() searches once and keeps the outcome in an engine system.
 */
#include "engine/ui/trueTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/ref.h"

namespace engine {

// One FreeType library and face per font: a face is not shared between fonts, so fonts need no
// locking between them.
struct TrueTypeFontInfo {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float ascent = 0, descent = 0, lineGap = 0;  // font units
    // The face goes first: FT_Done_FreeType also destroys the faces of its library, so the other
    // order would release the face twice. The null tests let a load that stopped halfway be
    // dropped.
    ~TrueTypeFontInfo() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    // The glyph of `codePoint`; 0 (the missing-glyph box) when the font has none.
    unsigned glyphOf(std::uint32_t codePoint) const {
        return codePoint <= 0x10FFFF ? FT_Get_Char_Index(face, codePoint) : 0;
    }
    // Advance of a glyph in font units.
    float advanceOf(unsigned glyph) const {
        FT_Fixed advance = 0;
        // With FT_LOAD_NO_SCALE the advance comes back in plain font units, not 16.16 fixed point,
        // so it needs no shift. A failure measures as 0.
        if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
        return float(advance);
    }
};

namespace {

// Font files store numbers high byte first: 00 01 00 00 reads as 0x00010000. There is no range
// check here, so the caller must know that `at + 3` lies inside the bytes.
std::uint32_t u32(std::span<const std::uint8_t> d, size_t at) {
    return (std::uint32_t(d[at]) << 24) | (std::uint32_t(d[at + 1]) << 16) |
           (std::uint32_t(d[at + 2]) << 8) | d[at + 3];
}
std::uint16_t u16(std::span<const std::uint8_t> d, size_t at) {
    return std::uint16_t((d[at] << 8) | d[at + 1]);
}

// Checks what stb_truetype reads for metrics and glyph lookup lies inside the bytes.
// The table directory must lie inside the file, and so must every table it names: a file cut
// short or claiming more than it holds is refused with a reason before FreeType sees it.
bool validate(std::span<const std::uint8_t> d, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "not a usable TrueType font: " + why;
        return false;
    };
    if (d.size() < 12) return fail("too short for a table directory");
    const std::uint32_t tag = u32(d, 0);
    if (tag != 0x00010000 && tag != 0x74727565 /* true */) return fail("unknown file signature");
    const size_t tables = u16(d, 4);
    // A 12-byte header and 16 bytes per table: 10 tables need 172 bytes. This has to pass before
    // the loop reads the records.
    if (12 + tables * 16 > d.size()) return fail("the table directory runs past the end");
    for (size_t i = 0; i < tables; ++i) {
        const size_t at = 12 + i * 16;
        const size_t offset = u32(d, at + 8), length = u32(d, at + 12);
        // Compares by subtraction so that offset + length cannot wrap; the first test keeps the
        // subtraction from going below zero. In a file of 100 bytes, offset 90 with length 20 is
        // refused, as 20 > 10.
        if (offset > d.size() || length > d.size() - offset)
            return fail("a table lies outside the file");
    }
    return true;
}

// FreeType's own words for its error codes.
std::string freeTypeError(FT_Error code) {
#undef FTERRORS_H_
// With these macros set, the error header expands into a switch over `code` with one case per
// error, each returning its text. The include guard is undefined first so that a repeated
// inclusion still expands. Codes not in the list reach the return below.
#define FT_ERRORDEF(e, v, s) \
    case v:                  \
        return s;
#define FT_ERROR_START_LIST switch (code) {
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
    return "error " + std::to_string(code);
}

class FontStore : public EngineSystem {
  public:
    bool tried = false;
    Ref<TrueTypeFont> font;
};

}  // namespace

TrueTypeFont::TrueTypeFont() : Object("Font") {}
TrueTypeFont::~TrueTypeFont() = default;
// A copy opens its own face on its own bytes, because a face reads from the data_ it was opened
// on. If that load fails, the copy is simply not loaded and the reason is dropped.
TrueTypeFont::TrueTypeFont(const TrueTypeFont& other) : Object(other) {
    std::string ignored;
    if (other.isLoaded()) load(other.data_, ignored);
}

bool TrueTypeFont::load(std::span<const std::uint8_t> bytes, std::string& error) {
    // The old face goes before data_ is replaced, since it still points into those bytes. A failed
    // load therefore leaves the font unloaded rather than with its earlier contents.
    info_.reset();
    if (!validate(bytes, error)) return false;
    data_.assign(bytes.begin(), bytes.end());
    auto info = std::make_unique<TrueTypeFontInfo>();
    FT_Error code = FT_Init_FreeType(&info->library);
    // FreeType does not copy the memory it is given, so data_ must stay unchanged for as long as
    // this face lives.
    if (code == 0)
        code =
            FT_New_Memory_Face(info->library, data_.data(), FT_Long(data_.size()), 0, &info->face);
    if (code != 0) {
        error = "not a usable TrueType font: " + freeTypeError(code);
        return false;
    }
    FT_Face face = info->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        error = "not a usable TrueType font: it has no scalable outlines";
        return false;
    }
    info->ascent = float(face->ascender);
    info->descent = float(face->descender);
    // `height` is the distance between baselines and `descender` is normally negative. With 1900,
    // -500 and a height of 2500, the gap is 2500 - 2400 = 100, and lineHeight() adds the three
    // back to 2500: 20 pixels at size 16 with 2000 units per em.
    info->lineGap = float(face->height - (face->ascender - face->descender));
    unitsPerEm_ = float(face->units_per_EM);
    glyphs_ = int(face->num_glyphs);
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
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
    setName(path.substr(path.find_last_of('/') + 1));
    return true;
}

TrueTypeFont* TrueTypeFont::systemDefault() {
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    FontStore& store = engine->system<FontStore>();
    if (store.tried) return store.font.get();
    // Set before the search, so a failure is remembered too: later calls return null without
    // reading files or warning again.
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
    // A code point without a glyph measures as the missing-glyph box (glyph 0).
    return info_->advanceOf(info_->glyphOf(codePoint)) * pixelSize / unitsPerEm_;
}

float TrueTypeFont::lineHeight(float pixelSize) const {
    if (!info_) return pixelSize;
    return (info_->ascent - info_->descent + info_->lineGap) * pixelSize / unitsPerEm_;
}

// Decodes UTF-8 as it goes and returns the widest line, summing plain advances without kerning as
// TextLayout does. The lead byte gives the length and the top bits, and each following byte adds
// six: C3 A9 becomes (3 << 6) | 0x29 = 0xE9. Malformed input is measured as U+FFFD.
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
        // A sequence cut off by the end of the text takes all remaining bytes as one replacement,
        // which keeps the reads below inside the text.
        if (i + length > utf8.size()) cp = 0xFFFD, length = utf8.size() - i;
        for (size_t k = 1; k < length && cp != 0xFFFD; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                // Only the bytes before the wrong one are consumed, so C3 41 measures as a
                // replacement followed by "A", and a newline there still ends the line.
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

namespace {
constexpr int kMaxAtlasHeight = 8192;
}

const TrueTypeFont::BakedGlyph* TrueTypeFont::Atlas::find(std::uint32_t codePoint) const {
    // Binary search, so codePoints must be sorted, and the index found is used in glyphs, which
    // must run parallel to it. bakeGlyphs() sets up both.
    const auto it = std::lower_bound(codePoints.begin(), codePoints.end(), codePoint);
    if (it == codePoints.end() || *it != codePoint) return nullptr;
    return &glyphs[size_t(it - codePoints.begin())];
}

bool TrueTypeFont::hasGlyph(std::uint32_t codePoint) const {
    return info_ && info_->glyphOf(codePoint) > 0;
}

bool TrueTypeFont::bakeAscii(float pixelHeight, Atlas& out) const {
    std::uint32_t ascii[127 - 32];
    for (std::uint32_t cp = 32; cp < 127; ++cp) ascii[cp - 32] = cp;
    return bakeGlyphs(pixelHeight, ascii, out);
}

bool TrueTypeFont::bakeGlyphs(float pixelHeight, std::span<const std::uint32_t> codePoints,
                              Atlas& out) const {
    // Cleared first, so arguments refused on the next line leave an empty atlas and not the
    // previous one.
    out = Atlas{};
    if (!info_ || pixelHeight <= 0 || pixelHeight > 256 || codePoints.empty()) return false;
    out.codePoints.assign(codePoints.begin(), codePoints.end());
    std::sort(out.codePoints.begin(), out.codePoints.end());
    // Sorted without duplicates, as find() needs: 66, 65, 66 becomes 65, 66.
    out.codePoints.erase(std::unique(out.codePoints.begin(), out.codePoints.end()),
                         out.codePoints.end());
    // Sizes are em sizes, as the measuring calls use.
    FT_Face face = info_->face;
    // FreeType takes the size in 1/64 point, and at 72 dpi a point is a pixel: 14.5 becomes 928.
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(pixelHeight * 64)), 72, 72) != 0)
        return false;
    const float scale = pixelHeight / unitsPerEm_;
    out.pixelHeight = pixelHeight;
    // Render every glyph first (FreeType keeps one glyph at a time, so each coverage image is
    // copied out), then pack them in rows into an atlas just tall enough.
    struct Box {
        int x0 = 0, y0 = 0, w = 0, h = 0, atX = 0, atY = 0;
        float advance = 0;
        std::vector<std::uint8_t> coverage;
    };
    std::vector<Box> boxes(out.codePoints.size());
    for (size_t k = 0; k < boxes.size(); ++k) {
        Box& b = boxes[k];
        const unsigned glyph = info_->glyphOf(out.codePoints[k]);
        // Taken from the same unscaled advance that advance() uses, so drawn text keeps to the
        // measured widths. It is set before anything can fail, so a blank glyph still moves the
        // pen.
        b.advance = info_->advanceOf(glyph) * scale;
        // A glyph FreeType cannot load or render (a damaged outline) is left blank.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int w = int(bitmap.width), h = int(bitmap.rows);
        // A space ends here with its empty bitmap and keeps only its advance.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || w <= 0 || h <= 0 || w > 255 || h > 255)
            continue;
        // bitmap_top counts up from the baseline, while these boxes count down: a top of 10 with
        // 12 rows gives y from -10 to 2, two rows below the baseline.
        b.x0 = face->glyph->bitmap_left, b.y0 = -face->glyph->bitmap_top, b.w = w, b.h = h;
        b.coverage.resize(size_t(w) * size_t(h));
        for (int row = 0; row < h; ++row) {
            // A negative pitch means the bottom row is stored first, so rows are read from the far
            // end to come out top first. Copying row by row also leaves out any padding beyond
            // `w`.
            const unsigned char* src =
                bitmap.pitch >= 0 ? bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch
                                  : bitmap.buffer + std::ptrdiff_t(h - 1 - row) * -bitmap.pitch;
            std::copy(src, src + w, b.coverage.begin() + std::ptrdiff_t(row) * w);
        }
    }
    out.width = pixelHeight > 64 ? 2048 : 512;
    // Starts at 1 and leaves a pixel between glyphs, so filtered sampling at a glyph's edge meets
    // empty coverage and not its neighbour.
    int x = 1, y = 1, rowHeight = 0;
    for (Box& b : boxes) {
        if (b.w == 0) continue;
        // In a width of 512, a glyph of 31 at x = 480 reaches 512 and moves to a new row. Boxes
        // are at most 255 wide, so a fresh row has room for any of them.
        if (x + b.w + 1 >= out.width) x = 1, y += rowHeight + 1, rowHeight = 0;
        if (y + b.h + 2 > kMaxAtlasHeight) {  // past the tallest atlas: left blank
            b.w = b.h = 0;
            continue;
        }
        b.atX = x, b.atY = y;
        x += b.w + 1;
        rowHeight = std::max(rowHeight, b.h);
    }
    // With nothing to draw this is still 3, so the divisions by the height below stay defined.
    out.height = y + rowHeight + 2;
    out.coverage.assign(size_t(out.width) * size_t(out.height), 0);
    for (const Box& b : boxes) {
        // Blank glyphs get an entry too, with a zero box and their advance; skipping them would
        // shift the indexes find() shares between codePoints and glyphs.
        BakedGlyph g{};
        g.advance = b.advance;
        if (b.w > 0) {
            for (int row = 0; row < b.h; ++row)
                std::copy(
                    b.coverage.begin() + std::ptrdiff_t(row) * b.w,
                    b.coverage.begin() + std::ptrdiff_t(row + 1) * b.w,
                    out.coverage.begin() +
                        std::ptrdiff_t(size_t(b.atY + row) * size_t(out.width) + size_t(b.atX)));
            // The first four values are fractions of the atlas, the next four pixel offsets from
            // the pen on the baseline. A glyph 8 wide at atX 1 in a width of 512 spans 1/512 to
            // 9/512.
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
