// What a character wears (the armor and cloth pieces, the accessories and the base-body parts
// of its appearance) hidden or shown with its body: hidden while the camera looks out from its
// head, or while the character is hidden, and shown again afterwards. While hidden, a piece put
// on only joins the worn lists and shows once the character is shown.
#pragma once

#include "src/prelude.h"

class wornPiecesView {
  public:
    // Finds the appearance below the character's root; a character without one is left alone.
    static void setHiddenState(SceneObject& character, bool hidden);
};
