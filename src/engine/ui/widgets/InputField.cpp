/*
 * Edits a line of text held twice: chars_ as code points, which the caret and selection index, and
 * text_ as the UTF-8 that callers and listeners see. Typed text and keys change chars_ through
 * ReplaceSelection, then Changed re-encodes text_ and notifies. The selection is the span between
 * anchor_ and caret_, in either order, and is empty when they are equal. RefreshVisuals copies
 * text_ to the label, slides the label to keep the caret in view and attaches the InputCaret that
 * draws caret and selection. The focus itself is held by the InterfaceModule.
 */
#include "engine/ui/widgets/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceModule.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Text.h"

namespace ng {

namespace {

float Now() {
    return Engine::exists() ? Engine::current().clock().unscaledTime : 0.0f;
}

bool Typable(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}

}  // namespace

void InputField::OnCreate() {
    SyncFromText();
}

// Rebuilds chars_ from a text_ that was set without going through the setters, and pulls both
// indices back inside it.
void InputField::SyncFromText() {
    chars_ = DecodeUtf8(text_);
    caret_ = std::clamp(caret_, 0, int(chars_.size()));
    anchor_ = std::clamp(anchor_, 0, int(chars_.size()));
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    // Line breaks and control characters have no place in a one-line field.
    std::u32string filtered;
    for (char32_t c : DecodeUtf8(text))
        if (Typable(c)) filtered.push_back(c);
    // The limit counts code points, so cutting here cannot split a UTF-8 sequence.
    if (characterLimit > 0 && int(filtered.size()) > characterLimit)
        filtered.resize(std::size_t(characterLimit));
    chars_ = std::move(filtered);
    // Encoded from the filtered characters, so text_ and chars_ agree even when some input was
    // dropped.
    text_ = EncodeUtf8(chars_);
    caret_ = std::clamp(caret_, 0, int(chars_.size()));
    anchor_ = std::clamp(anchor_, 0, int(chars_.size()));
}

void InputField::SetText(const std::string& text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    // Compares the stored results, so input that differs only in dropped characters does not
    // notify.
    if (text_ != before) onValueChanged.Invoke(text_);
}

bool InputField::isFocused() const {
    const InterfaceModule* ui = InterfaceModule::Find();
    return ui && ui->focusedField() == this;
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled()) return;
    if (InterfaceModule* ui = InterfaceModule::Find()) ui->SetFocus(this);
}

void InputField::DeactivateInputField() {
    // Without this check, deactivating one field would take the focus from another.
    if (!isFocused()) return;
    if (InterfaceModule* ui = InterfaceModule::Find()) ui->SetFocus(nullptr);
}

void InputField::OnFocusChanged(bool focused) {
    if (focused)
        RestartBlink();
    else
        anchor_ = caret_;
}

void InputField::SetCaretPosition(int position) {
    caret_ = anchor_ = std::clamp(position, 0, int(chars_.size()));
    RestartBlink();
}

std::string InputField::selectedText() const {
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    // The caret may stand before the anchor, hence the ordered pair: anchor 5 and caret 2 give
    // characters 2 to 4.
    return EncodeUtf8(std::u32string_view(chars_).substr(std::size_t(from), std::size_t(to - from)));
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = int(chars_.size());
}

void InputField::RestartBlink() {
    blinkStart_ = Now();
}

bool InputField::CaretVisible() const {
    if (!isFocused()) return false;
    if (caretBlinkRate <= 0.0f) return true;
    const float period = 1.0f / caretBlinkRate;
    // Counted from the last restart, so the caret shows at once after an edit or move. At a rate
    // of 0.85 the period is about 1.18 seconds, the first 0.59 of them visible.
    return std::fmod(Now() - blinkStart_, period) < period * 0.5f;
}

void InputField::Changed() {
    // text_ must be encoded before the listeners run, as they receive it.
    text_ = EncodeUtf8(chars_);
    RestartBlink();
    onValueChanged.Invoke(text_);
}

// Every edit by keyboard ends here; with no selection it is a plain insertion at the caret. It
// leaves text_ stale, so the caller has to follow up with Changed.
void InputField::ReplaceSelection(std::u32string_view with) {
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    std::u32string_view insert = with;
    if (characterLimit > 0) {
        // The characters about to be replaced free their places: limit 10, length 9 and 3 selected
        // leave room for 4. Room is negative when the text already exceeds the limit, and is held
        // at 0 because a negative value would convert to a huge count.
        const int room = characterLimit - (int(chars_.size()) - (to - from));
        insert = insert.substr(0, std::size_t(std::max(0, room)));
    }
    chars_.replace(std::size_t(from), std::size_t(to - from), insert);
    caret_ = anchor_ = from + int(insert.size());
}

void InputField::MoveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, int(chars_.size()));
    // When extending, the anchor stays put and the selection grows or shrinks from it.
    if (!extend) anchor_ = caret_;
    RestartBlink();
}

