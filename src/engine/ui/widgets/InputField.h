#pragma once
// A one-line text entry. While it has the keyboard focus it takes the text typed each frame
// (from the text-input events, so input methods for Chinese work), Backspace and Delete,
// Left/Right/Home/End to move the caret and, with Shift held, to select; Return or keypad Enter
// submits and ends the editing, Escape just ends it. Its label is the text widget in
// textComponent, drawn without markup so whatever is typed shows as typed; a text longer than
// the field slides left to keep the caret in sight, and the field clips what it holds.
// Caret positions count characters, not bytes.
#include <string>

#include "engine/core/ListenerList.h"
#include "engine/ui/widgets/Selectable.h"

namespace ng {

class Text;
struct UiInputFrame;

class InputField : public Selectable {
  public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    Color caretColor{0.1f, 0.1f, 0.1f, 1.0f};
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    float caretBlinkRate = 0.85f;  // blinks per second; 0: steady
    float caretWidth = 2.0f;       // canvas units
    int characterLimit = 0;        // 0: no limit
    ListenerList<std::string> onValueChanged;
    ListenerList<std::string> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);  // also clears the selection
    int selectionAnchor() const { return anchor_; }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const;
    void SelectAll();
    // Puts the current text on the label now instead of at the next layout.
    void ForceLabelUpdate();

    // Whether the caret shows now (focused, in the visible half of a blink).
    bool CaretVisible() const;

    void ProcessKeyboard(const UiInputFrame& input);
    void OnFocusChanged(bool focused);

    void OnCreate() override;
    void RefreshVisuals() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDeactivate() override;

  private:
    friend void RegisterInterfaceTypes(class TypeRegistry&);
    void ReplaceSelection(std::u32string_view with);
    void MoveCaret(int to, bool extend);
    void Changed();
    void RestartBlink();
    void SyncFromText();
    void KeepCaretInView();

    std::string text_;
    std::u32string chars_;
    int caret_ = 0;
    int anchor_ = 0;
    float blinkStart_ = 0.0f;
    float scroll_ = 0.0f;  // canvas units the label is slid left
    float labelHomeX_ = 0.0f;
    bool labelHomeKnown_ = false;
};

// Draws an input field's selection and caret over its label (added to the label's object).
class InputCaret : public Graphic {
  public:
    Ref<InputField> field;
    InputCaret() { raycastTarget = false; }
    void Build(UiDrawBuilder& builder, float groupAlpha) override;
};

}  // namespace ng
