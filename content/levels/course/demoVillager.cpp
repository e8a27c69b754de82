/*
 * Builds a villager with a branching, translated dialog, a mission with one goal at a well, and a
 * driver that plays the encounter through scripted input. The building function puts Mira, the
 * mission and the well under one root, leaves it switched off and keeps references in a shared
 * static record. The dialog callback, the well trigger and the driver read that record later. The
 * driver sits on the player, switches the root on and works through a fixed table of phases, one
 * at most per update, with a pause after most of them. Accepting the errand pays the skill points
 * that the later purchases draw on.
 */
#include "content/levels/course/demoVillager.h"

#include "content/levels/areaDriver.h"
#include "content/levels/course/demoVillagerMenus.h"
#include "content/player/playerProgression.h"
#include "content/player/playerSkillsMenu.h"

#include <cmath>
#include <memory>
#include <optional>

#include "content/missions/missionTexts.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/input/playerInputManager.h"
#include "src/progression/dialog/dialogContentSystem.h"
#include "src/progression/dialog/dialogContentTemplate.h"
#include "src/progression/dialog/dialogManager.h"
#include "src/progression/dialog/dialogSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/progression/skills/skillSlotPanel.h"
#include "src/ui/localization/localizationFileLoader.h"
#include "src/ui/pause/menuPause.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kDeviceTag = "device";
// Joins the trigger to the mission: the mission's sub-objective is named with this text and
// WellPlace reports completion by the same text, so both must use the one constant.
constexpr const char* kReachWell = "Reach The Old Well";
// The mission's own key, apart from the numbers the mission manager gives its stations' missions.
constexpr int kLanternMissionID = 50;

// Filled by buildVillagerArea for code that is handed no object of its own, such as the dialog
// callback and the well trigger. Every reader below tests a reference before following it.
struct VillagerObjects {
    engine::Ref<SceneObject> root;
    engine::Ref<dialogContentSystem> content;
    engine::Ref<objectiveEventSystem> mission;
};
// The static is created on the first call and shared by all callers. Building the area again
// overwrites its three references in place.
VillagerObjects& villager() {
    static VillagerObjects objects;
    return objects;
}

// The lines of the dialog, their English text being their key in the dialog table.
constexpr const char* kAsk =
    "Traveller! Wolves took my lantern out by the old well. Will you fetch it for me?";
constexpr const char* kThanks =
    "Thank you! Take these notes of my father's; they will help you on the road.";

// Gives the mission and the skill points to the player who accepted.
void acceptErrand(SceneObject* player) {
    // Both are tested before the points are paid, so a player gets no points without a mission.
    // The reverse is allowed: without an experience system the mission still starts.
    objectiveEventSystem* mission = villager().mission.get();
    if (!player || !mission) return;
    if (auto* registry = player->getComponent<playerComponentsManager>())
        if (auto* experience = registry->mainPlayerExperienceSystem.get())
            experience->getSkillPoints(2);
    // The player is set first, so the mission already has one when it starts.
    mission->setCurrentPlayer(player);
    mission->startObjective();
}

// Makes a node without answers. Its ID is left for number() to set, so a node is not ready for use
// until it has been through there.
dialogInfo line(const char* text, bool end) {
    dialogInfo node;
    node.dialogOwnerName = "Mira";
    node.dialogContent = text;
    node.isEndOfDialog = end;
    return node;
}

// The answer's ID is its place in the list, taken before the push: 0 for the first, 1 for the
// second. The target is the ID of a node in the same conversation, not of another conversation.
void answer(dialogInfo& node, const char* text, int target) {
    dialogLineInfo a;
    a.ID = int(node.dialogLineInfoList.size());
    a.dialogLineContent = text;
    a.dialogInfoIDToActivate = target;
    node.dialogLineInfoList.push_back(a);
}

// Gives every node its list index as ID. The order in which callers list the nodes therefore
// decides where answers lead: with {ask, accept, refused}, target 1 is the acceptance and target 2
// the refusal.
void number(completeDialogInfo& conversation, std::vector<dialogInfo> nodes) {
    for (int i = 0; i < int(nodes.size()); ++i) nodes[i].ID = i;
    conversation.dialogInfoList = std::move(nodes);
}

