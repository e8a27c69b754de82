// Every text a player can read, in Spanish: the home menu and each level are built, the game is
// set to Spanish as the Options' language buttons set it, and every text of every canvas, shown
// or hidden, is read. A text passes when what is left of it, once the Spanish texts of the
// game's tables, the numbers and the signs are taken out, holds no letter: an English word, or a
// word written by code past the tables, fails and is named. The words kept in one language are
// listed below, with why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/player/playerProgression.h"
#include "content/player/playerSkillsMenu.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/io/files.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/interactionObjectsLocalizationManager.h"
#include "src/ui/localization/localizationFileLoader.h"
#include "src/ui/localization/missionLocalizationManager.h"
#include "tests/content/optionsScreens.h"
#include "tests/content/playedByHand.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

// The game's translation tables (content/localization/).
constexpr const char* kTables[] = {"menus", "missions", "dialog", "inventory"};

// Lower case, the accented letters of UTF-8 among them, so that a title the game writes in
// capitals ("PLANTA BAJA", "DEPÓSITO") reads as its table's text.
std::string folded(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                text[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        } else {
            text[i] = static_cast<char>(std::tolower(c));
        }
    }
    return text;
}

// Words the game keeps as they are in every language, with why.
const std::set<std::string>& keptAsTheyAre() {
    static const std::set<std::string> kept = {
        // Units and signs read alike in both languages ("Kg" as the weight manager writes it).
        "HP",
        "XP",
        "FPS",
        "Kg",
        "km",
        "h",
        "m",
        "s",
        "x",
        // A keypad's confirm key is lettered "OK", which Spanish keypads use as well.
        "OK",
        // The piano's keys are lettered with their notes' names, as on the instrument.
        "C",
        "D",
        "E",
        "F",
        "G",
        "A",
        "B",
    };
    return kept;
}

// The kept words as the check reads them, in lower case.
const std::set<std::string>& keptFolded() {
    static const std::set<std::string> kept = [] {
        std::set<std::string> words;
        for (const std::string& w : keptAsTheyAre()) words.insert(folded(w));
        return words;
    }();
    return kept;
}

// Canvases whose texts are not the player's: the developer's on-screen log shows the engine's
// and the systems' own diagnostic lines as they are written.
const std::set<std::string>& canvasesKept() {
    static const std::set<std::string> kept = {"On-Screen Log"};
    return kept;
}

// The words of a table's text between its placeholders ("-OBJECT-", "-AMOUNT-"): a line the
// game joins from a pattern and its values reads as the pattern's words and the values.
std::vector<std::string> piecesOf(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t end = i + 1;
        while (text[i] == '-' && end < text.size() &&
               std::isupper(static_cast<unsigned char>(text[end])))
            ++end;
        if (text[i] == '-' && end > i + 1 && end < text.size() && text[end] == '-') {
            pieces.emplace_back();
            i = end;
            continue;
        }
        pieces.back() += text[i];
    }
    for (std::string& piece : pieces) {
        const auto first = piece.find_first_not_of(' ');
        piece = first == std::string::npos
                    ? std::string()
                    : piece.substr(first, piece.find_last_not_of(' ') - first + 1);
    }
    return pieces;
}

// Every Spanish text of the tables, longest first, so a long text is taken out before a short
// one inside it.
std::vector<std::string> spanishTexts() {
    std::vector<std::string> texts;
    for (const char* name : kTables) {
        QRN::Localization::localizationFileLoader table;
        table.loadFile(name, true);
        const auto rows = table.GetDictionaryValues("Spanish");
        if (!rows) continue;
        for (const auto& [key, text] : *rows)
            for (const std::string& piece : piecesOf(text))
                if (!piece.empty()) texts.push_back(folded(piece));
    }
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return texts;
}

bool isLetter(unsigned char c) {
    return std::isalpha(c) || c >= 0x80;  // the accented letters of UTF-8
}

