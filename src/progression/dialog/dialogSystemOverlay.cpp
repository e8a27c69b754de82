// The overlay playback of the dialog player: conversations spoken while the player keeps
// playing, each node's owner name and line in the overlay text box, one node after another on
// their own timing or on the next input, a line revealed whole, piece by piece or letter by
// letter. All waits are timed tasks in game time.
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "src/progression/dialog/dialogContentSystem.h"
#include "src/progression/dialog/dialogSystem.h"

namespace {

// The length in bytes of the first `count` characters of a UTF-8 text.
std::size_t prefixBytes(const std::string& text, std::size_t count) {
    // Each outer turn takes one lead byte and then the continuation bytes (10xxxxxx) behind it, so
    // a cut never falls inside a character. For "aéb", 4 bytes long, a count of 2 gives 3; a count
    // beyond the text gives its full size.
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size() && seen < count; ++seen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Counts the bytes that begin a character and passes over continuation bytes: "aéb" has 4 bytes
// and gives 3.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// What is left to wait once a reveal has used up part of the node's delay: 3 seconds with 2 waited
// leave 1. Without a timed reveal the delay comes back unchanged. The absolute value keeps the
// result from going below zero after a long reveal, so 2 seconds with 5 waited give 3.
float dialogSystem::closingTime(float delayToShowNextDialogLine, float waited) {
    return waited > 0 ? std::fabs(delayToShowNextDialogLine - waited) : delayToShowNextDialogLine;
}

void dialogSystem::playDialogWithoutPausingPlayer() {
    if (playDialogsAutomatically) {
        // The running task is stopped before its handle is overwritten; otherwise two sequences
        // would step the same index and write to the same text box.
        stopPlayDialogWithoutPausingPlayerCoroutine();
        overlayCoroutine = startTask(automaticSequence());
        return;
    }
    // Both one-by-one methods add one before they read a node, so -1 makes node 0 the first one
    // shown.
    currentDialogContentIndex = -1;
    playDialogWithoutPausingPlayerOneByOne();
}

void dialogSystem::playDialogWithoutPausingPlayerOneByOne() {
    if (dialogInProcess) stopPlayDialogWithoutPausingPlayerCoroutine();
    dialogInProcess = true;
    if (dialogContentSystem* content = currentDialogContentSystem.get())
        content->setDialogInProcessState(true);
    if (showDialogLineWordByWord || showDialogLineLetterByLetter)
        playNextDialogWithoutPausingPlayerShowingDialogLinePartByPart();
    else
        playNextDialogWithoutPausingPlayer();
}

namespace {

// Common end of the two one-by-one methods, reached when the index passes the last node or no node
// list is found. It lowers the flag on the player and on the content, both raised when the
// playback began.
void endOverlay(dialogSystem& player) {
    player.closeDialog();
    player.dialogInProcess = false;
    if (dialogContentSystem* content = player.currentDialogContentSystem.get())
        content->setDialogInProcessState(false);
}

}  // namespace

// Steps to the next node and shows it at once, or ends the playback after the last one. The flag
// check makes an input that comes after the end do nothing.
void dialogSystem::playNextDialogWithoutPausingPlayer() {
    if (!dialogInProcess) return;
    auto* nodes = currentDialogInfoList();
    // Raised before the range check: with 3 nodes, a call at index 2 makes it 3, which ends the
    // conversation.
    ++currentDialogContentIndex;
    if (nodes && currentDialogContentIndex < int(nodes->size()))
        updateDialogContent();
    else
        endOverlay(*this);
}

void dialogSystem::playNextDialogWithoutPausingPlayerShowingDialogLinePartByPart() {
    if (!dialogInProcess) return;
    auto* nodes = currentDialogInfoList();
    ++currentDialogContentIndex;
    if (nodes && currentDialogContentIndex < int(nodes->size())) {
        // A line still being revealed is cut off here, so that its task cannot go on writing over
        // the next node's text.
        stopPlayNextDialogWithoutPausingPlayerShowingDialogLinePartByPartCoroutine();
        lineCoroutine = startTask(lineSequence());
    } else {
        endOverlay(*this);
    }
}

// The flag is cleared by hand because a task stopped midway does not get to the line that clears
// it.
void dialogSystem::stopPlayNextDialogWithoutPausingPlayerShowingDialogLinePartByPartCoroutine() {
    textingShowingPartByPart = false;
    stopTask(lineCoroutine);
}

void dialogSystem::stopPlayDialogWithoutPausingPlayerCoroutine() {
    stopTask(overlayCoroutine);
}

// Builds the reveal as a list of texts, each holding the owner prefix and all of the line shown so
// far, with the seconds to wait after it. With neither reveal flag set the list is empty; with
// both set the letter steps follow the word steps.
std::vector<dialogSystem::revealStep> dialogSystem::revealSteps(int index) {
    std::vector<revealStep> steps;
    auto* conversation = currentCompleteDialogInfo();
    if (!conversation) return steps;
    const std::string prefix = nodeOwnerName(index) + ": ";
    const std::string line = nodeContent(index);
    if (showDialogLineWordByWord) {
        // Cut after every '.', ',' and ';', each piece keeping its mark. The pieces are joined
        // by one blank in place of the blanks they began with, so that the revealed line ends
        // as the whole line reads.
        std::string shown = prefix;
        std::size_t from = 0;
        // Runs one past the last byte so that the words behind the last mark form a piece too:
        // "Hi, you" gives "Hi," at index 2 and "Hi, you" at index 7. A line that ends in a mark
        // gets one more step there, with an empty piece and its own wait.
        for (std::size_t i = 0; i <= line.size(); ++i) {
            const bool mark =
                i < line.size() && (line[i] == '.' || line[i] == ',' || line[i] == ';');
            if (!mark && i < line.size()) continue;
            const std::size_t end = mark ? i + 1 : i;
            std::size_t start = from;
            while (start < end && line[start] == ' ') ++start;
            if (from > 0) shown += " ";
            shown += line.substr(start, end - start);
            steps.push_back({shown, conversation->dialogLineWordSpeed});
            from = end;
        }
    }
    if (showDialogLineLetterByLetter) {
        const std::size_t count = characterCount(line);
        // Starting at 0 shows the prefix alone first: "Hey" gives an empty line, "H" and "He",
        // each with a wait, before the whole line.
        for (std::size_t j = 0; j < count; ++j)
            steps.push_back({prefix + line.substr(0, prefixBytes(line, j)),
                             conversation->dialogLineLetterSpeed});
        // The letter steps stop one short of the line: it ends shown whole, without a wait.
        steps.push_back({prefix + line, 0});
    }
    return steps;
}

// Plays the conversation from start to end in one task: for each node the delay before it, the
// reveal steps, then what closingTime leaves. The turn counter picks the delays and
// currentDialogContentIndex the text; both grow by one per turn, so they name the same node when
// the index starts at 0.
engine::Task dialogSystem::automaticSequence() {
    dialogInProcess = true;
    if (dialogContentSystem* content = currentDialogContentSystem.get())
        content->setDialogInProcessState(true);
    textingShowingPartByPart = true;
    for (int i = 0;; ++i) {
        // Fetched again on every turn, since other code runs during the waits and may change the
        // conversation. The delays are copied out for the same reason, before the first wait.
        auto* nodes = currentDialogInfoList();
        if (!nodes || i >= int(nodes->size())) break;
        const float before = (*nodes)[i].delayToShowThisDialogLine;
        const float after = (*nodes)[i].delayToShowNextDialogLine;
        if (before > 0) co_await engine::waitForSeconds(before);
        const int index = currentDialogContentIndex;
        if (showDialogLineWordByWord || showDialogLineLetterByLetter)
            currentDialogLine = nodeContent(index);
        updateDialogContent();
        float waited = 0;
        for (const revealStep& step : revealSteps(index)) {
            setSimpleText(step.text);
            // A step without a wait is written and left at once, so the whole line that ends a
            // letter reveal runs straight into the closing wait.
            if (step.wait <= 0) continue;
            waited += step.wait;
            co_await engine::waitForSeconds(step.wait);
        }
        const float closing = closingTime(after, waited);
        if (closing > 0) co_await engine::waitForSeconds(closing);
        ++currentDialogContentIndex;
        nodes = currentDialogInfoList();
        if (!nodes || currentDialogContentIndex >= int(nodes->size())) break;
    }
    if (completeDialogInfo* conversation = currentCompleteDialogInfo())
        playDialogWithoutPausingPlayerActions = conversation->playDialogWithoutPausingPlayerActions;
    // The close stops the overlay task: this one, which ends here on its own.
    overlayCoroutine = engine::TaskHandle();
    closeDialog();
    dialogInProcess = false;
    textingShowingPartByPart = false;
    if (dialogContentSystem* content = currentDialogContentSystem.get())
        content->setDialogInProcessState(false);
}

// Reveals a single node and leaves currentDialogContentIndex alone; the next node comes with the
// next call that steps the index. textingShowingPartByPart stays set through the closing wait, not
// just until the last piece is shown.
engine::Task dialogSystem::lineSequence() {
    textingShowingPartByPart = true;
    const int index = currentDialogContentIndex;
    auto* nodes = currentDialogInfoList();
    if (!nodes || index < 0 || index >= int(nodes->size())) co_return;
    const float before = (*nodes)[index].delayToShowThisDialogLine;
    const float after = (*nodes)[index].delayToShowNextDialogLine;
    if (before > 0) co_await engine::waitForSeconds(before);
    if (showDialogLineWordByWord || showDialogLineLetterByLetter)
        currentDialogLine = nodeContent(index);
    updateDialogContent();
    float waited = 0;
    for (const revealStep& step : revealSteps(index)) {
        setSimpleText(step.text);
        if (step.wait <= 0) continue;
        waited += step.wait;
        co_await engine::waitForSeconds(step.wait);
    }
    const float closing = closingTime(after, waited);
    if (closing > 0) co_await engine::waitForSeconds(closing);
    textingShowingPartByPart = false;
}
