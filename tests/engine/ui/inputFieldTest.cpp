// Input fields: focus by pointer and submit, typing from the frame's text, caret keys, content
// types, masking, and the end-of-edit notifications.
#include <gtest/gtest.h>

#include "engine/ui/inputField.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/uiFixture.h"

using namespace ui_test;

namespace {

// A 200 x 40 field in the middle of the screen (x 300..500, y 280..320).
class InputFields : public UiFixture {
  protected:
    SceneObject& root = canvas();
    SceneObject& fieldObject = widget("Field", root, {}, {200, 40});
    InputField& field = fieldObject.addComponent<InputField>();
    Text& label = object("Text", &fieldObject.transform()).addComponent<Text>();
    Text& placeholder = object("Placeholder", &fieldObject.transform()).addComponent<Text>();
    std::vector<std::string> values;

    InputFields() {
        field.textComponent = &label;
        field.placeholder = &placeholder;
        field.onValueChanged.addListener([this](const std::string& v) { values.push_back(v); });
        field.onEndEdit.addListener([this](const std::string& v) { journal.add("endEdit:" + v); });
        field.onSubmit.addListener([this](const std::string& v) { journal.add("submit:" + v); });
    }

    void type(const std::string& text) {
        script.typeText(text);
        step();
    }
    void tap(KeyCode key) {
        script.pressKey(key);
        step();
        script.releaseKey(key);
        step();
    }
};

}  // namespace

TEST_F(InputFields, TypingBackspaceCaretKeysAndCharacterLimit) {
    field.setText("old");
    EXPECT_FALSE(placeholder.enabled());
    click({400, 300});
    ASSERT_TRUE(field.isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), &fieldObject);
    EXPECT_EQ(field.selectedText(), "old");  // all selected on focus

    type("hello");  // replaces the selection
    EXPECT_EQ(field.text(), "hello");
    EXPECT_EQ(label.text, "hello");
    EXPECT_EQ(values, (std::vector<std::string>{"old", "h", "he", "hel", "hell", "hello"}));
    type("\b\b");
    EXPECT_EQ(field.text(), "hel");
    EXPECT_EQ(field.caretPosition(), 3);

    // The arrows move the caret, not the selection of the event system.
    tap(KeyCode::LeftArrow);
    EXPECT_EQ(field.caretPosition(), 2);
    EXPECT_EQ(events->currentSelectedGameObject(), &fieldObject);
    type("p");
    EXPECT_EQ(field.text(), "hepl");
    tap(KeyCode::Delete);
    EXPECT_EQ(field.text(), "hep");

    // The limit refuses what does not fit and cuts text set by code.
    field.setCharacterLimit(4);
    type("xyz");
    EXPECT_EQ(field.text(), "hepx");
    field.setCharacterLimit(2);
    EXPECT_EQ(field.text(), "he");
    field.setCharacterLimit(-1);
    EXPECT_TRUE(log.contains("InputField Field: character limit -1 refused, using 0 (no limit)"));

    // Characters, not bytes: one backspace takes a whole accented letter.
    field.setText("é");
    field.setCaretPosition(1);
    type("\b");
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(placeholder.enabled());
}

TEST_F(InputFields, ContentTypesRejectWhatTheyDoNotAllow) {
    struct Case {
        InputField::ContentType type;
        std::string typed, text, shown;
    };
    using C = InputField::ContentType;
    const Case cases[] = {
        {C::IntegerNumber, "-12a3-4", "-1234", "-1234"},
        {C::DecimalNumber, "1.2.3x", "1.23", "1.23"},
        {C::Alphanumeric, "ab c_1", "abc1", "abc1"},
        {C::Name, "john  o'neil", "John O'neil", "John O'neil"},
        {C::EmailAddress, "a..b@@c.d", "a.b@c.d", "a.b@c.d"},
        {C::Password, "s3 cret", "s3 cret", "*******"},
        {C::Pin, "12ab34", "1234", "****"},
    };
    for (const Case& c : cases) {
        field.setText("");
        field.setContentType(c.type);
        field.activateInputField();
        step();
        type(c.typed);
        EXPECT_EQ(field.text(), c.text) << c.typed;
        EXPECT_EQ(label.text, c.shown) << c.typed;
        field.deactivateInputField();
    }

    // Text set by code is filtered too; a validator hook replaces the type's rules.
    field.setContentType(C::IntegerNumber);
    field.setText("4x2");
    EXPECT_EQ(field.text(), "42");
    field.setContentType(C::Standard);
    field.onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return c == U'x' ? 0 : c;
    };
    field.activateInputField();
    step();
    type("axb");
    EXPECT_EQ(field.text(), "ab");
}

TEST_F(InputFields, EndEditOnDeselectSubmitOnEnterAndCancel) {
    click({400, 300});
    type("abc");
    click({100, 100});  // elsewhere: deselected
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"endEdit:abc"}));

    // Submit on the selected field focuses it; the return of that frame is not typed.
    journal.clear();
    events->setSelectedGameObject(&fieldObject);
    EXPECT_FALSE(field.isFocused());
    script.pressKey(KeyCode::Return);
    script.typeText("\n");
    step();
    script.releaseKey(KeyCode::Return);
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(journal.lines.empty());
    type("d\n");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"submit:d", "endEdit:d"}));
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), &fieldObject);

    // Escape restores the text the edit started with.
    journal.clear();
    field.activateInputField();
    step();
    type("zz");
    tap(KeyCode::Escape);
    EXPECT_EQ(field.text(), "d");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"endEdit:d"}));

    // A newline field keeps return as text; a read-only one does not change.
    field.lineType = InputField::LineType::MultiLineNewline;
    field.activateInputField();
    step();
    type("a\nb");
    EXPECT_EQ(field.text(), "a\nb");
    EXPECT_TRUE(field.isFocused());
    field.readOnly = true;
    type("\bc");
    EXPECT_EQ(field.text(), "a\nb");

    // Not interactable: a click does not focus it.
    field.deactivateInputField();
    field.setInteractable(false);
    click({400, 300});
    EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFields, ASingleLineRunsOnWhereAMultiLineFieldWraps) {
    label.sceneObject().addComponent<RectTransform>().sizeDelta = Vector2(200, 40);
    const std::string entry = "a password much longer than the field is wide";
    field.setText(entry);
    ASSERT_EQ(label.text, entry);
    EXPECT_EQ(label.layout().lines.size(), 1u);
    field.lineType = InputField::LineType::MultiLineNewline;
    label.horizontalOverflow = HorizontalWrapMode::Wrap;
    field.setText(entry + " ");
    EXPECT_GT(label.layout().lines.size(), 1u);
}