// What is left of `text` once the Spanish texts and the kept words are taken out: empty when
// the text reads in Spanish.
std::string notSpanish(std::string text, const std::vector<std::string>& spanish) {
    // A label broken over two lines reads as its table's one line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    text = folded(text);
    // A table's text counts where it stands as whole words: the compass's "O" does not take
    // the "o" out of an English "ok".
    const auto wordEdge = [&text](std::size_t at) {
        return at == 0 || at >= text.size() || !isLetter(static_cast<unsigned char>(text[at]));
    };
    for (const std::string& s : spanish)
        for (std::size_t at = text.find(s); at != std::string::npos; at = text.find(s, at)) {
            const bool whole =
                (at == 0 || wordEdge(at - 1) || !isLetter(static_cast<unsigned char>(s.front()))) &&
                (wordEdge(at + s.size()) || !isLetter(static_cast<unsigned char>(s.back())));
            if (!whole) {
                ++at;
                continue;
            }
            text.replace(at, s.size(), "\n");
        }
    std::string left, word;
    const auto endWord = [&] {
        if (!word.empty() && !keptAsTheyAre().count(word) && !keptFolded().count(word))
            left += (left.empty() ? "" : " ") + word;
        word.clear();
    };
    for (const char c : text) {
        if (isLetter(static_cast<unsigned char>(c)))
            word += c;
        else
            endWord();
    }
    endWord();
    return left;
}

// The name of the root canvas a text is drawn on.
std::string rootOf(const engine::SceneObject& o) {
    const engine::Transform* t = &o.transform();
    while (t->parent()) t = t->parent();
    return t->sceneObject().name();
}

// The path of a text through the canvases, for the message.
std::string pathOf(const engine::SceneObject& o) {
    std::string path = o.name();
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent())
        path = t->sceneObject().name() + " / " + path;
    return path;
}

class SpanishEverywhere : public testing_support::DemoLevelFixture,
                          public testing::WithParamInterface<const char*> {
  protected:
    SpanishEverywhere() : DemoLevelFixture(GetParam()) {}
    testing_support::TestSaveFolder folder{"spanish_everywhere"};

    void SetUp() override {
        if (std::string(GetParam()) == "MainMenu") {
            lines.clear();
            content::registerDemoScenes(lines);
            engine::SceneManager::loadScene("MainMenu");
            step(1);
            if (auto* pilot = engine::findObjectOfType<content::MenuPilot>())
                pilot->setEnabled(false);
        } else {
            DemoLevelFixture::SetUp();
        }
        step(40);
    }
    void TearDown() override {
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
    }
};

// The texts of every canvas that read in no Spanish, each with its path.
std::set<std::string> textsWithoutSpanish() {
    static const std::vector<std::string> spanish = spanishTexts();
    EXPECT_FALSE(spanish.empty()) << "no table was read";
    std::set<std::string> failures;
    for (engine::Text* text : engine::findObjectsOfType<engine::Text>(true)) {
        // The keys bound on the Controls screen are kept in the input layer's own names
        // ("Space", "LeftShift", "Escape", "F5", "Mouse0"): the label is the rebind's record,
        // read back into the key file as it stands, so a translated name would be no key.
        if (canvasesKept().count(rootOf(text->sceneObject())) ||
            text->sceneObject().name() == "Action Key Label")
            continue;
        if (!notSpanish(text->text, spanish).empty())
            failures.insert("\"" + text->text + "\" (" + pathOf(text->sceneObject()) + ")");
    }
    return failures;
}

std::string listed(const std::set<std::string>& failures) {
    std::string list;
    for (const std::string& f : failures) list += "\n  " + f;
    return list;
}

TEST_P(SpanishEverywhere, EveryCanvasTextHasItsSpanish) {
    gameLanguageSelector* selector = gameLanguageSelector::Instance();
    ASSERT_NE(selector, nullptr);
    selector->setGameLanguage("Spanish");
    step(40);
    const std::set<std::string> failures = textsWithoutSpanish();
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " texts without Spanish:" << listed(failures);
}

// The texts each component of kind T in the level (shown or not yet) hands a table that read
// in no Spanish when `lookUp` gives them in Spanish, each with its object's path.
template <class T>
std::set<std::string> componentTextsWithoutSpanish(
    const std::function<std::vector<std::string>(const T&)>& textsOf,
    const std::function<std::string(const std::string&)>& lookUp) {
    gameLanguageSelector* selector = gameLanguageSelector::Instance();
    EXPECT_NE(selector, nullptr);
    if (selector) selector->setGameLanguage("Spanish");
    static const std::vector<std::string> spanish = spanishTexts();
    std::set<std::string> failures;
    for (const T* part : engine::findObjectsOfType<T>(true))
        for (const std::string& text : textsOf(*part))
            if (!text.empty() && !notSpanish(lookUp(text), spanish).empty())
                failures.insert("\"" + text + "\" (" + pathOf(part->sceneObject()) + ")");
    return failures;
}