// Conversation 0 asks; conversation 1 follows an accepted errand, conversation 2 a refused one
// (and asks again).
void buildConversations(dialogContentSystem& content) {
    // Called once for each conversation that can be accepted, so each gets its own node. The flag
    // only asks for the event; the callback itself is bound at the end of the function.
    // Conversation 1, which follows, has no callback, so the points are not paid again from there.
    auto accept = [] {
        dialogInfo thanks = line(kThanks, true);
        thanks.useEventToSendPlayer = true;
        thanks.setNewCompleteDialogID = true;
        thanks.newCompleteDialogID = 1;
        return thanks;
    };
    completeDialogInfo first;
    first.Name = "The lantern";
    dialogInfo ask = line(kAsk, false);
    // Without the next-line button the player goes on by picking an answer.
    ask.useNexLineButton = false;
    answer(ask, "I will fetch it.", 1);
    answer(ask, "Not today.", 2);
    answer(ask, "I know that well already.", 1);
    // The reference points into the answer vector, so it is taken after the last push, which could
    // have moved the elements. The settings must also be made before number() below, because the
    // braces there copy ask.
    dialogLineInfo& tested = ask.dialogLineInfoList.back();
    tested.useStatToShowLine = true;
    tested.statName = "Level";
    tested.minStateValue = 5;
    dialogInfo refused = line("Then I will wait for someone braver.", true);
    refused.setNewCompleteDialogID = true;
    refused.newCompleteDialogID = 2;
    // The accepting node has to stay at index 1 here and in conversation 2, because the loop at
    // the end binds acceptErrand to node 1 of both.
    number(first, {ask, accept(), refused});

    completeDialogInfo waiting;
    waiting.Name = "Waiting for the lantern";
    waiting.ID = 1;
    // Names no following conversation, so Mira's data leads nowhere else from here.
    number(waiting, {line("The well is just south of here. Bring the lantern back!", true)});

    completeDialogInfo again;
    again.Name = "Asking again";
    again.ID = 2;
    dialogInfo back = line("Back again? Have you changed your mind?", false);
    back.useNexLineButton = false;
    answer(back, "Yes, I will fetch it.", 1);
    answer(back, "Still no.", 2);
    // The refusal here sets no new conversation, unlike the one in conversation 0: conversation 2
    // is already the one that asks again.
    number(again, {back, accept(), line("Suit yourself.", true)});

    // The position in this list matches each conversation's ID (0, 1, 2), which
    // newCompleteDialogID refers to. The assignment copies the conversations, so later changes to
    // the locals would not reach the content.
    content.completeDialogInfoList = {first, waiting, again};
    // Bound once the nodes are in place: a copied callback list keeps only scene bindings.
    for (int c : {0, 2})
        content.completeDialogInfoList[c].dialogInfoList[1].eventToSendPlayer.addListener(
            &acceptErrand);
}

// One template entry per language of the dialog table; a text the table lacks stays English.
void buildTranslations(dialogContentSystem& content) {
    auto table = std::make_shared<dialogContentTemplate>();
    table->Name = "Mira";
    content.mainDialogContentTemplate = table;
    content.useDialogContentTemplate = true;
    // Takes the conversations from the content, so they must have been built before this function
    // runs. The front entry read next comes from this call.
    content.addDialogContentToTemplate();
    // A copy, not a reference: the loop replaces the front entry and may grow the list. It also
    // keeps the original wording, which is the lookup key, so the Spanish pass is not affected by
    // what the English pass put in its place.
    const completeDialogInfoTemplate english = table->completeDialogInfoTemplateList.front();
    QRN::Localization::localizationFileLoader loader;
    loader.loadFile("dialog", true);
    for (const char* language : {"English", "Spanish"}) {
        const auto texts = loader.GetDictionaryValues(language);
        // A language without a dictionary gets no entry of its own; for English this leaves the
        // front entry as it was.
        if (!texts) continue;
        // Replaces the text in place when the dictionary has it as a key and otherwise leaves it
        // alone.
        const auto translate = [&](std::string& text) {
            if (auto it = texts->find(text); it != texts->end()) text = it->second;
        };
        completeDialogInfoTemplate entry = english;
        entry.language = language;
        for (auto& conversation : entry.completeDialogInfoList)
            for (auto& node : conversation.dialogInfoList) {
                translate(node.dialogOwnerName);
                translate(node.dialogContent);
                for (auto& a : node.dialogLineInfoList) translate(a.dialogLineContent);
            }
        // English takes the place of the front entry so that it is not listed twice, while other
        // languages are appended. Starting from one entry with both dictionaries loaded, the list
        // ends with two.
        if (std::string(language) == "English")
            table->completeDialogInfoTemplateList.front() = entry;
        else
            table->completeDialogInfoTemplateList.push_back(entry);
    }
}

