// The scene's tutorial canvas: it owns the tutorials and the parts they share (the tutorials
// panel, the video panel with its player, the video sound source), and opens a tutorial from
// its list through the player's tutorial system.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"
#include "src/ui/tutorials/tutorialInfo.h"

namespace engine {
class AudioSource;
}
class playerTutorialSystem;

class tutorialUISystem : public engine::Behaviour {
  public:
    std::vector<tutorialInfo> tutorialInfoList;
    Ref<Transform> tutorialsPanel;
    Ref<engine::AudioSource> videoAudioSource;
    Ref<Transform> mainVideoPlayerPanel;
    Ref<playerTutorialSystem> mainPlayerTutorialSystem;

    void start() override;

    // Opens the named tutorial as a list opening (once-only tutorials open again); nothing
    // without a player tutorial system.
    void activateTutorialByName(const std::string& tutorialName);
    // Finds the scene's player tutorial system when none is set, and links both ways.
    void searchPlayerTutorialSystem();

    Transform* getTutorialsPanel() const { return tutorialsPanel.get(); }
    engine::AudioSource* getVideoAudioSource() const { return videoAudioSource.get(); }
    Transform* getMainVideoPlayerPanel() const { return mainVideoPlayerPanel.get(); }
    std::vector<tutorialInfo>& getTutorialInfoList() { return tutorialInfoList; }
    void updateComponent() {}
};
