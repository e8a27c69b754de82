// The player's dialog player. A dialog content hands it a conversation (setNewDialogContent);
// it shows the nodes in the dialog panel (the line, the speaker's name, answer buttons, next and
// close buttons) or, for overlay conversations, as a line of text while the player keeps
// playing. It follows node links and answers, asks conditions, tests answers against the
// player's stats, fires node events, plays line sounds and dialog animations, stops when the
// player walks away, and on closing tells the content which conversation comes next.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class completeDialogInfo;
class completeDialogInfoTemplate;
class dialogContentSystem;
class dialogInfo;
class dialogLineInfo;
class menuPause;
class playerController;
class playerStatsSystem;
class remoteEventSystem;
class simpleDialogInfo;
class usingDevicesSystem;
namespace Trelvik::Audio {
struct AudioElement;
}
namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Task;
class Text;
}  // namespace engine

class dialogSystem : public engine::Behaviour {
  public:
    // One pooled answer widget.
    struct dialogPanelInfo {
        std::string Name;
        Ref<SceneObject> dialogOptionGameObject;
        Ref<engine::Button> dialogOptionButton;
        Ref<engine::Text> dialogOptionText;
    };

    Color regularAnswerColor = Color(1, 1, 1, 1);
    Color notAvailableAnswerColor = Color(1, 0, 0, 1);
    Color availableAnswerColor = Color(0, 1, 0, 1);
    std::string dialogueActiveAnimatorName = "Dialogue Active";
    bool showDebugPrint = false;

    Event<> eventOnPausePlayerActionsInput;
    Event<> eventOnResumePlayerActionsInput;

    // The panel and its widgets (scene data).
    Ref<SceneObject> dialogPanel;
    Ref<engine::Text> currentDialogOwnerNameText;
    Ref<SceneObject> dialogContentWithoutOptions;
    Ref<SceneObject> dialogContentWithOptions;
    Ref<engine::Text> mainLineText;
    Ref<Transform> mainLineTextWithoutOptions;
    Ref<Transform> mainLineTextWithOptions;
    Ref<SceneObject> dialogOptionsPanel;
    Ref<engine::RectTransform> dialogOptionsPanelRectTransform;
    Ref<Transform> dialogOptionsParent;
    Ref<SceneObject> nextLineButton;
    Ref<SceneObject> closeDialogButton;
    Ref<engine::ScrollRect> dialogOptionsScrollRect;
    Ref<engine::RectTransform> dialogOptionsScrollRectRectTransform;
    Ref<SceneObject> dialogOptionPrefab;
    Ref<engine::RectTransform> dialogOptionsWithDialogLinePosition;
    Ref<engine::RectTransform> dialogOptionsWithoutDialogLinePosition;
    Ref<engine::RectTransform> dialogOptionsListSizeWithDialog;
    Ref<engine::RectTransform> dialogOptionsListSizeWithoutDialog;
    Ref<SceneObject> simpleDialogContent;
    Ref<engine::Text> simpleDialogText;
    Ref<AudioSource> dialogAudioSource;

    // The player.
    Ref<SceneObject> playerGameObject;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<menuPause> pauseManager;
    Ref<playerController> mainPlayerController;
    Ref<Animator> mainAnimator;

    // Run time.
    std::string currentLanguage;
    std::vector<dialogPanelInfo> dialogPanelInfoList;
    Ref<dialogContentSystem> currentDialogContentSystem;
    Ref<dialogContentSystem> previousDialogContentSystem;
    int currentDialogContentIndex = 0;
    bool dialogActive = false;
    bool dialogInProcess = false;
    bool textingShowingPartByPart = false;
    std::string currentDialogLine;
    std::string previousDialogLine;
    float lastTimeDialogStarted = 0;
    bool useAnimations = false;
    Ref<Animator> currentCharacterAnimator;
    bool playingCharacterAnimation = false;
    bool playingPlayerAnimation = false;
    bool useDialogContentTemplate = false;
    Ref<remoteEventSystem> currentRemoteEventSystem;
    int currentDialogAnswerIndex = -1;

    void start() override;
    void update() override;