// Completes its sub-objective when the player walks in.
class WellPlace : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override {
        // Other colliders passing through the volume must not complete the sub-objective.
        if (!other.sceneObject().compareTag("Player")) return;
        if (objectiveEventSystem* mission = villager().mission.get())
            mission->addSubObjectiveComplete(kReachWell);
    }
};

// Plays the window through the input layer: the use key at Mira, mouse clicks on her answers
// and the close button, the skills key and clicks on the skill slots and the confirmation.
class VillagerDriver : public engine::Behaviour {
  public:
    // Not owned: the caller's vector has to outlive the driver, which appends to it through this
    // pointer.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<dialogSystem> dialog;
    engine::Ref<playerSkillsUISystem> skillsMenu;
    engine::Ref<playerExperienceSystem> experience;

    // The pause hub and the devices user may come after the areas' drivers.
    void start() override {
        dialogSystem* d = dialog.get();
        auto* registry = getComponent<playerComponentsManager>();
        if (!d || !registry) return;
        // Each line fills only a gap. References that were already present when the dialog system
        // was set up are kept.
        if (!d->pauseManager) d->pauseManager = registry->mainPauseManager;
        if (!d->usingDevicesManager) d->usingDevicesManager = registry->mainUsingDevicesSystem;
        if (!d->mainPlayerController) d->mainPlayerController = registry->mainPlayerController;
    }

