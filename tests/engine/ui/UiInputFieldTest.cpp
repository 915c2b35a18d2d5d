/*
 * Types, presses keys and clicks into one InputField and checks its text, caret and selection
 * along with the label that shows it. SetUp builds the field, ties the label to it and leaves it
 * focused, so a test can type at once. The callbacks append to two lists in the fixture, which
 * shows how often and in what order they fired. The label and the drawn caret are checked after a
 * further frame.
 */
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "support/UiFixture.h"

namespace ng {
namespace {

class UiInputFieldTest : public UiTest {
  protected:
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> submits;

    void SetUp() override {
        // The field covers x 340 to 940 and y 80 to 120 from the bottom. The label inside it is
        // 580 wide, which leaves 10 on either side.
        SceneObject* o = Panel("field", {640, 100}, {600, 40});
        field = o->AddComponent<InputField>();
        label = Element("label", {300, 20}, {580, 40}, o)->AddComponent<Text>();
        label->fontSize = 20;
        field->textComponent = Ref<Text>(label);
        field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        field->onSubmit.Add([this](const std::string& s) { submits.push_back(s); });
        field->ActivateInputField();
    }
    std::string Selection() { return field->selectedText(); }
};

TEST_F(UiInputFieldTest, EditsWithTypingAndKeys) {
    using K = UiKey;
    struct Step {
        std::string type;
        std::vector<UiKey> keys;
        bool shift;
        const char* text;
        int caret;
        const char* selected;
    };
    // Each row starts from the state the row before it left, so rows cannot be reordered or
    // dropped alone. For example, two characters typed at caret 7 move it to 9, and two shifted
    // Lefts in the next row bring it back to 7 with both selected.
    const Step steps[] = {
        {"gravity 9", {}, false, "gravity 9", 9, ""},
        {"", {K::Left, K::Left}, false, "gravity 9", 7, ""},
        {"汉堡", {}, false, "gravity汉堡 9", 9, ""},  // Chinese counts one per character
        {"", {K::Left, K::Left}, true, "gravity汉堡 9", 7, "汉堡"},
        {"", {K::Backspace}, false, "gravity 9", 7, ""},  // deletes the selection only
        {"", {K::Home}, false, "gravity 9", 0, ""},
        {"", {K::Delete, K::Delete}, false, "avity 9", 0, ""},
        {"", {K::End}, true, "avity 9", 7, "avity 9"},
        {"x", {}, false, "x", 1, ""},  // typing replaces a selection
        {"", {K::Backspace, K::Backspace}, false, "", 0, ""},
        {"", {K::Left}, false, "", 0, ""},
        {"a\tb\n", {}, false, "ab", 2, ""},  // control characters are not typed
    };
    for (const Step& s : steps) {
        UiInputFrame in;
        in.text = s.type;
        in.keys = s.keys;
        in.shift = s.shift;
        MouseFrame(mouse, false, in);
        EXPECT_EQ(field->text(), s.text) << "after typing '" << s.type << "'";
        EXPECT_EQ(field->caretPosition(), s.caret) << s.text;
        EXPECT_EQ(Selection(), s.selected) << s.text;
    }
    // One entry for each row that changed the text, not for each key: two Deletes report "avity 9"
    // without "ravity 9" before it, and a Backspace in an empty field reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"gravity 9", "gravity汉堡 9", "gravity 9", "avity 9", "x",
                                                 "", "ab"}));
    Frame();
    EXPECT_EQ(label->text, "ab") << "the label shows the text";
}

TEST_F(UiInputFieldTest, ReturnSubmitsAndEndsEditing) {
    Type("restart");
    Keys({UiKey::KeypadEnter});
    EXPECT_EQ(submits, (std::vector<std::string>{"restart"}));
    EXPECT_FALSE(field->isFocused());
    Type("more");
    EXPECT_EQ(field->text(), "restart") << "an unfocused field takes no typing";

    // Focus and caret from code, as a console does after submitting.
    field->SetText("");
    field->ActivateInputField();
    field->SetText("walkSpeed ");
    // The text has 10 characters, so 99 is cut back to the end and the "5" lands after the space.
    field->SetCaretPosition(99);
    EXPECT_EQ(field->caretPosition(), 10);
    Type("5");
    EXPECT_EQ(field->text(), "walkSpeed 5");
}

TEST_F(UiInputFieldTest, PointerFocusesAndPlacesTheCaret) {
    field->SetText("一二三四");
    // Focus is dropped so that only the click can bring it back, and the frame lets the label take
    // the new text before CaretX measures it.
    field->DeactivateInputField();
    Frame();
    const float x = label->rect()->canvasMin().x + label->CaretX(2) + 2;  // just after the second character
    Click({x, 100});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->caretPosition(), 2);
    Frame();
    bool caretDrawn = false;
    for (const UiVertex& v : ui.drawList().vertices) caretDrawn |= v.color == field->caretColor;
    EXPECT_TRUE(caretDrawn);

    Click({100, 600});  // anywhere else ends the editing
    EXPECT_FALSE(field->isFocused());
}

TEST_F(UiInputFieldTest, LongTextSlidesToKeepTheCaretInSight) {
    UiRect* labelRect = label->rect();
    const float home = labelRect->anchoredPosition.x;
    Type("这是一段很长很长的控制台命令文字，长到一行放不下，需要向左滑动才能看见光标");
    Frame();
    const float caretOnScreen = labelRect->canvasMin().x + label->CaretX(field->caretPosition());
    const UiRect* fieldRect = field->object().GetComponent<UiRect>();
    EXPECT_LT(labelRect->anchoredPosition.x, home);
    EXPECT_LE(caretOnScreen, fieldRect->canvasMax().x + 0.01f);
    // The field ends at x 940, so the caret must stand between 910 and 940: the label slides far
    // enough to show it, but not much further.
    EXPECT_GT(caretOnScreen, fieldRect->canvasMax().x - 30.0f);
    // The clip counts from the top left as x, y, width, height. The field's top edge is 120 above
    // the bottom, and 720 - 120 = 600.
    EXPECT_EQ(label->rect()->clip(), glm::ivec4(340, 600, 600, 40)) << "the field clips its label";
    Keys({UiKey::Home});
    Frame();
    EXPECT_FLOAT_EQ(labelRect->anchoredPosition.x, home);
}

TEST_F(UiInputFieldTest, KeepsToTheCharacterLimit) {
    // The limit counts characters, not UTF-8 bytes, and holds for typing and for SetText alike:
    // four of the six remain.
    field->characterLimit = 4;
    Type("热狗汉堡咖啡");
    EXPECT_EQ(field->text(), "热狗汉堡");
    field->SetText("一二三四五六");
    EXPECT_EQ(field->text(), "一二三四");
}

}  // namespace
}  // namespace ng