// Every usable object the level sets out: its name, its actions and its choices on the use
// prompt read in Spanish through the devices' table, before the player ever stands at it.
TEST_P(SpanishEverywhere, EveryDevicePromptHasItsSpanish) {
    const std::set<std::string> failures = componentTextsWithoutSpanish<deviceStringAction>(
        [](const deviceStringAction& device) {
            std::vector<std::string> texts = {device.deviceName, device.deviceAction,
                                              device.secondaryDeviceAction};
            if (device.useMultipleInteraction)
                texts.insert(texts.end(), device.multipleInteractionNameList.begin(),
                             device.multipleInteractionNameList.end());
            return texts;
        },
        &QRN::Localization::interactionObjectsLocalizationManager::GetLocalizedValue);
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " device texts without Spanish:" << listed(failures);
}

// Every mission the level sets out, given or not yet: its name, descriptions, place, rewards and
// each step read in Spanish through the missions' table, before the mission box, the log or the
// board ever shows them.
TEST_P(SpanishEverywhere, EveryMissionHasItsSpanish) {
    const std::set<std::string> failures = componentTextsWithoutSpanish<objectiveEventSystem>(
        [](const objectiveEventSystem& mission) {
            std::vector<std::string> texts = {mission.generalObjectiveName,
                                              mission.generalObjectiveDescription,
                                              mission.objectiveFullDescription,
                                              mission.objectiveLocaltion, mission.objectiveRewards};
            for (const objectiveEventSystem::objectiveInfo& stage : mission.objectiveInfoList) {
                texts.push_back(stage.objectiveName);
                texts.push_back(stage.objectiveDescription);
            }
            return texts;
        },
        &QRN::Localization::missionLocalizationManager::GetLocalizedValue);
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " mission texts without Spanish:" << listed(failures);
}

// The screens the pause menu makes as they first open: every page of the Controls screen (its
// groups and actions) and the save slots.
class SpanishPauseScreens : public testing_support::DemoLevelFixture {
  protected:
    testing_support::TestSaveFolder folder{"spanish_pause"};
    testing_support::OptionsHands hands{engine};
    void SetUp() override {
        content::setLevelAreasOnly({"damage"});
        DemoLevelFixture::SetUp();
        step(40);
    }
    void TearDown() override {
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
        content::setLevelAreasOnly({});
    }
};

TEST_F(SpanishPauseScreens, TheControlsPagesAndTheSaveSlotsReadInSpanish) {
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(5);
    hands.press(engine::KeyCode::Escape);
    hands.click("Pause Options Button");
    hands.click("Options Controls Button");
    std::set<std::string> failures;
    std::set<std::string> pages;
    const engine::SceneObject* screen = engine::SceneObject::find("Controls Menu");
    ASSERT_NE(screen, nullptr);
    const engine::Transform* titleObject = screen->transform().find("Controls Label");
    ASSERT_NE(titleObject, nullptr);
    const engine::Text* title = titleObject->sceneObject().getComponent<engine::Text>();
    for (int i = 0; i < 200 && pages.insert(title->text).second; ++i) {
        failures.merge(textsWithoutSpanish());
        hands.click("Controls Next Button");
    }
    EXPECT_GT(pages.size(), 5u);
    hands.click("Controls Back Button");
    hands.click("Options Back Button");
    hands.click("Pause Save Button");
    failures.merge(textsWithoutSpanish());
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " texts without Spanish:" << listed(failures);
}

// The player's own menus, opened by their keys after Spanish is chosen: what each writes as it
// opens (the inventory's slots, the map's floor, the skill shown, the experience's lines).
TEST_F(SpanishPauseScreens, ThePlayersMenusReadInSpanishAsTheyOpen) {
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(5);
    std::set<std::string> failures;
    for (const engine::KeyCode key : {engine::KeyCode::I, engine::KeyCode::M,
                                      content::kSkillsMenuKey, content::kExperienceMenuKey}) {
        hands.press(key);
        step(20);
        failures.merge(textsWithoutSpanish());
        hands.press(key);
        step(20);
    }
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " texts without Spanish:" << listed(failures);
}