    void update() override {
        // Stands ahead of the early returns, so the phase is kept on every update, even outside
        // the driver's time window.
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // Keys and buttons are let go on the update after they were pressed, which makes each
        // press a short tap. This comes before the time window is checked, so an input pressed
        // just before the window ends does not stay down.
        if (heldKey) {
            keys.releaseKey(*heldKey);
            heldKey.reset();
        }
        if (mouseHeld) {
            keys.releaseMouseButton(0);
            mouseHeld = false;
        }
        const float now = levelTime();
        // Played by hand, Mira waits at the west end of the strip from the start for the player
        // to talk to her.
        if (AreaDriver::playedByHand()) {
            // The root is built inactive, so someone has to switch it on here as well; the
            // activeSelf test keeps this to the first time. Returning afterwards leaves the phases
            // and their scripted input unused.
            if (SceneObject* root = villager().root.get(); root && !root->activeSelf())
                root->setActive(true);
            return;
        }
        // Phases run only inside this window. One still waiting for its condition when the window
        // closes is not carried further.
        if (now < kVillagerStart || now > kVillagerEnd) return;
        dialogSystem* d = dialog.get();
        playerSkillsUISystem* m = skillsMenu.get();
        if (!d || !m) return;
        // Waits out the pause set by the last phase, giving the dialog or menu time to react. A
        // phase that calls next(now + 0.6f) at 100.0 holds back its successor until 100.6.
        if (now < mark) return;
        const Frame frame{now, keys, *d, *m};
        // Talking to Mira and closing her dialog come twice, the confirmation once per skill.
        static constexpr PhaseStep steps[] = {&VillagerDriver::showMira,
                                              &VillagerDriver::talkToMira,
                                              &VillagerDriver::decline,
                                              &VillagerDriver::closeDialog,
                                              &VillagerDriver::talkToMira,
                                              &VillagerDriver::accept,
                                              &VillagerDriver::closeDialog,
                                              &VillagerDriver::openSkills,
                                              &VillagerDriver::chooseLight,
                                              &VillagerDriver::confirm,
                                              &VillagerDriver::chooseNightEyes,
                                              &VillagerDriver::chooseNightEyesAgain,
                                              &VillagerDriver::confirm,
                                              &VillagerDriver::closeSkills,
                                              &VillagerDriver::skillsClosed,
                                              &VillagerDriver::waitForWell,
                                              &VillagerDriver::done};
        // The phase value is the index, with no range check. secondTalk is value 4 and picks
        // steps[4], which is talkToMira again; the 17 table entries must match the 17 values of
        // Phase one for one.
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)(frame);
    }

    // The journal's word for the not-enough-points event.
    void notEnough() { note("not enough skill points for \"" + selectedName() + "\""); }

  private:
    // The window in order: Mira shown, the first talk declined, the second accepted, then the
    // skills menu's two purchases, and the mission's end at the well.
    enum class Phase {
        // Values must run from 0 without gaps, since they index the table in update and next()
        // adds one. A new phase needs an entry at the same position in both places.
        showingMira,
        firstTalk,
        declining,
        closingFirstTalk,
        secondTalk,
        accepting,
        closingSecondTalk,
        openingSkills,
        choosingLight,
        confirmingLight,
        choosingNightEyes,
        choosingNightEyesAgain,
        confirmingNightEyes,
        closingSkills,
        skillsClosed,
        waitingForWell,
        done
    };
    // What the phases read this frame.
    struct Frame {
        // Read once per update, so the distance test, the notes and the next mark in a phase all
        // belong to the same moment.
        float now;
        engine::ScriptedInput& keys;
        dialogSystem& d;
        playerSkillsUISystem& m;
    };
    using PhaseStep = void (VillagerDriver::*)(const Frame&);

    Phase phase = Phase::showingMira;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"villager"};
    // Level time before which no phase runs. Zero lets the first phase run as soon as the window
    // opens.
    float mark = 0;
    // The key to release on the next update, empty when none is down; mouseHeld does the same for
    // mouse button 0.
    std::optional<engine::KeyCode> heldKey;
    bool mouseHeld = false;

    // Moves on to the next phase in order, played from `at` on.
    void next(float at) {
        // There is no upper limit here. The value stays inside the enum because done, the last
        // phase, never calls next.
        phase = static_cast<Phase>(static_cast<int>(phase) + 1);
        mark = at;
    }

    // The phases, one function each; the table in `update` lists them in the order of Phase.
    void showMira(const Frame& f) {
        if (SceneObject* root = villager().root.get()) root->setActive(true);
        note("Mira waits at the west end of the strip");
        next(f.now + 0.1f);
    }
    void talkToMira(const Frame& f) {
        // Until the player is within 0.6 of the spot the pilot walks to, nothing is noted and the
        // phase stays, so the test repeats on each update. The second talk normally passes at
        // once, as the player has not left the spot.
        if (flatDistance(transform().position(), Vector3(kVillagerX + 1.1f, 0, kVillagerZ)) <
            0.6f) {
            note("press the use key at Mira");
            press(f.keys, engine::KeyCode::E);
            next(f.now + 0.6f);
        }
    }
    void decline(const Frame& f) {
        // Reported before the click, so the journal shows the panel the answer was chosen from.
        reportDialog(f.d);
        clickAnswer(f.keys, f.d, "Not today.");
        next(f.now + 1.2f);
    }
    void closeDialog(const Frame& f) {
        reportDialog(f.d);
        note("click Close");
        click(f.keys, f.d.closeDialogButton.get());
        next(f.now + 0.6f);
    }
    void accept(const Frame& f) {
        reportDialog(f.d);
        // The earlier refusal moved Mira to conversation 2, whose accepting answer is worded
        // differently from the one in conversation 0.
        clickAnswer(f.keys, f.d, "Yes, I will fetch it.");
        next(f.now + 1.2f);
    }
    void openSkills(const Frame& f) {
        if (villager().mission && villager().mission->isObjectiveInProcess())
            note(std::string("mission \"") + kLanternMission + "\" given by Mira");
        // Written after the dialog was closed, so it records what accepting led to. An index of -1
        // means there is no dialog content.
        note(std::string("dialog ") + (f.d.isDialogActive() ? "still open" : "closed") +
             "; Mira's next conversation is " +
             std::to_string(villager().content ? villager().content->currentDialogIndex : -1) +
             "; skill points " + std::to_string(points()));
        note("press the skills key (" + engine::keyCodeName(kSkillsMenuKey) + ")");
        press(f.keys, kSkillsMenuKey);
        next(f.now + 0.8f);
    }
    void chooseLight(const Frame& f) {
        reportSkills(f.m);
        note("click \"" + std::string(kLanternLight) + "\" (selected on opening)");
        clickSlot(f.keys, f.m, 0, 0);
        next(f.now + 0.8f);
    }
    void confirm(const Frame& f) {
        note(std::string("confirmation ") + (f.m.isConfirmationShown() ? "shown" : "hidden") +
             "; click Confirm");
        // Both purchases use the same button, looked up by name each time. If it is not found,
        // click() does nothing and the phase still moves on.
        click(f.keys, SceneObject::find("Confirm Skill Button"));
        next(f.now + 0.8f);
    }
    void chooseNightEyes(const Frame& f) {
        reportSkills(f.m);
        note("click \"" + std::string(kNightEyes) + "\"");
        clickSlot(f.keys, f.m, 0, 1);
        next(f.now + 0.8f);
    }
    void chooseNightEyesAgain(const Frame& f) {
        reportSkills(f.m);
        note("click \"" + std::string(kNightEyes) + "\" again");
        // Night Eyes takes two clicks, the first to select the slot and the second to ask for the
        // confirmation. The light needs one, because it is already selected when the menu opens.
        clickSlot(f.keys, f.m, 0, 1);
        next(f.now + 0.8f);
    }
    void closeSkills(const Frame& f) {
        reportSkills(f.m);
        note("press the skills key (" + engine::keyCodeName(kSkillsMenuKey) + ")");
        press(f.keys, kSkillsMenuKey);
        next(f.now + 0.5f);
    }
    void skillsClosed(const Frame& f) {
        note(std::string("skills menu ") + (f.m.skillsMenuOpened ? "still open" : "closed"));
        // No pause is set, so the wait for the well begins on the next update.
        next(f.now);
    }
    void waitForWell(const Frame& f) {
        // Has no timeout of its own; it is tested on every update until the mission completes or
        // the driver's window ends.
        if (villager().mission && villager().mission->isObjectiveComplete()) {
            note(std::string("mission \"") + kLanternMission + "\" complete at the old well");
            next(f.now);
        }
    }
    void done(const Frame&) {}

    int points() const { return experience ? experience->totalExperiencePoints : 0; }
    std::string selectedName() {
        auto* slot = skillsMenu ? skillsMenu->currentSkillUIInfo() : nullptr;
        return slot ? slot->Name : std::string();
    }
    void note(const std::string& text) {
        if (journal) journal->push_back(timeStamp() + "dialog: " + text);
    }
    // Leaves height out, so the player's y does not affect whether he counts as having arrived.
    static float flatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    // Only presses; update releases. There is room for one key, so a phase may press only one: a
    // second press would overwrite heldKey and leave the first key down.
    void press(engine::ScriptedInput& keys, engine::KeyCode key) {
        keys.pressKey(key);
        heldKey = key;
    }
    void click(engine::ScriptedInput& keys, SceneObject* target) {
        auto* rect = target ? target->getComponent<engine::RectTransform>() : nullptr;
        if (!rect) return;
        const auto corners = rect->worldCorners();
        // Corners 0 and 2 are opposite, so their mean is the centre: (100, 50) and (300, 90) give
        // (200, 70). The pointer is moved there before the button goes down, so the press lands on
        // the target.
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        keys.moveMouse(Vector2(centre.x, centre.y));
        keys.pressMouseButton(0);
        mouseHeld = true;
    }
    void clickAnswer(engine::ScriptedInput& keys, dialogSystem& d, const std::string& text) {
        note("click the answer \"" + text + "\"");
        // Compares with the text on screen, so the wording must match exactly and in the language
        // shown. Inactive widgets are skipped, as they may still hold the text of an earlier line.
        // Without a match nothing is clicked.
        for (const auto& widget : d.dialogPanelInfoList)
            if (widget.dialogOptionText && widget.dialogOptionText->text == text &&
                widget.dialogOptionGameObject && widget.dialogOptionGameObject->activeInHierarchy())
                click(keys, widget.dialogOptionGameObject.get());
    }
    void clickSlot(engine::ScriptedInput& keys, playerSkillsUISystem& m, int c, int s) {
        // The indexes are not checked, so the category and slot must exist. The phases use
        // category 0 with slots 0 and 1.
        auto& slot = m.skillUICategoryInfoList[c].skillUIInfoList[s];
        if (skillSlotPanel* panel = slot.mainSkillSlotPanel.get())
            click(keys, panel->mainSkillSlotPanelInfo.skillSlot.get());
    }
    void reportDialog(dialogSystem& d) {
        std::string answers;
        for (const auto& widget : d.dialogPanelInfoList)
            if (widget.dialogOptionGameObject &&
                widget.dialogOptionGameObject->activeInHierarchy() && widget.dialogOptionText)
                answers += (answers.empty() ? "" : " | ") + widget.dialogOptionText->text;
        if (!d.isDialogActive()) {
            note("the dialog panel is closed");
            return;
        }
        // The options panel is consulted only when there are answers, since the || stops at an
        // empty list.
        note(
            "panel: " + (d.currentDialogOwnerNameText ? d.currentDialogOwnerNameText->text : "") +
            ": \"" + (d.mainLineText ? d.mainLineText->text : "") + "\"" +
            (answers.empty() || !d.dialogOptionsPanel->activeSelf() ? "" : " answers: " + answers));
    }
    // Reads the texts in the menu's widgets, not the skill data, so the journal shows what the
    // player would see.
    void reportSkills(playerSkillsUISystem& m) {
        note("skills menu " + std::string(m.skillsMenuOpened ? "open" : "shut") + ": " +
             (m.currentSkillCategoryNameText ? m.currentSkillCategoryNameText->text : "") + " / " +
             (m.currentSkillNameText ? m.currentSkillNameText->text : "") + ", cost " +
             (m.requiredSkillPointsText ? m.requiredSkillPointsText->text : "") + ", points " +
             (m.currentSkillPointsText ? m.currentSkillPointsText->text : ""));
    }
};

}  // namespace

