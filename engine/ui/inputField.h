// A one- or multi-line text entry.
//
// Focus: a pointer click on the field, or submit (return, gamepad button 0) while it is
// selected, focuses it (`activateInputField`); with `shouldActivateOnSelect` selecting it does
// too. Focusing selects the field in the event system and, with `onFocusSelectAll`, selects all
// its text. It loses focus when deselected (a click elsewhere), on submit, on escape, when
// disabled, and with `deactivateInputField`; each loss fires `onEndEdit` with the text.
//
// Typing, once per frame in update while focused: `Input::inputString()` in order ('\b' erases
// the selection or the character before the caret; '\n' or '\r' submits, or breaks the line in
// MultiLineNewline fields; other control characters are ignored), then the keys: left and right
// arrows move the caret (with shift they extend the selection), up and down move a line in
// multi-line fields and to the start or end otherwise, home and end, delete erases the selection
// or the character after the caret, escape restores the text the field had when focused and
// ends the edit. Text typed in the frame that focused the field is ignored (it holds the press
// or submit that focused it). Moves of the event system's navigation are kept while focused.
// Keys do not repeat while held.
//
// Submitting fires `onSubmit`, then the focus loss's `onEndEdit`. A typed character is checked
// by `onValidateInput` when set (return 0 to refuse, or the character to insert), else by the
// content type's rules; text set by code is filtered by the content type. `characterLimit` (0
// for none) caps the length in characters. Read-only fields focus and select but do not change.
// `onValueChanged` fires on every change of the text, with the new text.
//
// Display: the text component shows the text, or one `asteriskChar` per character for Password
// and Pin; the placeholder is enabled while the text is empty. Positions (caret, selection) are
// in characters (code points), not bytes. Multi-line entry applies to Standard content only.
// No on-screen keyboard is shown here (the platform area owns it).
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/ui/eventHandlers.h"
#include "engine/ui/inputCharacterValidator.h"
#include "engine/ui/selectable.h"
#include "engine/ui/submitReceiver.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Selectable, public IPointerClickHandler, public SubmitReceiver {
  public:
    using ContentType = InputContentType;
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    using Validator =
        std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    bool onFocusSelectAll = true;
    bool shouldActivateOnSelect = false;
    char32_t asteriskChar = U'*';
    // Drawing of the caret and selection (by the renderer, at measured character positions).
    float caretBlinkRate = 0.85f;   // blinks per second; 0 keeps the caret on
    float caretWidth = 1;           // rectangle units
    bool customCaretColor = false;  // else the text's colour
    Color caretColor = Color(0.196f, 0.196f, 0.196f, 1);
    Color selectionColor = Color(0.659f, 0.808f, 1.0f, 0.753f);
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<std::string> onSubmit;
    Validator onValidateInput;

    const std::string& text() const { return text_; }
    void setText(const std::string& value) { assign(value, true); }
    void setTextWithoutNotify(const std::string& value) { assign(value, false); }
    int characterLimit() const { return characterLimit_; }
    // Below 0 is refused with a warning (0, no limit, is used); a shorter limit cuts the text.
    void setCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    // Filters the current text by the new type's rules.
    void setContentType(ContentType type);
    bool multiLine() const;

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    int caretPosition() const { return focus_; }
    // Moves the caret and collapses the selection onto it (clamped to the text).
    void setCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    void setSelectionAnchorPosition(int position);
    int selectionFocusPosition() const { return focus_; }
    void setSelectionFocusPosition(int position);
    std::string selectedText() const;
    // Whether the caret shows now: focused, and in the visible half of its blink (timed on
    // unscaled time since the field was focused, so pausing the game does not freeze it).
    bool caretVisible() const;
    // What the text component shows.
    std::string displayedText() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void onPointerClick(PointerEventData& eventData) override;
    void onSelect(BaseEventData& eventData) override;
    void onDeselect(BaseEventData& eventData) override;
    void onMove(AxisEventData& eventData) override;

  protected:
    void submitted(BaseEventData& eventData) override;

  private:
    void assign(const std::string& value, bool notify);
    // The text as the content type and the limit allow it.
    std::u32string filtered(const std::u32string& chars) const;
    void changed(bool notify);
    void refreshDisplay();
    int clampPosition(int p) const;
    bool hasSelection() const { return anchor_ != focus_; }
    void eraseSelection();
    void insert(char32_t c);
    void backspace();
    void forwardDelete();
    void moveCaret(int to, bool extend);
    int lineMove(int direction) const;
    // Processes one typed character; false when it ended the edit.
    bool typed(char32_t c);
    void processKeys();

    std::string text_;
    std::u32string chars_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    int anchor_ = 0;
    int focus_ = 0;
    std::string originalText_;
    std::int64_t focusedFrame_ = -1;
    float focusedAt_ = 0;
};

}  // namespace engine
