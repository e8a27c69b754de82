/*
 * Holds the edited text as code points in chars_, with a UTF-8 copy in text_, and a selection
 * between anchor_ and focus_, which is also the caret. Text set by code goes through assign and
 * filtered, typed characters through typed to insert or backspace; these paths end in changed,
 * which brings text_ and the display up to date and then notifies. update feeds the frame's input
 * in while focused_ is set, and activateInputField and deactivateInputField open and close the
 * edit.
 */
#include "engine/ui/inputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/axisEventData.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8Text.h"

namespace engine {

void InputField::awake() {
    Selectable::awake();
    refreshDisplay();
}

void InputField::onEnable() {
    Selectable::onEnable();
    focused_ = false;
    refreshDisplay();
}

void InputField::onDisable() {
    // At engine teardown the listeners' objects are going too: drop the focus silently.
    if (Engine* e = Engine::current(); focused_ && e && !e->isTearingDown()) deactivateInputField();
    // Covers teardown, where deactivateInputField was skipped and onEndEdit does not fire.
    focused_ = false;
    Selectable::onDisable();
}

// ---- text ----

bool InputField::multiLine() const {
    return lineType != LineType::SingleLine && contentType_ == ContentType::Standard;
}

// Replays the characters as if each were typed at the end of what was kept so far, so the rules
// that look at neighbours work here too. As an IntegerNumber "-1-2" becomes "-12": the second
// minus arrives at position 2 and is refused.
std::u32string InputField::filtered(const std::u32string& chars) const {
    std::u32string out;
    for (char32_t c : chars) {
        if ((c == U'\n' || c == U'\r') && !multiLine()) continue;
        // The limit counts kept characters, so refused ones use up no room: a Pin with limit 3
        // turns "1a2b3" into "123".
        if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
        const char32_t v = c == U'\n' ? c
                                      : InputCharacterValidator::validate(
                                            contentType_, out, static_cast<int>(out.size()), c);
        if (v != 0) out.push_back(v);
    }
    return out;
}

void InputField::assign(const std::string& value, bool notify) {
    chars_ = filtered(Utf8Text::decode(value));
    // The new text may be shorter; both ends are brought back into range before changed can call
    // listeners that read the selection.
    anchor_ = clampPosition(anchor_);
    focus_ = clampPosition(focus_);
    changed(notify);
}

// Needs chars_, anchor_ and focus_ in their final state, because onValueChanged listeners may read
// or change the field. Setting an equal text refreshes the display but fires nothing.
void InputField::changed(bool notify) {
    const std::string next = Utf8Text::encode(chars_);
    const bool differs = next != text_;
    text_ = next;
    refreshDisplay();
    if (differs && notify) onValueChanged.invoke(text_);
}

void InputField::setCharacterLimit(int limit) {
    if (limit < 0) {
        Debug::logWarning("InputField " + sceneObject().name() + ": character limit " +
                              std::to_string(limit) + " refused, using 0 (no limit)",
                          this);
        limit = 0;
    }
    characterLimit_ = limit;
    // text_ is passed by reference to the method that replaces it; this works because assign has
    // decoded it before changed writes to it.
    assign(text_, true);
}

void InputField::setContentType(ContentType type) {
    contentType_ = type;
    // The type is stored first, since filtered reads contentType_.
    assign(text_, true);
}

std::string InputField::displayedText() const {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
        return Utf8Text::encode(std::u32string(chars_.size(), asteriskChar));
    return text_;
}

void InputField::refreshDisplay() {
    if (textComponent) {
        textComponent->text = displayedText();
        // A single line runs on past the field's end rather than breaking onto a second line.
        if (lineType == LineType::SingleLine)
            textComponent->horizontalOverflow = HorizontalWrapMode::Overflow;
    }
    if (placeholder) placeholder->setEnabled(chars_.empty());
}

// ---- caret and selection ----

bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0) return true;
    // At 0.85 blinks per second the period is about 1.18 s, and the caret shows for the first 0.59
    // s of each. Counting from focusedAt_ makes it visible as soon as the field gets the focus.
    const float period = 1.0f / caretBlinkRate;
    return std::fmod(Time::unscaledTime() - focusedAt_, period) < period * 0.5f;
}