void buildVillagerArea(std::vector<std::string>& journal) {
    SceneObject& root = SceneObject::create("Villager Area");
    // Mira, her dialog, the mission and the well are all parented to this object, so one setActive
    // call shows or hides them together. The dialog manager is created outside it.
    villager().root = &root;

    // The centre is at half the height of 1.7, which puts the box's foot at y 0.
    box("Mira", Vector3(kVillagerX, 0.85f, kVillagerZ), Vector3(0.5f, 1.7f, 0.5f))
        .transform()
        .setParent(&root.transform());

    SceneObject& talk = SceneObject::create("Mira Dialog", &root.transform());
    talk.setTag(kDeviceTag);
    talk.setLayer(kTriggerVolumeLayer);
    talk.transform().setPosition(Vector3(kVillagerX, 1, kVillagerZ));
    // Reaches at least 1.5 from Mira along x, so the spot at 1.1 where the pilot stops to press
    // the use key lies inside it.
    talk.addComponent<engine::BoxCollider>(Vector3(3, 2, 2.2f)).setIsTrigger(true);
    auto& prompt = talk.addComponent<deviceStringAction>();
    prompt.deviceName = "Mira";
    prompt.deviceAction = "Talk";
    prompt.showIcon = true;
    auto& content = talk.addComponent<dialogContentSystem>();
    content.showDialogOnwerName = true;
    // Looked up by name, so the box called Mira has to be created before this.
    content.setDialogOwnerGameObject(SceneObject::find("Mira"));
    buildConversations(content);
    // Copies the conversations into the template, so it must follow buildConversations.
    buildTranslations(content);
    villager().content = &content;
    auto& use = talk.addComponent<electronicDevice>();
    use.useMoveCameraToDevice = true;  // each press switches the use on or off
    use.sendCurrentPlayerOnEvent = true;
    use.setCurrentPlayerEvent.addPersistentListener(content,
                                                    &dialogContentSystem::setCurrentPlayer);
    use.functionToUseDevice.addPersistentListener(content, &dialogContentSystem::activateDialog);

    // The scene's dialog registry numbers the contents for the dialog save section, under the
    // number of the scene being built: the section keeps and gives back the entries of the
    // scene it is in.
    auto& manager =
        SceneObject::create(dialogManager::mainManagerName).addComponent<dialogManager>();
    manager.dialogScene = menuPause::getCurrentActiveSceneIndex();
    // Comes after Mira's content has been added and dialogScene set, because it numbers the
    // contents that exist at this point.
    manager.getAllDialogContentOnLevelAndAssignInfo();

    SceneObject& missionObject = SceneObject::create(kLanternMission, &root.transform());
    auto& mission = missionObject.addComponent<objectiveEventSystem>();
    mission.assignIDToMission(kLanternMissionID);
    mission.generalObjectiveName = kLanternMission;
    mission.generalObjectiveDescription = "Fetch Mira's lantern from the old well";
    mission.objectiveLocaltion = "The Old Well";
    mission.showMissionAcceptedPanel = false;
    objectiveEventSystem::objectiveInfo well;
    well.Name = well.objectiveName = kReachWell;
    well.objectiveDescription = "Reach the old well south of Mira";
    // The list takes a copy, so every field of well has to be set before this.
    mission.objectiveInfoList = {well};
    showMissionTextsOnHud(mission);
    villager().mission = &mission;
    missionObject.addComponent<objectiveStationSystem>().addMission(mission);

    SceneObject& place = SceneObject::create("Old Well", &root.transform());
    // At y 1 with a height of 2, the volume stands on the ground and reaches up to y 2.
    place.transform().setPosition(Vector3(kWellX, 1, kWellZ));
    // Keeps the volume out of the way of raycasts that leave out this layer.
    place.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    place.addComponent<engine::BoxCollider>(Vector3(1.2f, 2, 1.2f)).setIsTrigger(true);
    place.addComponent<WellPlace>();
    SceneObject& rim = SceneObject::create("Old Well Rim", &place.transform());
    // The parent is at y 1, so the rim's centre lies at 0.1 and its 0.2 thickness spans 0 to 0.2.
    rim.transform().setLocalPosition(Vector3(0, -0.9f, 0));
    giveBoxLook(rim, Vector3(1, 0.2f, 1));

    // Done last, once everything is built and linked. The driver switches the root on, either in
    // its first phase or at once when the level is played by hand.
    root.setActive(false);
    journal.push_back(
        "Villager built: Mira with 3 conversations in " +
        std::to_string(content.mainDialogContentTemplate->completeDialogInfoTemplateList.size()) +
        " languages, the mission \"" + kLanternMission + "\", the old well");
}

