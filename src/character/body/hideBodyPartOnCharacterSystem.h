// Hides body parts (an exploding head, a severed hand): a bone shrunk to zero scale, or a mount
// point's object or collider switched off, optionally with a short slow motion; what was hidden
// can be brought back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class hideBodyPartOnCharacterSystem : public engine::Behaviour {
  public:
    bool hideBodyPartEnabled = true;
    bool useTimeBullet = true;
    float timeBulletDuration = 3;
    float timeScale = 0.2f;
    bool storeHiddenBodyPartsEnabled = false;
    Ref<Transform> currentBodyPartToHide;
    std::vector<Ref<Transform>> storedHiddentBodyPartsList;
    // The character root, for the mount points.
    Ref<Transform> characterTransform;

    void hideBodyPart(Transform* newBodyPart);
    void hideBodyPart();
    void hideBodyPartFromMountPoint(const std::string& mountPointPartName);
    void hideBodyPartWithoutBulletTimeCheck(Transform* newBodyPart);
    void hideBodyPartWithoutBulletTimeCheck();
    void hideBodyPartFromMountPointWithoutBulletTimeCheck(const std::string& mountPointPartName);
    void activateBodyPartFromMountPoint(const std::string& name) {
        setActiveStateBodyPartFromMountPoint(name, true);
    }
    void deactivateBodyPartFromMountPoint(const std::string& name) {
        setActiveStateBodyPartFromMountPoint(name, false);
    }
    void setEnabledStateColliderBodyPartFromMountPoint(const std::string& name) {
        setColliderStateFromMountPoint(name, true);
    }
    void setDisabledStateColliderBodyPartFromMountPoint(const std::string& name) {
        setColliderStateFromMountPoint(name, false);
    }
    // Brings back every remembered part: zero scales become one, switched-off objects come on.
    void resetHiddenBodyPartsList();
    void setUseTimeBulletValue(bool state) { useTimeBullet = state; }
    void setHideBodyPartEnabledState(bool state) { hideBodyPartEnabled = state; }
    void setUseTimeBulletValueFromEditor(bool state) { setUseTimeBulletValue(state); }
    void setHideBodyPartEnabledStateFromEditor(bool state) { setHideBodyPartEnabledState(state); }
    void updateComponent() {}

  private:
    Transform* mountPoint(const std::string& name) const;
    void setBodyPartScale();
    void remember(Transform& part);
    void setActiveStateBodyPartFromMountPoint(const std::string& name, bool state);
    void setColliderStateFromMountPoint(const std::string& name, bool state);
};