void InputField::ProcessKeyboard(const UiInputFrame& input) {
    if (!IsInteractable()) return;
    bool edited = false;
    std::u32string typed;
    for (char32_t c : DecodeUtf8(input.text))
        if (Typable(c)) typed.push_back(c);
    // Typed text goes in before the frame's keys are handled, so a Backspace in the same frame
    // acts on the new text.
    if (!typed.empty()) {
        ReplaceSelection(typed);
        edited = true;
    }
    for (UiKey key : input.keys) {
        const int low = std::min(caret_, anchor_);
        const int high = std::max(caret_, anchor_);
        switch (key) {
            case UiKey::Backspace:
                if (hasSelection())
                    ReplaceSelection(U"");
                else if (caret_ > 0) {
                    // Selects the character before the caret and removes it like any selection:
                    // caret 3 sets the anchor to 2, and the replacement leaves both at 2.
                    anchor_ = caret_ - 1;
                    ReplaceSelection(U"");
                } else
                    break;
                edited = true;
                break;
            case UiKey::Delete:
                if (hasSelection())
                    ReplaceSelection(U"");
                else if (caret_ < int(chars_.size())) {
                    // The same trick forwards; the caret ends where it was, since the replacement
                    // starts at the lower index.
                    anchor_ = caret_ + 1;
                    ReplaceSelection(U"");
                } else
                    break;
                edited = true;
                break;
            case UiKey::Left:
                // Without Shift, an existing selection collapses to its near edge instead of
                // moving one further. MoveCaret clamps, so stepping left from 0 is harmless.
                MoveCaret(hasSelection() && !input.shift ? low : caret_ - 1, input.shift);
                break;
            case UiKey::Right:
                MoveCaret(hasSelection() && !input.shift ? high : caret_ + 1, input.shift);
                break;
            case UiKey::Home:
                MoveCaret(0, input.shift);
                break;
            case UiKey::End:
                MoveCaret(int(chars_.size()), input.shift);
                break;
            case UiKey::Return:
            case UiKey::KeypadEnter:
                // Earlier edits of this frame are published first, since onSubmit reads text_.
                // Returning here skips later keys and avoids a second notification at the end.
                if (edited) Changed();
                onSubmit.Invoke(text_);
                DeactivateInputField();
                return;
            case UiKey::Escape:
                DeactivateInputField();
                break;
            default:
                break;
        }
    }
    // One notification covers the whole frame, however many characters and keys changed the text.
    if (edited) Changed();
}

void InputField::ForceLabelUpdate() {
    if (Text* label = textComponent.get()) {
        label->richText = false;
        label->wrap = false;
        label->text = text_;
    }
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::KeepCaretInView() {
    Text* label = textComponent.get();
    UiRect* r = label ? label->rect() : nullptr;
    if (!r || !r->laidOut() || !r->canvas()) return;
    // The resting position is noted once, before the first slide; read again later, it would
    // include the slide and the label would drift.
    if (!labelHomeKnown_) {
        labelHomeX_ = r->anchoredPosition.x;
        labelHomeKnown_ = true;
    }
    // The label slides left under the field's clip so the caret stays in sight.
    const float scale = r->canvas()->scaleFactor();
    const float width = r->size().x;
    // CaretX is in pixels, while scroll_ and the widths are in canvas units.
    const float caret = label->CaretX(caret_) / scale;
    const float end = label->CaretX(int(chars_.size())) / scale;
    // Scrolls only as far as needed. At width 200, a caret at 260 gives a scroll of 60; if the
    // text then shrinks to 230 with the caret at its end, the clamp brings it back to 30, leaving
    // no gap on the right.
    if (caret > scroll_ + width) scroll_ = caret - width;
    if (caret < scroll_) scroll_ = caret;
    scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, end - width));
    r->anchoredPosition.x = labelHomeX_ - scroll_;
}

void InputField::RefreshVisuals() {
    Selectable::RefreshVisuals();
    ForceLabelUpdate();
    KeepCaretInView();
    // Refreshing happens repeatedly, so the caret drawer is added only when the label has none
    // yet.
    if (Text* label = textComponent.get(); label && !label->object().GetComponent<InputCaret>())
        label->object().AddComponent<InputCaret>()->field = Ref<InputField>(this);
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    ActivateInputField();
    Text* label = textComponent.get();
    const UiRect* r = label ? label->rect() : nullptr;
    if (!r) return;
    // The character boundary nearest to the pointer.
    const float x = event.position.x - r->pixelRect().x;
    int best = 0;
    float bestDistance = std::abs(label->CaretX(0) - x);
    for (int i = 1; i <= int(chars_.size()); ++i) {
        const float d = std::abs(label->CaretX(i) - x);
        // Strictly nearer wins, so a tie goes to the boundary on the left.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    SetCaretPosition(best);
}

void InputField::OnDeactivate() {
    Selectable::OnDeactivate();
    // A field that goes inactive gives the focus up, so it does not go on holding the keyboard.
    DeactivateInputField();
}

// Draws the selection first and the caret over it, both placed from the label's layout so they
// follow the text.
void InputCaret::Build(UiDrawBuilder& builder, float groupAlpha) {
    InputField* f = field.get();
    auto* label = object().GetComponent<Text>();
    const UiRect* r = rect();
    if (!f || !label || !r || !f->isFocused()) return;
    const TextLayout& layout = label->layout();
    const glm::vec4 px = r->pixelRect();
    // The first baseline less the ascender is the top of the line. An empty text may have no
    // lines, and the caret then starts at the top of the box.
    const float top = px.y + (layout.lines.empty() ? 0.0f : layout.lines.front().baseline - layout.ascender);
    const float height = layout.lineHeight;
    if (f->hasSelection()) {
        const float a = label->CaretX(f->selectionAnchor());
        const float b = label->CaretX(f->caretPosition());
        glm::vec4 c = f->selectionColor;
        c.a *= groupAlpha;
        builder.AddQuad({px.x + std::min(a, b), top}, {std::abs(b - a), height}, c);
    }
    if (f->CaretVisible()) {
        const float scale = r->canvas() ? r->canvas()->scaleFactor() : 1.0f;
        // Whole pixels keep the caret sharp, and at least one keeps it visible: 2 units at scale
        // 0.2 round to 0 and become 1.
        const float width = std::max(1.0f, std::round(f->caretWidth * scale));
        glm::vec4 c = f->caretColor;
        c.a *= groupAlpha;
        builder.AddQuad({std::round(px.x + label->CaretX(f->caretPosition())), top}, {width, height}, c);
    }
}

}  // namespace ng
