// Photos: a capture written as a new PNG in the captures folder under a random name, and the
// gallery that lists the captures oldest first, pages through them full size and deletes them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <regex>
#include <span>

#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/imageCodec.h"
#include "engine/render/texture2D.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "src/camera/captures/cameraCaptureSystem.h"
#include "src/camera/captures/captureSlot.h"
#include "src/core/managers/gameManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

class Captures : public testing_support::SceneFixture {
  protected:
    std::string folder;
    std::string previousDataPath;
    cameraCaptureSystem* captures = nullptr;
    engine::Camera* camera = nullptr;
    SceneObject* expanded = nullptr;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/captures_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        previousDataPath = engine::Application::persistentDataPath();
        engine::Application::setPersistentDataPath(folder);
        SceneObject& g = object("Game Manager");
        g.addComponent<gameManager>();
        camera = &object("Main Camera").addComponent<engine::Camera>();

        // A gallery: an inactive slot template with a button and a thumbnail, and a full-size
        // panel.
        SceneObject& list = object("Capture List");
        SceneObject& slot = object("Capture Slot Template", &list.transform());
        auto& record = slot.addComponent<captureSlot>();
        record.captureInfo.button = &slot.addComponent<engine::Button>();
        record.captureInfo.capture =
            &object("Thumbnail", &slot.transform()).addComponent<engine::RawImage>();
        expanded = &object("Expanded Capture");
        captures = &objectWith<cameraCaptureSystem>("Captures");
        captures->captureResolution = Vector2(32, 18);
        captures->captureSlotPrefab = &slot;
        captures->expandedCaptureMenu = expanded;
        captures->expandedCaptureImage =
            &object("Expanded Image", &expanded->transform()).addComponent<engine::RawImage>();
        step(1);
    }
    void TearDown() override {
        engine::Application::setPersistentDataPath(previousDataPath);
        std::filesystem::remove_all(folder);
    }
    std::vector<std::string> slotNames() const {
        std::vector<std::string> names;
        for (const auto& info : captures->captureList) names.push_back(info.slotGameObject->name());
        return names;
    }
    void select(int slot) {
        captures->getSaveButtonSelected(captures->captureList[slot].button.get());
    }
};

TEST_F(Captures, aCaptureIsANewPngUnderARandomName) {
    ASSERT_TRUE(captures->takeCapture(camera));
    ASSERT_TRUE(captures->takeCapture(camera));
    EXPECT_EQ(captures->currentSaveDataPath, folder + "/Captures/");
    const std::vector<std::string> files = engine::Files::list(captures->currentSaveDataPath);
    ASSERT_EQ(files.size(), 2u);
    const std::regex name("Photo_[a-z0-9]{10,19}\\.png");
    for (const std::string& file : files) {
        EXPECT_TRUE(std::regex_match(file, name)) << file;
        const auto bytes = engine::Files::readAll(captures->currentSaveDataPath + file);
        ASSERT_TRUE(bytes);
        engine::Texture2D picture(1, 1);
        ASSERT_TRUE(picture.loadImage(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())));
        EXPECT_EQ(picture.width(), 32);
        EXPECT_EQ(picture.height(), 18);
        EXPECT_EQ(picture.format(), engine::TextureFormat::RGB24);
    }
}

TEST_F(Captures, theGalleryRebuildsOnlyWhenTheNumberOfFilesChanges) {
    captures->takeCapture(camera);
    captures->takeCapture(camera);
    captures->openCaptureGallery();
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"Capture Slot 1", "Capture Slot 2"}));
    select(1);
    EXPECT_TRUE(captures->canDelete);
    const SceneObject* kept = captures->captureList[0].slotGameObject.get();
    captures->openCaptureGallery();
    EXPECT_EQ(captures->captureList[0].slotGameObject.get(), kept);
    EXPECT_EQ(captures->currentCaptureIndex, 1);
    // A delete and a new capture leave the count as it was: the new capture gets no slot yet.
    captures->deleteCapture();
    EXPECT_EQ(captures->captureList.size(), 1u);
    EXPECT_EQ(captures->currentCaptureIndex, -1);
    EXPECT_FALSE(captures->canDelete);
    captures->takeCapture(camera);
    captures->openCaptureGallery();
    EXPECT_EQ(captures->captureList.size(), 1u);
    captures->takeCapture(camera);
    captures->openCaptureGallery();
    EXPECT_EQ(captures->captureList.size(), 3u);
}

