// A menu button that opens the full version's web page in the desktop's browser.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Button;
}

class MainMenuButton : public engine::Behaviour {
  public:
    std::string fullVersionLink;
    Ref<engine::Button> button;

    void start() override;
    void onDestroy() override;
    // The address goes to the opener as one argument; other than web, mail and file addresses
    // are refused by it with a warning.
    void OnButtonClick();

  private:
    engine::ListenerToken clickToken_;
};
