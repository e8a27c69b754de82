/*
 * Builds a Yes/No box over a menu and runs the guarded action on Yes. The MenuQuestion sits on the
 * menu, not on the cover it shows and hides, so hiding the cover leaves it active.
 */
#include "content/ui/menuQuestion.h"

#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"

namespace content {

using engine::Color;
using engine::Vector2;

void MenuQuestion::ask() {
    if (!allowed || allowed()) show(true);
}

// The cover is already down when `act` runs; with no `act` set, Yes only hides it.
void MenuQuestion::yes() {
    show(false);
    if (act) act();
}

void MenuQuestion::show(bool state) {
    if (engine::SceneObject* c = cover.get()) c->setActive(state);
}

MenuQuestion& menuQuestion(engine::SceneObject& menu, engine::SceneObject& coverParent,
                           const std::string& name, const std::string& buttons,
                           const std::string& questionKey, Vector2 boxSize) {
    // A size of (0, 0) makes menuPanel stretch over its whole parent.
    engine::SceneObject& cover = menuPanel(coverParent, name, Vector2(0, 0), Color(0, 0, 0, 0.6f));
    engine::SceneObject& box =
        menuPanel(cover, name + " Box", boxSize, Color(0.1f, 0.12f, 0.16f, 1));
    menuLabel(box, questionKey, Vector2(0, boxSize.y / 2 - 60), 28);
    // Yes and No side by side in the box's lower half, each a little under half its width.
    const float width = boxSize.x / 2 - 50;
    // In a box 600 wide, width is 250 and x is 145, so Yes and No each span 20 to 270 from the
    // centre: a gap of 40 between them and 30 at each edge.
    const float x = boxSize.x / 4 - 5;
    const float y = -boxSize.y / 2 + 60;
    engine::Button& yes = menuButton(box, buttons + " Yes Button", "Yes", Vector2(-x, y));
    engine::Button& no = menuButton(box, buttons + " No Button", "No", Vector2(x, y));
    for (engine::Button* b : {&yes, &no})
        b->sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(width, 56);
    // Hidden directly, since `answers` gets its cover only below and show does nothing without
    // one.
    cover.setActive(false);

    auto& answers = menu.addComponent<MenuQuestion>();
    answers.cover = &cover;
    yes.onClick.addPersistentListener(answers, &MenuQuestion::yes);
    no.onClick.addPersistentListener(answers, &MenuQuestion::no);
    return answers;
}

}  // namespace content
