#include "src/core/audio/AudioManager.h"

#include "engine/core/sceneObject.h"
#include "src/core/audio/IExternalAudioPlayer.h"

namespace Trelvik::Audio {

void AudioManager::awake() {
    AudioManager* current = Instance();
    if (!current) {
        Instance(this);
    } else if (current != this) {
        // A second manager: only this component goes, its object stays.
        engine::Object::destroy(this);
    }
}

IExternalAudioPlayer* AudioManager::GetExternalAudioPlayer() const {
    return sceneObject().getComponent<IExternalAudioPlayer>();
}

}  // namespace Trelvik::Audio
