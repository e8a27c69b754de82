// One named entry of a shake list: the shake for third person and the one for first person.
#pragma once

#include <string>

#include "src/camera/externalShakeInfo.h"

class externalShakeInfoListElement {
  public:
    std::string name;
    // One shake for both views: the third-person one.
    bool sameValueBothViews = false;
    bool useDamageShakeInThirdPerson = false;
    externalShakeInfo thirdPersonDamageShake;
    bool useDamageShakeInFirstPerson = false;
    externalShakeInfo firstPersonDamageShake;
};