// The lines the game joins from words and numbers, met as a player meets them in Spanish: the
// HUD's lines of two batteries and of one fuel can walked over, then the battery socket's use
// prompt with the amount it still needs.
// The texts shown now that hold `part`.
std::vector<std::string> shownWith(const std::string& part) {
    std::vector<std::string> found;
    for (engine::Text* text : engine::findObjectsOfType<engine::Text>())
        if (text->sceneObject().activeInHierarchy() && text->text.find(part) != std::string::npos)
            found.push_back(text->text);
    return found;
}

class SpanishJoinedLines : public testing_support::PlayedByHand {
  protected:
    SpanishJoinedLines() : PlayedByHand(content::kCourseLevel, {"items"}) {}
    void TearDown() override {
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
        PlayedByHand::TearDown();
    }
    void standAt(engine::Vector3 at) {
        player->transform().setPosition(
            engine::Vector3(at.x, player->transform().position().y, at.z));
        step(40);
    }
};

TEST_F(SpanishJoinedLines, PickupLinesAndTheUsePromptReadInSpanish) {
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(5);
    content::placeItemPickup(content::levelItemCatalog(), content::kFuelCan, 4, 0.5f, 4, 1);
    standAt({4, 0, 4});
    standAt({11.5f, 0, -12});  // the area's two batteries
    std::set<std::string> failures = textsWithoutSpanish();
    EXPECT_FALSE(shownWith("Batería x 2").empty()) << "no HUD line for the two batteries";
    EXPECT_FALSE(shownWith("Guardado: Bidón de combustible").empty())
        << "no HUD line for the fuel can";
    standAt({11.5f, 0, -15.2f});  // before the battery socket
    EXPECT_FALSE(shownWith("Insertar batería x 2").empty()) << "no use prompt at the socket";
    failures.merge(textsWithoutSpanish());
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " texts without Spanish:" << listed(failures);
}

// The battery socket's prompt on screen in English while Spanish is chosen from the pause menu's
// Options: the prompt reads in Spanish at once, before it is shown again, and after the game
// goes on.
TEST_F(SpanishJoinedLines, TheUsePromptOnScreenFollowsTheLanguageChosenInThePauseMenu) {
    standAt({11.5f, 0, -12});     // the area's two batteries
    standAt({11.5f, 0, -15.2f});  // before the battery socket
    const usingDevicesSystem* devices = part<usingDevicesSystem>();
    ASSERT_TRUE(devices && devices->actionText && devices->objectNameText);
    ASSERT_TRUE(devices->iconButtonActive) << "no use prompt at the socket";
    const auto prompt = [devices] {
        return devices->objectNameText->text + " / " + devices->actionText->text;
    };
    ASSERT_EQ(prompt(), "Battery Socket / Insert battery x 2");

    pause();
    click("Pause Options Button");
    click("Language Drop Down");
    const engine::SceneObject* list = engine::SceneObject::find("Language Drop Down");
    ASSERT_NE(list, nullptr);
    const std::vector<engine::SceneObject*> languages =
        list->getComponent<engine::Dropdown>()->items();
    ASSERT_EQ(languages.size(), 2u);
    click(languages[1]);
    ASSERT_EQ(gameLanguageSelector::Instance()->currentLanguage, "Spanish");
    EXPECT_EQ(prompt(), "Toma de batería / Insertar batería x 2") << "while paused";

    click("Options Back Button");
    click(pauseRow("Resume Button"));
    step(20);
    EXPECT_TRUE(devices->iconButtonActive);
    EXPECT_EQ(prompt(), "Toma de batería / Insertar batería x 2") << "back in the game";
    const std::set<std::string> failures = textsWithoutSpanish();
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " texts without Spanish:" << listed(failures);
}