int InputField::clampPosition(int p) const {
    return std::clamp(p, 0, static_cast<int>(chars_.size()));
}

void InputField::setCaretPosition(int position) {
    focus_ = anchor_ = clampPosition(position);
}

void InputField::setSelectionAnchorPosition(int position) {
    anchor_ = clampPosition(position);
}

void InputField::setSelectionFocusPosition(int position) {
    focus_ = clampPosition(position);
}

std::string InputField::selectedText() const {
    const int a = std::min(anchor_, focus_), b = std::max(anchor_, focus_);
    return Utf8Text::encode(std::u32string_view(chars_).substr(a, b - a));
}

void InputField::moveCaret(int to, bool extend) {
    // Without shift an arrow first collapses a selection.
    focus_ = clampPosition(to);
    if (!extend) anchor_ = focus_;
}

// Returns the caret position one line up (negative direction) or down, keeping the column where
// the target line is long enough. In "abcd\nef\nghi" down from 3 gives min(5 + 3, 7) = 7, the end
// of "ef". The column is taken afresh from focus_ each time, so the next down goes to column 2,
// position 10.
int InputField::lineMove(int direction) const {
    if (!multiLine()) return direction < 0 ? 0 : static_cast<int>(chars_.size());
    const int n = static_cast<int>(chars_.size());
    int lineStart = focus_;
    while (lineStart > 0 && chars_[lineStart - 1] != U'\n') --lineStart;
    const int column = focus_ - lineStart;
    if (direction < 0) {
        if (lineStart == 0) return 0;
        int prevStart = lineStart - 1;
        while (prevStart > 0 && chars_[prevStart - 1] != U'\n') --prevStart;
        return std::min(prevStart + column, lineStart - 1);
    }
    int lineEnd = focus_;
    while (lineEnd < n && chars_[lineEnd] != U'\n') ++lineEnd;
    if (lineEnd == n) return n;
    int nextEnd = lineEnd + 1;
    while (nextEnd < n && chars_[nextEnd] != U'\n') ++nextEnd;
    return std::min(lineEnd + 1 + column, nextEnd);
}

// ---- editing ----

void InputField::eraseSelection() {
    // Changes just chars_ and the selection; the caller must follow with changed to update text_
    // and the display.
    const int a = std::min(anchor_, focus_), b = std::max(anchor_, focus_);
    chars_.erase(a, b - a);
    anchor_ = focus_ = a;
}

void InputField::insert(char32_t c) {
    if (readOnly) return;
    // Works on a copy, so a refused character leaves the selected text and the selection as they
    // were.
    std::u32string base = chars_;
    const int a = std::min(anchor_, focus_), b = std::max(anchor_, focus_);
    base.erase(a, b - a);
    // Checked after the selection is taken out: a full field still accepts a character that
    // replaces selected ones.
    if (characterLimit_ > 0 && static_cast<int>(base.size()) >= characterLimit_) return;
    char32_t v = c;
    // A line break goes to neither validator; typed lets it through for MultiLineNewline fields
    // alone.
    if (c != U'\n') {
        // The validator sees the text without the selection, and `a` is an index in code points,
        // not bytes.
        v = onValidateInput ? onValidateInput(Utf8Text::encode(base), a, c)
                            : InputCharacterValidator::validate(contentType_, base, a, c);
    }
    if (v == 0) return;
    base.insert(base.begin() + a, v);
    chars_ = std::move(base);
    anchor_ = focus_ = a + 1;
    changed(true);
}

void InputField::backspace() {
    if (readOnly) return;
    if (hasSelection()) {
        eraseSelection();
    } else {
        if (focus_ == 0) return;
        chars_.erase(focus_ - 1, 1);
        anchor_ = --focus_;
    }
    changed(true);
}

void InputField::forwardDelete() {
    if (readOnly) return;
    if (hasSelection()) {
        eraseSelection();
    } else {
        if (focus_ >= static_cast<int>(chars_.size())) return;
        // The caret stays, as the following characters move up to it.
        chars_.erase(focus_, 1);
    }
    changed(true);
}

