/*
 * Checks that pictures survive encoding and decoding, that unreadable or oversized ones are
 * refused with a stated reason, and that textures, render textures and sprites hold the pixels
 * they are given. The fixture tests work through an engine and its captured log, while the
 * ImageCodec tests call the codec directly and need neither. Small helpers build PNG headers and
 * JPEG streams byte by byte, or find a segment in an encoded JPEG so that a copy can be altered.
 * Refusal tests compare the exact message, and several also decode an unaltered picture, so that a
 * decoder refusing everything would fail them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/sceneManager.h"
#include "engine/render/camera.h"
#include "engine/render/imageCodec.h"
#include "engine/render/renderSystem.h"
#include "engine/render/renderTexture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2D.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// Adds nothing to the fixture; it gives these tests their own suite name along with the `engine`,
// `log`, `step` and `objectWith` they use.
class TextureTest : public testing_support::SceneFixture {};

TEST_F(TextureTest, PngEncodeThenDecodeGivesTheSamePixels) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        // The sides differ (3 x 2) so that swapping width and height would show.
        Texture2D& tex = engine.createAsset<Texture2D>(3, 2, format, false);
        std::vector<Color> pixels;
        for (int i = 0; i < 6; ++i)
            pixels.push_back(Color(i / 5.0f, 1 - i / 5.0f, (i % 2) * 0.5f, 0.2f + i * 0.1f));
        tex.setPixels(pixels);
        std::vector<std::uint8_t> png = tex.encodeToPNG();
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');

        // Starts as a 1 x 1 texture, so loading has to replace both the size and the format.
        Texture2D& back = engine.createAsset<Texture2D>(1, 1);
        ASSERT_TRUE(back.loadImage(png));
        EXPECT_EQ(back.width(), 3);
        EXPECT_EQ(back.height(), 2);
        EXPECT_EQ(back.format(), format);  // alpha only when the file has it
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                // Compared as 8-bit channels, since a PNG of this kind holds no finer value. For
                // RGB24 the alphas given to setPixels are not stored, and both sides read back as
                // opaque.
                Color32 a = Color32::fromColor(tex.getPixel(x, y));
                Color32 b = Color32::fromColor(back.getPixel(x, y));
                EXPECT_EQ(a.r, b.r);
                EXPECT_EQ(a.g, b.g);
                EXPECT_EQ(a.b, b.b);
                EXPECT_EQ(a.a, b.a);
            }
    }
}

// A texture's row 0 is its bottom one, while a PNG stores the top row first, so the rows are
// turned over on the way out and again on the way in.
TEST_F(TextureTest, PngRowsAreUprightAndRgbHasNoAlpha) {
    Texture2D& tex = engine.createAsset<Texture2D>(1, 2, TextureFormat::RGB24, false);
    tex.setPixel(0, 0, Color::red());   // bottom
    tex.setPixel(0, 1, Color::blue());  // top
    std::vector<std::uint8_t> png = tex.encodeToPNG();
    // IHDR: width, height, bit depth 8, colour type 2 (RGB).
    ASSERT_GE(png.size(), 26u);
    // The 8 signature bytes, 4 of chunk length, 4 of chunk type, 4 of width and 4 of height put
    // the bit depth at offset 24 and the colour type at 25.
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
    Texture2D& back = engine.createAsset<Texture2D>(1, 1);
    ASSERT_TRUE(back.loadImage(png));
    EXPECT_EQ(back.getPixel(0, 0), Color::red());
    EXPECT_EQ(back.getPixel(0, 1), Color::blue());
}

TEST_F(TextureTest, CorruptImageWarnsAndLeavesTheTexture) {
    Texture2D& tex = engine.createAsset<Texture2D>(2, 2);
    tex.setName("Photo");
    tex.setPixel(0, 0, Color::green());
    // Seven bytes, one short of a whole PNG signature, so nothing can be read from them.
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(tex.loadImage(bytes));
    // Empty input takes the same path as corrupt input: it returns false and logs one entry, which
    // makes the two counted below.
    EXPECT_FALSE(tex.loadImage({}));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.getPixel(0, 0), Color::green());
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].type, LogType::Warning);
    EXPECT_NE(log.entries()[0].message.find("Texture2D.loadImage: the data is not a readable"),
              std::string::npos);
}

// A PNG signature and header chunk claiming `width` x `height` RGBA pixels, with no data.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    // The signature, then a chunk length of 13, which counts the IHDR fields but not the chunk's
    // type or CRC.
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG integers are big-endian, so the highest byte goes first: 4096 becomes 00 00 10 00.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
    // Bit depth 8 and colour type 6 (RGBA), three zeros for compression, filter and interlace,
    // then four zeros filling the CRC field. The result is 33 bytes long whatever size it claims.
    for (int v : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(std::uint8_t(v));
    return b;
}

TEST(ImageCodec, RefusesWhatCannotBeDecodedSafelyWithItsReason) {
    // A Huffman table of 16 x 17 = 272 codes, more than the decoder's table holds.
    std::vector<std::uint8_t> badTable = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x33, 0x00};
    // One count for each code length from 1 to 16, followed by the 272 symbols those counts
    // announce.
    badTable.insert(badTable.end(), 16, 17);
    badTable.insert(badTable.end(), 272, 0);
    badTable.insert(badTable.end(), {0xFF, 0xD9});
    std::vector<std::uint8_t> emptyData = pngHeader(4, 3);
    // An IDAT chunk of length 0; the four bytes after its type stand where its CRC goes, so the
    // picture has a data chunk but no data.
    emptyData.insert(emptyData.end(), {0, 0, 0, 0, 'I', 'D', 'A', 'T', 1, 2, 3, 4});
    std::vector<std::uint8_t> longChunk = pngHeader(4, 3);
    // The length field claims 0x7fffffff (2147483647) bytes where four follow, so adding it to an
    // offset without care could overflow an int.
    longChunk.insert(longChunk.end(), {0x7f, 0xff, 0xff, 0xff, 'I', 'D', 'A', 'T', 1, 2, 3, 4});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    // 8193 x 1 is a small picture with one side too long, so a limit on the pixel count alone
    // would let it through. The PNM cases are well-formed headers of another format: they must be
    // turned away for their format, before their sizes matter.
    const Case cases[] = {
        {"empty image data", emptyData, "Corrupt PNG: empty image data"},
        {"chunk longer than the file", longChunk, "Corrupt PNG: a chunk is longer than the file"},
        {"huge", pngHeader(14851, 11797),
         "the image is 14851 x 11797 pixels, more than an image may have"},
        {"too wide", pngHeader(8193, 1),
         "the image is 8193 x 1 pixels, more than an image may have"},
        {"17 bytes of PNM",
         {'P', '6', ' ', '1', '4', '8', '5', '1', ' ', '1', '1', '7', '9', '7', ' ', '9', '\n'},
         "not a PNG or JPEG image"},
        {"zero-width PNM",
         {'P', '5', ' ', '0', ' ', '4', ' ', '2', '5', '5', '\n'},
         "not a PNG or JPEG image"},
        {"bad Huffman table", badTable, "Corrupt JPEG: bad DHT header"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so neither a message nor pixels left by an earlier case can satisfy
        // the checks.
        image_codec::Image image;
        std::string error;
        EXPECT_FALSE(image_codec::decode(c.bytes, image, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        // A refused picture must leave no pixels behind for a caller to use by mistake.
        EXPECT_TRUE(image.rgba.empty()) << c.name;
    }
}

// The counterpart of the refusals above: a side of 8192 is accepted where 8193 is not.
TEST(ImageCodec, JpegAndTheLargestAllowedSidesStillDecode) {
    std::vector<std::uint8_t> pixels(16 * 8 * 3, 200);
    const std::vector<std::uint8_t> jpg = image_codec::encodeJPG(16, 8, 3, pixels, 90);
    image_codec::Image image;
    std::string error;
    ASSERT_TRUE(image_codec::decode(jpg, image, error)) << error;
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.height, 8);
    // JPEG is lossy, so even a flat colour may come back a few levels off.
    EXPECT_NEAR(image.rgba[0], 200, 3);

    const std::vector<std::uint8_t> line(8192 * 4, 255);
    const std::vector<std::uint8_t> png = image_codec::encodePNG(8192, 1, 4, line);
    // Decodes into the image that already holds the JPEG, so the earlier result has to be
    // replaced.
    ASSERT_TRUE(image_codec::decode(png, image, error)) << error;
    EXPECT_EQ(image.width, 8192);
}

// The offset of the first segment with `marker` in a JPEG the encoder wrote (its segments, up
// to the scan, are back to back).
std::size_t segment(const std::vector<std::uint8_t>& jpg, std::uint8_t marker) {
    // Skips the two-byte start marker. A segment's length counts its own two bytes but not the
    // marker before it, so the next segment lies 2 + length further on: a length of 67 moves the
    // offset by 69.
    std::size_t i = 2;
    while (i + 4 <= jpg.size() && jpg[i + 1] != marker) i += 2 + (jpg[i + 2] << 8 | jpg[i + 3]);
    // Without a match this is an offset with fewer than four bytes left from it to the end, not a
    // special value, so callers check it where they depend on it.
    return i;
}

TEST(ImageCodec, AJpegThatUsesATableItNeverDefinedIsRefusedBeforeDecoding) {
    std::vector<std::uint8_t> pixels(16 * 16 * 3);
    // A changing pattern rather than a flat colour, so that the blocks carry real coefficients.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 7);
    const std::vector<std::uint8_t> jpg = image_codec::encodeJPG(16, 16, 3, pixels, 90);
    // Offsets are taken from the untouched `jpg`. They hold for its copies as long as nothing
    // before them is inserted or erased, which is why each case starts from a new copy.
    const std::size_t sos = segment(jpg, 0xDA);
    ASSERT_LT(sos, jpg.size());

    std::vector<std::uint8_t> noQuantization = jpg;
    const std::size_t dqt = segment(jpg, 0xDB);
    // Cuts out the whole segment, 2 marker bytes plus its length, so the segments around it still
    // join up and the missing table is the one thing wrong.
    noQuantization.erase(
        noQuantization.begin() + std::ptrdiff_t(dqt),
        noQuantization.begin() + std::ptrdiff_t(dqt + 2 + (jpg[dqt + 2] << 8 | jpg[dqt + 3])));
    // The scan's first component takes DC table 2, then AC table 3: neither is defined.
    std::vector<std::uint8_t> undefinedDc = jpg;
    // From the marker on: 2 bytes of marker, 2 of length, 1 for the component count and 1 for the
    // first component's id, so its table byte is at offset 6. The high four bits choose the DC
    // table and the low four the AC table: 0x20 is DC 2 with AC 0.
    undefinedDc[sos + 6] = 0x20;
    std::vector<std::uint8_t> undefinedAc = jpg;
    undefinedAc[sos + 6] = 0x03;
    // A scan of the first component alone, then the end: the others are never decoded.
    std::vector<std::uint8_t> oneComponent(jpg.begin(), jpg.begin() + std::ptrdiff_t(sos));
    // Length 8 covers itself (2), the count (1), one component's id and tables (2) and the three
    // bytes 0, 63, 0 that end a baseline scan header. The id is copied from the original scan so
    // that it matches the frame header.
    oneComponent.insert(oneComponent.end(), {0xFF, 0xDA, 0, 8, 1, jpg[sos + 5], 0x00, 0, 63, 0,
                                             0x12, 0x34, 0xFF, 0xD9});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    const Case cases[] = {
        {"no quantization table", noQuantization,
         "Corrupt JPEG: a component's quantization table is not defined"},
        {"undefined DC table", undefinedDc,
         "Corrupt JPEG: a scan uses a DC Huffman table not defined"},
        {"undefined AC table", undefinedAc,
         "Corrupt JPEG: a scan uses an AC Huffman table not defined"},
        {"a component in no scan", oneComponent, "Corrupt JPEG: a component is in no scan"},
    };
    for (const Case& c : cases) {
        image_codec::Image image;
        std::string error;
        EXPECT_FALSE(image_codec::decode(c.bytes, image, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    image_codec::Image image;
    std::string error;
    // The same bytes without the changes decode, so the refusals above come from the edits and not
    // from the encoder's output.
    EXPECT_TRUE(image_codec::decode(jpg, image, error)) << error;
}

// Quantization steps of 16 bits belong to pictures of 12-bit samples; in one of 8-bit samples
// the decoder's product of a DC value and such a step overflows within two blocks.
TEST(ImageCodec, AJpegOfSixteenBitQuantizationStepsIsRefused) {
    std::vector<std::uint8_t> pixels(16 * 16 * 3, 90);
    const std::vector<std::uint8_t> jpg = image_codec::encodeJPG(16, 16, 3, pixels, 90);
    const std::size_t dqt = segment(jpg, 0xDB);
    ASSERT_LT(dqt, jpg.size());
    // The same tables, each step written in 16 bits.
    const std::size_t length = jpg[dqt + 2] << 8 | jpg[dqt + 3];
    // Holds the rewritten segment's body, without its marker and length, which can be written once
    // the size is known.
    std::vector<std::uint8_t> tables;
    // An 8-bit table takes 65 bytes, one for precision and id and 64 steps, and the segment may
    // hold several: a length of 132 is 2 + 2 x 65, so two tables. The bound stops before a partial
    // table.
    for (std::size_t t = dqt + 4; t + 65 <= dqt + 2 + length; t += 65) {
        // The high four bits give the precision, where 1 means 16-bit steps; the low four keep the
        // table's id, so the components still find it.
        tables.push_back(std::uint8_t(0x10 | jpg[t]));
        // A zero high byte before each step leaves its value as it was, so the picture is refused
        // for the precision alone and not for large steps.
        for (std::size_t k = 1; k <= 64; ++k) tables.insert(tables.end(), {0, jpg[t + k]});
    }
    std::vector<std::uint8_t> wide(jpg.begin(), jpg.begin() + std::ptrdiff_t(dqt));
    // The length includes its own two bytes. Two tables of 129 bytes give 258 + 2 = 260, written
    // as 1 and 4.
    wide.insert(wide.end(), {0xFF, 0xDB, std::uint8_t((tables.size() + 2) >> 8),
                             std::uint8_t(tables.size() + 2)});
    wide.insert(wide.end(), tables.begin(), tables.end());
    wide.insert(wide.end(), jpg.begin() + std::ptrdiff_t(dqt + 2 + length), jpg.end());
    image_codec::Image image;
    std::string error;
    EXPECT_FALSE(image_codec::decode(wide, image, error));
    EXPECT_EQ(error, "Corrupt JPEG: a 16-bit quantization table in a picture of 8-bit samples");
    EXPECT_TRUE(image_codec::decode(jpg, image, error)) << error;
}

// A grey baseline JPEG of `blocks` blocks in a row whose DC steps are 255, with one DC code
// ("0": a difference of 15 bits) and one AC code ("0": the block's end); `data` is the scan's
// entropy-coded bytes.
std::vector<std::uint8_t> dcRun(int blocks, const std::vector<std::uint8_t>& data) {
    const int width = blocks * 8;
    // Start marker, then one quantization table with id 0: length 67 is 2 for itself, 1 for the id
    // and 64 steps.
    std::vector<std::uint8_t> b = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
    b.insert(b.end(), 64, 255);
    // A frame header 8 pixels high, so the blocks lie in a single row. The width takes two bytes:
    // 300 blocks are 2400 pixels, written as 0x09 and 0x60.
    b.insert(b.end(), {0xFF, 0xC0, 0, 11, 8, 0, 8, std::uint8_t(width >> 8), std::uint8_t(width), 1,
                       1, 0x11, 0});
    for (std::uint8_t table : {0x00, 0x10}) {
        // The DC table (0x00) and then the AC table (0x10). Length 20 is 2 + 1 + 16 counts + 1
        // symbol, and the first count, 1, declares a single code of one bit.
        b.insert(b.end(), {0xFF, 0xC4, 0, 20, table, 1});
        b.insert(b.end(), 15, 0);
        // The symbol behind that code: for DC, 15 says that a difference of 15 bits follows; for
        // AC, 0 ends the block at once.
        b.push_back(table == 0x00 ? 15 : 0x00);
    }
    // The scan names component 1 and table 0 for both classes, matching the ids defined above.
    b.insert(b.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0x00, 0, 63, 0});
    b.insert(b.end(), data.begin(), data.end());
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

// Each block's DC difference the largest the format codes (+32767), packed with the stuffed
// zero after each 0xFF.
std::vector<std::uint8_t> largestDifferences(int blocks) {
    std::vector<bool> bits;
    for (int i = 0; i < blocks; ++i) {
        // Each block takes 17 bits: the DC code, fifteen ones for 32767, then the AC code that
        // ends the block. 300 blocks make 5100 bits, padded to 5104, or 638 bytes before stuffing.
        bits.push_back(false);
        bits.insert(bits.end(), 15, true);
        bits.push_back(false);
    }
    while (bits.size() % 8) bits.push_back(true);
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < bits.size(); i += 8) {
        std::uint8_t byte = 0;
        // Bits go in from the top, so the first bit of a group of eight ends up as the highest of
        // its byte.
        for (std::size_t k = 0; k < 8; ++k) byte = std::uint8_t(byte << 1 | bits[i + k]);
        bytes.push_back(byte);
        // In a JPEG scan 0xFF starts a marker; the zero after it tells the decoder that it is
        // data.
        if (byte == 0xFF) bytes.push_back(0);
    }
    return bytes;
}

// The decoder sums a component's DC differences and multiplies the sum by its step in an int:
// a run of blocks pushing it one way, or the zeros it reads past the data's end, overflow it.
// Pictures an encoder wrote still decode, whatever their size and subsampling.
TEST(ImageCodec, AJpegWhoseDcValuesPileUpPastAnIntIsRefused) {
    const std::string reason = "Corrupt JPEG: a DC coefficient past what the decoder can hold";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool refused;
    };
    // One block adds 32767 x 255 = 8355585. After 200 blocks that is 1671117000, below the int
    // limit of 2147483647; the 258th block passes it, so 300 do. Fifteen zero bits code -32767, so
    // the run without data goes just as far the other way.
    const Case cases[] = {
        {"300 blocks of +32767", dcRun(300, largestDifferences(300)), true},
        {"no data: 300 blocks of the zeros past its end", dcRun(300, {}), true},
        {"200 blocks of +32767, within an int", dcRun(200, largestDifferences(200)), false},
    };
    for (const Case& c : cases) {
        image_codec::Image image;
        std::string error;
        // Kept so that the text the decoder gave can be shown when an expected success fails.
        const bool decoded = image_codec::decode(c.bytes, image, error);
        EXPECT_EQ(decoded, !c.refused) << c.name << ": " << error;
        if (c.refused) {
            EXPECT_EQ(error, reason) << c.name;
        }
    }
    // Guards against refusing too much: the sizes include sides that are not multiples of 8 and
    // one narrower than a block.
    for (const auto& [width, height, quality] :
         {std::tuple{16, 16, 95}, std::tuple{37, 21, 90}, std::tuple{640, 360, 40},
          std::tuple{3, 250, 10}}) {
        std::vector<std::uint8_t> pixels(std::size_t(width) * height * 3);
        // 251 is prime and larger than the multiplier, so neighbouring samples differ widely and
        // the DC values keep changing.
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 31 % 251);
        const auto jpg = image_codec::encodeJPG(width, height, 3, pixels, quality);
        image_codec::Image image;
        std::string error;
        EXPECT_TRUE(image_codec::decode(jpg, image, error))
            << width << "x" << height << ": " << error;
    }
}

// A texture keeps 16 bytes a pixel: the general path refuses a picture that the player's
// pictures may not have either, and a picture file is refused from its header or its size
// before it is read whole.
TEST_F(TextureTest, APictureOfTooManyPixelsOrBytesIsRefusedBeforeItIsDecodedOrRead) {
    Texture2D& tex = engine.createAsset<Texture2D>(2, 2);
    // At 16 bytes a pixel, 4096 x 4096 would take 268435456 bytes. Both sides are below the 8192
    // accepted above, so it is the pixel count that is too large.
    EXPECT_FALSE(tex.loadImage(pngHeader(4096, 4096)));
    EXPECT_TRUE(
        log.contains("Texture2D.loadImage: the data is not a readable PNG or JPEG image "
                     "(the image is 4096 x 4096 pixels, more than an image may have); "
                     "the texture is unchanged"))
        << testing::PrintToString(log.messages());
    EXPECT_EQ(tex.width(), 2);

    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string folder = std::filesystem::temp_directory_path().string() +
                               "/texture_picture_file_" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(folder + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return folder + "/" + name;
    };
    std::vector<std::uint8_t> pixels(8 * 4 * 3, 255);
    const std::string small = write("small.png", image_codec::encodePNG(8, 4, 3, pixels));
    const std::string huge = write("huge.png", pngHeader(4096, 4096));
    // A real picture's bytes at the front of a file past the size bound (a sparse file).
    const std::string large = write("large.png", image_codec::encodePNG(8, 4, 3, pixels));
    // One byte past the bound. The front of the file is still a picture that decodes, so the
    // file's size is the one reason left to refuse it.
    std::filesystem::resize_file(large, Texture2D::maxPictureFileBytes + 1);
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case refused[] = {
        {huge, "the image is 4096 x 4096 pixels, more than an image may have"},
        {large, "the file is " + std::to_string(Texture2D::maxPictureFileBytes + 1) +
                    " bytes, more than a picture the game shows"},
        {folder + "/missing.png", "the file cannot be read: No such file or directory"},
    };
    for (const Case& c : refused) {
        // Cleared for each case, so a message from an earlier one cannot be found in its place.
        log.clear();
        EXPECT_FALSE(tex.loadPictureFile(c.path, 64, 64)) << c.path;
        EXPECT_TRUE(log.contains("Texture2D.loadPicture: '" + c.path +
                                 "' is not a readable PNG or JPEG image (" + c.reason +
                                 "); the texture is unchanged"))
            << testing::PrintToString(log.messages());
        EXPECT_EQ(tex.width(), 2);
    }
    // The same texture still loads after three refusals, and an 8 x 4 picture keeps its own width
    // although 64 and 64 are passed.
    EXPECT_TRUE(tex.loadPictureFile(small, 64, 64));
    EXPECT_EQ(tex.width(), 8);
    EXPECT_EQ(tex.getPixel(0, 0), Color::white());
    // The checks above are EXPECTs, which do not leave the test when they fail, so the folder is
    // still removed.
    std::filesystem::remove_all(folder);
}

TEST_F(TextureTest, PixelsAreStoredAsTheFormatHoldsThem) {
    Texture2D& tex = engine.createAsset<Texture2D>(2, 2, TextureFormat::RGB24);
    // 0.3 x 255 = 76.5 is stored as 77, 2.0 and -1.0 are held to 1 and 0, and RGB24 has no alpha,
    // so it reads as 1.
    tex.setPixel(1, 1, Color(0.3f, 2.0f, -1.0f, 0.1f));
    EXPECT_EQ(tex.getPixel(1, 1), Color(77 / 255.0f, 1, 0, 1));
    tex.wrapMode = TextureWrapMode::Repeat;
    // With two pixels a side, x = 3 wraps to 1 and y = -1 wraps to 1 as well, so negative
    // coordinates must wrap upwards.
    EXPECT_EQ(tex.getPixel(3, -1), tex.getPixel(1, 1));
    log.clear();
    // Three colours for four pixels: the mismatch is logged rather than thrown.
    tex.setPixels(std::vector<Color>(3));
    EXPECT_EQ(log.entries().size(), 1u);
    // The second argument gives up the readable pixels. Reading afterwards returns clear black and
    // adds the second log entry.
    tex.apply(false, true);
    EXPECT_FALSE(tex.isReadable());
    EXPECT_EQ(tex.getPixel(0, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(log.entries().size(), 2u);
}

TEST_F(TextureTest, ReadPixelsCopiesTheActiveRenderTexture) {
    RenderTexture& rt = engine.createAsset<RenderTexture>(4, 3, 24);
    Camera& cam = objectWith<Camera>("Photo Camera");
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color(0, 0.5f, 1, 1);
    cam.targetTexture = &rt;
    cam.render();
    // The active target is shared state, so it is saved here and put back once the pixels are
    // read; left set, it would reach code that expects none.
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::setActive(&rt);
    Texture2D& shot = engine.createAsset<Texture2D>(4, 3, TextureFormat::RGB24, false);
    shot.readPixels(Rect(0, 0, 4, 3), 0, 0, false);
    shot.apply();
    RenderTexture::setActive(previous);
    EXPECT_EQ(RenderTexture::active(), nullptr);
    // 0.5 x 255 = 127.5 is stored as 128. The pixel is the corner furthest from the origin, so a
    // copy that stopped short would show.
    EXPECT_EQ(shot.getPixel(3, 2), Color(0, 128 / 255.0f, 1, 1));
    // One, from apply(): readPixels by itself does not count as an application.
    EXPECT_EQ(shot.applyCount(), 1);

    // Clearing the active target directly.
    RenderTexture::setActive(&rt);
    RenderTexture::active()->clear(true, true, Color::black());
    EXPECT_EQ(rt.pixel(0, 0), Color::black());
    EXPECT_FLOAT_EQ(rt.depthAt(0, 0), 1.0f);
    RenderTexture::setActive(nullptr);

    RenderTexture* temp = RenderTexture::getTemporary(8, 8);
    RenderTexture::releaseTemporary(temp);
    // The same size is asked for again after the release, so the pool hands back the same object
    // and not a new one.
    EXPECT_EQ(RenderTexture::getTemporary(8, 8), temp);  // reused from the pool
}

// The pool of temporaries lets go of those given back when a level is replaced, so the ones the
// level made are freed with it; one still in use stays pooled.
TEST_F(TextureTest, ALevelsGivenBackTemporariesLeaveThePoolWithIt) {
    RenderTexture* kept = nullptr;
    // The scene's builder makes both temporaries, so they belong to the level. The 8 x 8 one is
    // given back at once and the 4 x 4 one stays in use.
    engine::SceneManager::registerScene("Level", [&] {
        RenderTexture::releaseTemporary(RenderTexture::getTemporary(8, 8));
        kept = RenderTexture::getTemporary(4, 4);
    });
    engine::SceneManager::registerScene("Next", [] {});
    engine::SceneManager::loadScene("Level");
    step();
    // A reference, so it shows the pool as it is after each later step.
    const auto& pool = engine::RenderSystem::instance().temporaryTextures;
    // Two, because a texture given back stays in the pool for reuse until the level is replaced.
    ASSERT_EQ(pool.size(), 2u);
    engine::SceneManager::loadScene("Next");
    step();
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].get(), kept);
    // The 4 x 4 texture is still out, so a new request must not be answered with it.
    EXPECT_NE(RenderTexture::getTemporary(8, 8), kept);
}

TEST_F(TextureTest, SpriteKeepsItsRegion) {
    Texture2D& tex = engine.createAsset<Texture2D>(64, 32);
    // The pivot is passed as a fraction of the region and read back in pixels: (0.5, 0) of 32 x 32
    // is (16, 0). At 16 pixels a unit the region is 2 x 2 units, and its upper corner in the 64 x
    // 32 texture is (32/64, 32/32) = (0.5, 1).
    Sprite* s = Sprite::create(&tex, Rect(0, 0, 32, 32), {0.5f, 0}, 16);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->texture(), &tex);
    EXPECT_EQ(s->pivot(), Vector2(16, 0));
    EXPECT_EQ(s->bounds().size(), Vector3(2, 2, 0));
    EXPECT_EQ(s->uvMax(), Vector2(0.5f, 1));
    // 40 + 32 = 72 is past the texture's width of 64, so no sprite is made.
    EXPECT_EQ(Sprite::create(&tex, Rect(40, 0, 32, 32)), nullptr);
}

}  // namespace