// The skills menu open while the language changes: the skill shown reads again in the new one.
TEST_F(SpanishPauseScreens, TheOpenSkillPanelReadsAgainInTheNewLanguage) {
    auto* panel = engine::findObjectOfType<playerSkillsUISystem>();
    ASSERT_NE(panel, nullptr);
    hands.press(content::kSkillsMenuKey);
    step(20);
    ASSERT_TRUE(panel->skillsMenuOpened);
    const engine::Text* name = panel->currentSkillNameText.get();
    const engine::Text* detail = panel->currentSkillDescriptionText.get();
    ASSERT_TRUE(name && detail);
    const std::string englishName = name->text, englishDetail = detail->text;
    ASSERT_FALSE(englishDetail.empty());
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(2);
    EXPECT_NE(name->text, englishName);
    EXPECT_NE(detail->text, englishDetail);
    std::set<std::string> failures = textsWithoutSpanish();
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " texts without Spanish:" << listed(failures);
    gameLanguageSelector::Instance()->setGameLanguage("English");
    step(2);
    EXPECT_EQ(name->text, englishName);
    EXPECT_EQ(detail->text, englishDetail);
    hands.press(content::kSkillsMenuKey);
}

// The yard's travel station met in Spanish: its use prompt, then the travel menu the use key
// opens, with the destinations' names.
class SpanishTravelStation : public testing_support::PlayedByHand {
  protected:
    SpanishTravelStation() : PlayedByHand(content::kCourseLevel, {"travel station"}) {}
    // Played by hand, the station is one the player uses himself.
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(true);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
        content::AreaDriver::setPlayedByHand(false);
        PlayedByHand::TearDown();
    }
};

TEST_F(SpanishTravelStation, ThePromptAndTheMenuReadInSpanish) {
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(5);
    player->transform().setPosition(
        engine::Vector3(16.8f, player->transform().position().y, -1.5f));
    step(40);
    EXPECT_FALSE(shownWith("Estación de viaje del patio").empty()) << "no prompt at the station";
    std::set<std::string> failures = textsWithoutSpanish();
    tap(engine::KeyCode::E);
    step(10);
    EXPECT_FALSE(shownWith("El patio").empty());
    EXPECT_FALSE(shownWith("El recinto").empty());
    failures.merge(textsWithoutSpanish());
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " texts without Spanish:" << listed(failures);
}

// A slot whose save file does not read, loaded from the pause menu in Spanish: the slot panel
// says why in Spanish, the reason among them, and names the file as it stands (a file name is a
// name in every language).
struct FileDamage {
    const char* name;
    std::function<void(const std::string& path)> damage;
    const char* reason;
};

class SpanishSlotRefusal : public testing_support::PlayedByHand,
                           public testing::WithParamInterface<FileDamage> {
  protected:
    SpanishSlotRefusal() : PlayedByHand(content::kCourseLevel, {"save"}) {}
    void TearDown() override {
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
        PlayedByHand::TearDown();
    }
};

TEST_P(SpanishSlotRefusal, ThePanelSaysWhyInSpanishAndNamesTheFileAsItStands) {
    saveFromThePauseMenu();
    const std::string file = "Player Inventory" + saves().sectionSuffix();
    GetParam().damage(saves().currentSaveDataPath + file);
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(5);
    pause();
    click(pauseRow("Pause Load Button"));
    click(slotEntry());
    ASSERT_TRUE(saves().canLoad);
    click(&saves().loadButton->sceneObject());
    step(5);
    const std::string says = "No se puede cargar la ranura " + std::to_string(kSlot + 1) +
                             ": su archivo de partida " + file + " está dañado (" +
                             GetParam().reason + ")";
    EXPECT_EQ(shownWith("No se puede cargar"), std::vector<std::string>{says});
}

INSTANTIATE_TEST_SUITE_P(
    Damages, SpanishSlotRefusal,
    testing::Values(FileDamage{"cutInHalf",
                               [](const std::string& path) {
                                   const std::string bytes = *engine::Files::readAll(path);
                                   ASSERT_TRUE(engine::Files::writeAtomic(
                                       path, bytes.substr(0, bytes.size() / 2)));
                               },
                               "el archivo termina antes de lo esperado"},
                    FileDamage{"overwrittenWithGarbage",
                               [](const std::string& path) {
                                   const std::string bytes = *engine::Files::readAll(path);
                                   ASSERT_TRUE(engine::Files::writeAtomic(
                                       path, std::string(bytes.size(), 'Z')));
                               },
                               "el archivo no contiene una partida que el juego pueda leer"},
                    FileDamage{"aFolderInItsPlace",
                               [](const std::string& path) {
                                   std::filesystem::remove(path);
                                   std::filesystem::create_directory(path);
                               },
                               "no se puede leer el archivo"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Scenes, SpanishEverywhere,
                         testing::Values("MainMenu", content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel, content::kProvingLevel));

}  // namespace
