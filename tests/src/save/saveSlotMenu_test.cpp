// The slot menu canvas: entries copied from the template at start-up, an entry's texts and
// screenshot, selecting by mouse, keys and gamepad, and the action buttons' colours.
#include <algorithm>

#include "content/ui/saveSlotMenuCanvas.h"
#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/texture2D.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/uiScreen.h"
#include "tests/src/save/saveScene.h"

namespace {

using engine::KeyCode;

// Builds its own hero instead of calling build(), because the canvas has to be attached between
// adding the save system and starting it.
class SaveSlotMenu : public SaveScene {
  protected:
    engine::InputSystem& input = engine.system<engine::InputSystem>();
    // Taken from the reference above, so the two members must keep this order of declaration.
    engine::ScriptedInput& script = input.scripted();
    hero h;

    // A character whose hub shows the canvas, with `slots` slots in the game manager.
    void buildWithMenu(int slots) {
        // The screen size is fixed before any canvas exists, so the layout, and with it the point
        // the mouse test clicks, is the same on every run.
        engine::UiScreen::setSize(1280, 720);
        h.manager = &objectWith<gameManager>("Game Manager");
        h.manager->saveGameFolderName = folder + "/Save";
        h.manager->useRelativePath = true;
        // With the camera capture off, the screenshots in these tests are the files the tests
        // write themselves.
        h.manager->saveCameraCapture = false;
        h.manager->slotBySaveStation = slots;
        h.object = &object("Hero");
        h.inventory = &h.object->addComponent<plainInventory>();
        h.section = &h.object->addComponent<savePlayerInventoryInfo>();
        h.section->mainInventoryManager = h.inventory;
        h.saves = &h.object->addComponent<saveGameSystem>();
        h.saves->isPhysicalSaveStation = false;
        h.saves->gameManagerComponent = h.manager;
        h.saves->saveStationPosition = &h.object->transform();
        h.saves->saveInfoList.push_back(
            {"Player Inventory", true, true, "Player Inventory", false, h.section});
        // Must come before the start-up call below, which copies the template entry this canvas
        // brings and takes the load button's colour.
        content::buildSaveSlotCanvas(*h.saves);
        h.saves->startGameSystem();
    }
    // The index is zero-based and must lie inside the list. The reference goes stale if the list
    // grows, so fetch it again after anything that may add entries.
    saveGameSystem::buttonInfo& entry(int i) {
        return h.saves->saveGameListElements[static_cast<size_t>(i)];
    }
    // Selecting comes first, since saveGame takes no slot and works on the selected one.
    void save(int slot) {
        h.saves->selectSaveSlot(slot);
        h.saves->saveGame();
    }
    // Activates the menu object itself after the open call, then runs three frames before a test
    // looks at entries or the selection.
    void open() {
        h.saves->openSaveGameMenu();
        h.saves->saveMenu->setActive(true);
        step(3);
    }
    // One frame with the key down and one with it up, so that a later press of the same key counts
    // as a new one.
    void press(KeyCode key) {
        script.pressKey(key);
        step();
        script.releaseKey(key);
        step();
    }
    // Needs a live event system, as the current one is used without a check.
    engine::SceneObject* selected() {
        return engine::EventSystem::current()->currentSelectedGameObject();
    }
    engine::Color loadColour() { return h.saves->loadButton->color; }
};

class SaveSlotMenuCounts : public SaveSlotMenu, public ::testing::WithParamInterface<int> {};

// Slot counts of 1 and 0 leave the template alone.
TEST_P(SaveSlotMenuCounts, StartUpCopiesTheTemplateUpToTheSlotCount) {
    const int slots = GetParam();
    buildWithMenu(slots);
    // Counts of 4, 1 and 0 give 4, 1 and 1 entries: the template is itself the first entry, so the
    // list is never empty.
    const size_t expected = static_cast<size_t>(std::max(1, slots));
    ASSERT_EQ(h.saves->saveGameListElements.size(), expected);
    for (size_t i = 0; i < expected; ++i) {
        saveGameSystem::buttonInfo& e = entry(static_cast<int>(i));
        // Stops here if a widget was not found, since the lines below follow these pointers.
        ASSERT_TRUE(e.slotGameObject && e.button && e.icon && e.saveNumber && e.saveHour);
        EXPECT_EQ(e.slotGameObject->name(), "Save Game Slot " + std::to_string(i + 1));
        // Every widget of a copy is the copy's own.
        EXPECT_EQ(e.saveNumber->sceneObject().transform().parent(), &e.slotGameObject->transform());
        EXPECT_EQ(&e.button->sceneObject(), e.slotGameObject.get());
    }
    EXPECT_FALSE(h.saves->saveMenu->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(SlotCounts, SaveSlotMenuCounts, ::testing::Values(4, 1, 0));

TEST_F(SaveSlotMenu, EntriesShowTheirSaveAndTheActionsFollowTheClickedEntry) {
    buildWithMenu(3);
    // Allowed actions take the load button's own colour, taken at start-up.
    const engine::Color allowed = h.saves->originalColor;
    EXPECT_EQ(allowed, engine::Color(0.18f, 0.24f, 0.34f, 1));
    save(1);
    open();
    // Texts count from one: slot index 1 reads "Save 2".
    EXPECT_EQ(entry(1).saveNumber->text, "Save 2");
    // Only the length is checked, as the time played is not fixed here; a form like 00:00:00 has
    // eight characters.
    EXPECT_EQ(entry(1).playTime->text.size(), 8u);
    EXPECT_EQ(entry(2).saveNumber->text, "Save -");
    EXPECT_EQ(entry(2).saveDate->text, "--/--/--");
    // Nothing has been clicked yet, so loading is still shown as not allowed although one slot has
    // a save.
    EXPECT_EQ(loadColour(), h.saves->disableButtonsColor);

    // Runs the button's listeners directly, with no pointer or frame involved; real input is
    // covered by a later test.
    entry(1).button->onClick.invoke();
    EXPECT_EQ(h.saves->currentButtonIndex, 1);
    EXPECT_EQ(h.saves->currentButton.get(), entry(1).button.get());
    EXPECT_TRUE(h.saves->canLoad && h.saves->canDelete);
    EXPECT_EQ(loadColour(), allowed);

    entry(2).button->onClick.invoke();  // an empty slot: save only
    EXPECT_TRUE(h.saves->canSave);
    EXPECT_FALSE(h.saves->canLoad || h.saves->canDelete);
    EXPECT_EQ(loadColour(), h.saves->disableButtonsColor);
    EXPECT_EQ(h.saves->saveButton->color, allowed);

    // The close button hides the menu and drops the selection.
    auto* close = engine::SceneObject::find("Close Button")->getComponent<engine::Button>();
    close->onClick.invoke();
    EXPECT_FALSE(h.saves->saveMenu->activeSelf());
    EXPECT_FALSE(h.saves->currentButton);
}

TEST_F(SaveSlotMenu, AnEntryShowsItsSlotScreenshotAndSkipsADamagedOne) {
    buildWithMenu(3);
    // Three cases side by side: slot 0 gets a good picture, slot 2 a damaged one, and slot 1 has
    // no save at all.
    save(0);
    save(2);
    engine::Texture2D shot(4, 2, engine::TextureFormat::RGB24, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) shot.setPixel(x, y, engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(saveFileStore::writeBytes(h.saves->screenshotPath(0), shot.encodeToPNG()));
    ASSERT_TRUE(saveFileStore::writeBytes(h.saves->screenshotPath(2), {1, 2, 3, 4}));
    open();

    ASSERT_TRUE(entry(0).icon->sceneObject().activeSelf());
    // The cast gives null both for an empty icon and for a texture of another type, which the next
    // line catches.
    auto* picture = dynamic_cast<engine::Texture2D*>(entry(0).icon->texture.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->getPixel(3, 1), engine::Color(1, 0, 0, 1));
    // Bytes that are no picture: no icon, the entry's texts still shown.
    EXPECT_FALSE(entry(2).icon->sceneObject().activeSelf());
    EXPECT_EQ(entry(2).saveNumber->text, "Save 3");
    EXPECT_FALSE(entry(1).icon->sceneObject().activeSelf());  // no save, no picture
}

TEST_F(SaveSlotMenu, AScreenshotLargerThanTheCaptureIsKeptAtItsSizeAndAHugeOneIsRefused) {
    buildWithMenu(2);
    save(0);
    save(1);
    // Set after the saves and before the menu opens, so it bears on how the pictures are read, not
    // on the saves.
    h.saves->captureResolution = Vector2(32, 18);
    // Twice the capture's sides, green; and the header of a picture of 4096 x 4096 pixels.
    engine::Texture2D shot(64, 36, engine::TextureFormat::RGB24, false);
    shot.setPixels(std::vector<engine::Color>(64 * 36, engine::Color(0, 1, 0, 1)));
    ASSERT_TRUE(saveFileStore::writeBytes(h.saves->screenshotPath(0), shot.encodeToPNG()));
    std::vector<std::uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0,
                                      0,    13,  'I', 'H', 'D',  'R',  0,    0,    16, 0,
                                      0,    0,   16,  0,   8,    6,    0,    0,    0};
    ASSERT_TRUE(saveFileStore::writeBytes(h.saves->screenshotPath(1), huge));
    open();

    auto* picture = dynamic_cast<engine::Texture2D*>(entry(0).icon->texture.get());
    ASSERT_NE(picture, nullptr);
    // The 64 x 36 picture ends up at the capture's 32 x 18, half of each side, and being one
    // colour it must still be pure green.
    EXPECT_EQ(picture->width(), 32);
    EXPECT_EQ(picture->height(), 18);
    EXPECT_EQ(picture->getPixel(5, 5), engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(entry(1).icon->sceneObject().activeSelf());
    // The message gives the picture's stated size as the reason, so the refusal rests on the
    // header and not on the pixel data, which these bytes lack.
    EXPECT_TRUE(log.contains("Texture2D.loadPicture: '" + h.saves->screenshotPath(1) +
                             "' is not a readable PNG or JPEG image (the image is 4096 x 4096 "
                             "pixels, more than an image may have); the texture is unchanged"))
        << testing::PrintToString(log.messages());
}

TEST_F(SaveSlotMenu, KeysGamepadAndMouseSelectEntries) {
    buildWithMenu(3);
    // Only slot 1 has a save, so canLoad tells the entries apart: true once entry 1 is picked,
    // false after entry 2.
    save(1);
    open();
    // The opened menu starts on the first entry; Down moves to the next and Return picks it.
    EXPECT_EQ(selected(), entry(0).slotGameObject.get());
    press(KeyCode::DownArrow);
    EXPECT_EQ(selected(), entry(1).slotGameObject.get());
    press(KeyCode::Return);
    EXPECT_EQ(h.saves->currentButtonIndex, 1);
    EXPECT_TRUE(h.saves->canLoad);

    // The gamepad's pad down and its first button.
    script.connectGamepad(0, "Pad");
    step();
    // Minus one is down on this axis. A frame pushed and a frame at rest make one move, from entry
    // 1, where the keys left the selection, to entry 2.
    script.setGamepadAxis(0, engine::GamepadAxis::DPadY, -1);
    step();
    script.setGamepadAxis(0, engine::GamepadAxis::DPadY, 0);
    step();
    EXPECT_EQ(selected(), entry(2).slotGameObject.get());
    // Moving the selection alone does not pick an entry: currentButtonIndex changes with this
    // press.
    script.pressGamepadButton(0, 0);
    step();
    script.releaseGamepadButton(0, 0);
    step();
    EXPECT_EQ(h.saves->currentButtonIndex, 2);
    EXPECT_FALSE(h.saves->canLoad);

    // A click on the first entry.
    const auto corners =
        entry(0).slotGameObject->getComponent<engine::RectTransform>()->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: x values of 100 and
    // 300 would give 200.
    const engine::Vector2 centre((corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2);
    script.moveMouse(centre);
    // The move gets a frame of its own, so the pointer is already over the entry when the button
    // goes down.
    step();
    script.pressMouseButton(0);
    step();
    script.releaseMouseButton(0);
    step();
    EXPECT_EQ(h.saves->currentButtonIndex, 0);
}

// A checkpoint save shows the indicator: 0 to full alpha in 0.2 s at 5 per second, held 3 s,
// faded out and hidden; it stands still while the game is paused.
TEST_F(SaveSlotMenu, ACheckpointSaveFadesTheSavingIndicatorInAndOut) {
    buildWithMenu(2);
    engine::SceneObject& icon = object("Saving Icon");
    auto& group = icon.addComponent<engine::CanvasGroup>();
    // Starts transparent and inactive, so the checks below show that the save itself brings the
    // icon up.
    group.alpha = 0;
    icon.setActive(false);
    h.saves->useSavingIcon = true;
    h.saves->savingIcon = &icon;
    h.saves->saveGameCheckpoint(nullptr, 0, 0, false, false, false);
    EXPECT_TRUE(icon.activeSelf());
    // Five frames of 0.02 s are 0.1 s, which at 5 per second gives 0.5. One frame changes alpha by
    // 0.1, so the tolerance of 0.11 allows for the fade starting a frame early or late.
    step(5, 0.02f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.11f);
    engine::Time::setTimeScale(0);
    const float paused = group.alpha;
    // 0.4 s of frames would be enough to finish the fade, were it not for the time scale of 0.
    step(20, 0.02f);
    EXPECT_FLOAT_EQ(group.alpha, paused);
    engine::Time::setTimeScale(1);
    // Another 0.2 s, more than the half of the fade still open, so the hold has already begun when
    // these frames end.
    step(10, 0.02f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    step(140, 0.02f);  // 2.8 s of the 3 s hold
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // 0.5 s covers the rest of the hold, at most 0.2 s, and the fade out of another 0.2 s.
    step(25, 0.02f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(icon.activeSelf());
}

}  // namespace