TEST_F(Captures, deletingInTheFullSizeViewMovesOnAndTheLastOneClosesIt) {
    for (int i = 0; i < 3; ++i) captures->takeCapture(camera);
    captures->openCaptureGallery();
    const std::string second = captures->captureList[1].fileName;
    const std::string third = captures->captureList[2].fileName;
    select(0);
    captures->expandCapture();
    EXPECT_TRUE(expanded->activeSelf());
    captures->expandPreviousCapture();  // wraps to the last
    EXPECT_EQ(captures->currentCaptureIndex, 2);
    captures->expandNextCapture();  // and back to the first
    EXPECT_EQ(captures->currentCaptureIndex, 0);
    captures->deleteExpandedCapture();  // the next one moves into its place
    EXPECT_EQ(captures->captureList.size(), 2u);
    EXPECT_EQ(captures->captureList[captures->currentCaptureIndex].fileName, second);
    captures->expandNextCapture();
    captures->deleteExpandedCapture();  // the last slot: back to the one before
    EXPECT_EQ(captures->captureList[captures->currentCaptureIndex].fileName, second);
    EXPECT_FALSE(engine::Files::exists(captures->currentSaveDataPath + third));
    captures->deleteExpandedCapture();
    EXPECT_TRUE(captures->captureList.empty());
    EXPECT_FALSE(expanded->activeSelf());
    EXPECT_FALSE(captures->canExpand);
    EXPECT_TRUE(engine::Files::list(captures->currentSaveDataPath).empty());
}

// The header of a PNG of `width` x `height` RGBA pixels, without its data: the decoder refuses
// a picture too large from the header alone.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
    for (int v : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(std::uint8_t(v));
    return b;
}

TEST_F(Captures, theGalleryKeepsPicturesAtTheCaptureSizeAndRefusesOnesTooLargeToDecode) {
    // A picture of four times the capture's sides, its left half red and its right half blue,
    // and the header of one of 4096 x 4096 pixels (256 MB as the texture's colours).
    std::vector<std::uint8_t> pixels(128 * 72 * 3);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 128; ++x) pixels[(y * 128 + x) * 3 + (x < 64 ? 0 : 2)] = 255;
    const std::string folder = captures->captureFolder();
    const std::vector<std::uint8_t> big = engine::image_codec::encodePNG(128, 72, 3, pixels);
    const std::vector<std::uint8_t> huge = pngHeader(4096, 4096);
    ASSERT_TRUE(engine::Files::writeAtomic(
        folder + "big.png",
        std::string_view(reinterpret_cast<const char*>(big.data()), big.size())));
    ASSERT_TRUE(engine::Files::writeAtomic(
        folder + "huge.png",
        std::string_view(reinterpret_cast<const char*>(huge.data()), huge.size())));
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(folder + "big.png", now - std::chrono::seconds(2));
    std::filesystem::last_write_time(folder + "huge.png", now - std::chrono::seconds(1));
    captures->openCaptureGallery();
    ASSERT_EQ(captures->captureList.size(), 2u);

    auto* shown = dynamic_cast<engine::Texture2D*>(captures->captureList[0].capture->texture.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 32);
    EXPECT_EQ(shown->height(), 18);
    EXPECT_EQ(shown->getPixel(0, 0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(shown->getPixel(31, 17), engine::Color(0, 0, 1, 1));
    // The refused picture keeps its slot, with the texture's grey, and the warning names it.
    auto* refused =
        dynamic_cast<engine::Texture2D*>(captures->captureList[1].capture->texture.get());
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->width(), 32);
    EXPECT_EQ(refused->getPixel(0, 0).r, 205 / 255.0f);
    EXPECT_TRUE(log.contains("Texture2D.loadPicture: '" + folder +
                             "huge.png' is not a readable PNG or JPEG image (the image is 4096 x "
                             "4096 pixels, more than an image may have); the texture is unchanged"))
        << testing::PrintToString(log.messages());
}

}  // namespace