void addVillagerAreaDrivers(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* skills = player.getComponent<playerSkillsSystem>();
    auto* experience = player.getComponent<playerExperienceSystem>();
    // Nothing is added unless all three are present; skills is needed only for this test.
    if (!registry || !skills || !experience) return;

    auto& dialog = player.addComponent<dialogSystem>();
    dialog.playerGameObject = &player;
    // These may still be empty at this point, in which case the driver's start fills in three of
    // them: the devices system, the pause manager and the controller.
    dialog.usingDevicesManager = registry->mainUsingDevicesSystem;
    dialog.mainPlayerStatsSystem = registry->mainPlayerStatsSystem;
    dialog.pauseManager = registry->mainPauseManager;
    dialog.mainPlayerController = registry->mainPlayerController;
    registry->mainDialogSystem = &dialog;
    buildDialogPanel(dialog);

    // The player's own skills menu, which his set-up gives him in every level.
    auto* menu = player.getComponent<playerSkillsUISystem>();
    // The dialog system stays on the player, but no driver is added. As the driver is what
    // switches the area's root on, Mira then stays out of sight.
    if (!menu) return;

    auto& driver = player.addComponent<VillagerDriver>();
    driver.journal = &journal;
    driver.dialog = &dialog;
    driver.skillsMenu = menu;
    driver.experience = experience;
    // Connects the menu's refusal to the journal, which then names the skill selected at that
    // moment.
    menu->eventOnNotEnoughSkillPoints.addPersistentListener(driver, &VillagerDriver::notEnough);
}

std::vector<DemoPilot::Step> villagerAreaSteps() {
    using S = DemoPilot;
    // The first walk starts 0.2 after the driver's window opens, once Mira is shown. The driver's
    // pauses from the first use key press to the shut skills menu add up to 10.1 seconds, so
    // kWellWalkTime must leave at least that after the arrival for the menu to be closed first.
    // The second walk aims 0.2 from the well's centre, inside its 1.2 wide trigger.
    return {
        S::walkToStep(kVillagerStart + 0.2f, "walk to Mira",
                      Vector3(kVillagerX + 1.1f, 0, kVillagerZ), false, 0.3f),
        S::walkToStep(kWellWalkTime, "walk to the old well", Vector3(kWellX + 0.2f, 0, kWellZ),
                      false, 0.3f),
        DemoPilot::Step{kWellWalkTime + 4, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