bool InputField::typed(char32_t c) {
    if (c == U'\b') {
        backspace();
        return true;
    }
    if (c == U'\n' || c == U'\r') {
        if (multiLine() && lineType == LineType::MultiLineNewline) {
            insert(U'\n');
            return true;
        }
        // Fires while the field is still focused; false then makes update drop the rest of the
        // frame's input.
        onSubmit.invoke(text_);
        deactivateInputField();
        return false;
    }
    if (c < 0x20 || c == 0x7F) return true;
    insert(c);
    return true;
}

void InputField::processKeys() {
    const bool shift = Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift);
    const bool control =
        Input::getKey(KeyCode::LeftControl) || Input::getKey(KeyCode::RightControl);
    if (control && Input::getKeyDown(KeyCode::A)) {
        anchor_ = 0;
        focus_ = static_cast<int>(chars_.size());
    }
    // With 2 to 5 selected, left without shift goes to 2 and right to 5; with shift focus_ moves
    // by one and anchor_ stays. moveCaret clamps, so a step past either end needs no check here.
    if (Input::getKeyDown(KeyCode::LeftArrow))
        moveCaret(hasSelection() && !shift ? std::min(anchor_, focus_) : focus_ - 1, shift);
    if (Input::getKeyDown(KeyCode::RightArrow))
        moveCaret(hasSelection() && !shift ? std::max(anchor_, focus_) : focus_ + 1, shift);
    if (Input::getKeyDown(KeyCode::UpArrow)) moveCaret(lineMove(-1), shift);
    if (Input::getKeyDown(KeyCode::DownArrow)) moveCaret(lineMove(1), shift);
    if (Input::getKeyDown(KeyCode::Home)) moveCaret(0, shift);
    if (Input::getKeyDown(KeyCode::End)) moveCaret(static_cast<int>(chars_.size()), shift);
    if (Input::getKeyDown(KeyCode::Delete)) forwardDelete();
}

void InputField::update() {
    if (!focused_ || Time::frameCount() == focusedFrame_) return;
    if (Input::getKeyDown(KeyCode::Escape)) {
        // Cancel: back to the text the edit started with.
        if (!readOnly) assign(originalText_, true);
        // Comes after the restore, so onEndEdit reports the restored text.
        deactivateInputField();
        return;
    }
    // A listener called from typed may end the edit, hence the second test; the remaining
    // characters and the keys are then skipped.
    for (char32_t c : Utf8Text::decode(Input::inputString()))
        if (!typed(c) || !focused_) return;
    processKeys();
}

// ---- focus ----

void InputField::activateInputField() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
    // Set before the event system is told: selecting the field can call onSelect, which may call
    // this method again, and that call must return at the guard above.
    focused_ = true;
    focusedFrame_ = Time::frameCount();
    focusedAt_ = Time::unscaledTime();
    originalText_ = text_;
    if (onFocusSelectAll) {
        anchor_ = 0;
        focus_ = static_cast<int>(chars_.size());
    }
    if (EventSystem* es = EventSystem::current();
        es && !es->alreadySelecting() && es->currentSelectedGameObject() != &sceneObject())
        es->setSelectedGameObject(&sceneObject());
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit, so a listener that deactivates the field again does not fire the
    // event twice.
    focused_ = false;
    anchor_ = focus_;
    onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    activateInputField();
}

void InputField::submitted(BaseEventData&) {
    // While focused, return arrives as typed text and is handled there.
    if (!focused_) activateInputField();
}

void InputField::onSelect(BaseEventData& e) {
    Selectable::onSelect(e);
    if (shouldActivateOnSelect) activateInputField();
}

void InputField::onDeselect(BaseEventData& e) {
    deactivateInputField();
    Selectable::onDeselect(e);
}

void InputField::onMove(AxisEventData& e) {
    // The arrows move the caret while focused, not the selection.
    if (focused_) {
        e.use();
        return;
    }
    Selectable::onMove(e);
}

}  // namespace engine
