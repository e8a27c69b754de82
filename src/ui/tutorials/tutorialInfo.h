// One tutorial: a named frame of pages shown one at a time over the game, optionally with video
// clips, and how it opens, turns its pages and sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class AudioClip;
class RawImage;
class VideoClip;
}  // namespace engine

struct panelInfo {
    std::string Name;
    Ref<SceneObject> panelGameObject;
};

struct videoInfo {
    std::string Name = "New Video";
    Ref<engine::RawImage> videoRawImage;
    Ref<engine::VideoClip> videoFile;
    bool useVideoAudio = true;
    float videoAudioVolume = 1;
    bool loopVideo = true;
    engine::TaskHandle currentTutorialVideoCoroutine;
};

struct tutorialInfo {
    std::string Name;
    Ref<SceneObject> panelGameObject;
    std::vector<panelInfo> tutorialPanelList;
    bool unlockCursorOnTutorialActive = false;
    bool useActionButtonToMoveThroughTutorial = false;
    bool pressAnyButtonToNextTutorial = false;
    float timeToEnableKeys = 1;
    float openTutorialDelay = 0;
    bool setCustomTimeScale = false;
    float customTimeScale = 0;
    bool useSoundOnTutorialOpen = false;
    Ref<engine::AudioClip> soundOnTutorialOpen;
    Trelvik::Audio::AudioElement onTutorialOpenAudioElement;
    bool playTutorialOnlyOnce = false;
    bool tutorialPlayed = false;
    bool containsVideo = false;
    std::vector<videoInfo> videoInfoList;
    bool setNextPanelWhenVideoEnds = false;
    int currentVideoIndex = 0;
};