    void setNewDialogContent(dialogContentSystem* content);
    void updateDialogContent();
    void setNextDialog();
    void setDialogContentAnswer(engine::Button* button);
    void setDialogAnswerConditionCheckResult(bool state);
    void setNextDialogWithConditionCheckResult(bool state);
    void checkDialogEvents();
    void closeDialog();
    void inputPlayNextDialogWioutPausingPlayer();
    void checkCurrentGameLanguage();

    void setDialogAnimatorState(bool state);
    void disableDialogCharacterAnimatorState(float delayToDisable);
    void stopDisableDialogCharacterAnimatorStateCoroutine();
    void disableDialogComponents();
    void resetDialogOptionsPanelRectTransform();

    // Overlay playback: the lines follow one another on their own timing or on the next input,
    // revealed whole, piece by piece or letter by letter.
    void playDialogWithoutPausingPlayer();
    void playDialogWithoutPausingPlayerOneByOne();
    void playNextDialogWithoutPausingPlayer();
    void playNextDialogWithoutPausingPlayerShowingDialogLinePartByPart();
    void stopPlayNextDialogWithoutPausingPlayerShowingDialogLinePartByPartCoroutine();
    void stopPlayDialogWithoutPausingPlayerCoroutine();

    bool isDialogActive() const { return dialogActive; }
    bool isDialogInProcess() const { return dialogInProcess; }
    // What is playing: the conversation, its node list and the node last entered (none when no
    // dialog has started or the content went away).
    completeDialogInfo* currentCompleteDialogInfo();
    std::vector<dialogInfo>* currentDialogInfoList();
    dialogInfo* currentDialogInfo();
    // The text the player would read for node `index`: from the template in template mode.
    std::string nodeOwnerName(int index);
    std::string nodeContent(int index);

    const engine::MessageTable* messageTable() const override;

  private:
    // Copies of the conversation's settings, taken at each start.
    bool playDialogWithoutPausingPlayerActions = false;
    bool showDialogLineWordByWord = false;
    bool showDialogLineLetterByLetter = false;
    bool playDialogsAutomatically = true;
    bool canUseInputToSetNextDialog = true;
    bool showFullDialogLineOnInputIfTextPartByPart = true;
    bool useCustomTextAnchorAndAligment = false;
    bool stopDialogIfPlayerDistanceTooFar = false;
    float maxDistanceToStopDialog = 0;
    bool rewindLastDialogIfStopped = false;
    bool pausePlayerMovementInput = false;
    bool pausePlayerActionsInput = false;

    // The conversation playing, by position (the content's list is scene data), and the node
    // last entered; the template entry in template mode.
    int playingConversationIndex = -1;
    int currentDialogInfoIndex = -1;
    int templateEntryIndex = -1;
    Trelvik::Audio::AudioElement* currentPlayingDialogAudioElement = nullptr;
    Ref<dialogContentSystem> soundOwner;

    engine::TaskHandle overlayCoroutine;
    engine::TaskHandle lineCoroutine;
    engine::TaskHandle animationCoroutine;
    engine::TaskHandle playerAnimatorCoroutine;
    engine::TaskHandle layoutCoroutine;

    std::vector<simpleDialogInfo>* templateNodes();
    simpleDialogInfo* templateNode(int index);
    std::string answerText(int nodeIndex, int answerIndex);
    void showNode(int index);
    int drawRandomTarget(bool useRange, Vector2 range, const std::vector<int>& list);
    void stopLineSound();
    void placeRect(engine::RectTransform* target, engine::RectTransform* source);
    void setSimpleText(const std::string& text);
    void debugPrint(const std::string& text) const;
    void cutOffOverlay(dialogContentSystem& content);

    engine::Task playAnimation(std::string name, float delay, bool onPlayer, bool enableLayer,
                               std::string layerName);
    engine::Task disablePlayerAnimatorStateAfter(float delay);
    engine::Task layoutTask();
    engine::Task automaticSequence();
    engine::Task lineSequence();
    // The steps that reveal node `index` in the overlay text box after it is shown: the text
    // of each step and the wait after it.
    struct revealStep {
        std::string text;
        float wait = 0;
    };
    std::vector<revealStep> revealSteps(int index);
    static float closingTime(float delayToShowNextDialogLine, float waited);
};
