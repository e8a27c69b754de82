// The display's own mode applied in full screen, shared by the resolution components.
#pragma once

#include <string>

namespace mobileResolution {

void displayModeFullScreen();
std::string sizeText(int width, int height);

}  // namespace mobileResolution
