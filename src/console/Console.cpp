/*
 * Shows log messages as text objects under one parent, and runs typed commands against the engine,
 * the player and the log itself. Messages arrive through a subscription: those from the main
 * thread become lines at once, while the rest wait in a locked queue that OnFrame empties. Return
 * sends either the chosen suggestion or the typed text through ConsoleCommand::Interpret, and
 * Apply carries out the result. Suggestion search and selection share counter, so a search has to
 * come before a selection.
 */
#include "console/Console.h"

#include <algorithm>
#include <cctype>

#include "console/ConsoleCommand.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "engine/window/Screen.h"
#include "player/PlayerController.h"

namespace ng {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The highlight of a suggestion slot is its first child.
SceneObject* HighlightOf(const Text* slot) {
    if (!slot || slot->transform().childCount() == 0) return nullptr;
    return &slot->transform().child(0)->object();
}

}  // namespace

void Console::OnCreate() {
    // A second console removes its own object while a live one holds instance; a holder that is
    // already being destroyed is replaced instead.
    if (Console* live = instance.get(); live && live != this && !live->destroying())
        Engine::current().scene().Destroy(&object());
    else
        instance = this;
    SetShown(consoleHolder.get(), false);
    mainThread_ = std::this_thread::get_id();
}

void Console::OnStart() {
    // The callback captures this, so the subscription must end before the object is freed;
    // StopListening sees to that.
    logSubscription_ = Log::Subscribe([this](const LogMessage& message) { HandleLog(message); });
}

void Console::OnDestroyed() {
    StopListening();
}

// A scene torn down with its engine frees its components without the destruction hook.
Console::~Console() {
    StopListening();
}

void Console::StopListening() {
    // Zero stands for no subscription, so a second call, from the destructor after OnDestroyed,
    // does nothing.
    if (logSubscription_) Log::Unsubscribe(logSubscription_);
    logSubscription_ = 0;
}

// --- the log ---

void Console::HandleLog(const LogMessage& message) {
    std::string line = message.text.substr(0, kMaxLineBytes);
    // The thread test comes first, so addingLine_ is read on the main thread only and needs no
    // lock. The flag catches messages logged while ConsoleLog is spawning a line, which would
    // otherwise recurse into it.
    if (std::this_thread::get_id() != mainThread_ || addingLine_) {
        std::lock_guard lock(pendingMutex_);
        // The queue holds at most kMaxLines + 1 lines, 71 here; later ones are dropped until it is
        // emptied.
        if (pendingLines_.size() <= std::size_t(kMaxLines)) pendingLines_.push_back(std::move(line));
        return;
    }
    ConsoleLog(line);
}

void Console::AddPendingLines() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(pendingMutex_);
        // Swapped out so that the lock is released before ConsoleLog runs: a message logged in
        // there comes back to HandleLog, which takes the same non-recursive mutex.
        lines.swap(pendingLines_);
    }
    for (const std::string& line : lines) ConsoleLog(line);
}

void Console::ConsoleLog(const std::string& text) {
    SceneObject* content = contentObj.get();
    if (!content || !textTemplate) return;
    addingLine_ = true;
    // With 71 lines present the log is emptied first, and the new line becomes the only one.
    if (content->transform().childCount() > kMaxLines) ClearConsole();
    SceneObject* line = Spawn(*textTemplate, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                              &content->transform());
    if (line)
        if (Text* shown = line->GetComponent<Text>()) shown->text = text;
    addingLine_ = false;
    if (object().activeInHierarchy()) StartSequence(ForceScrollDown());
}

void Console::ClearConsole() {
    SceneObject* content = contentObj.get();
    if (!content) return;
    Scene& scene = Engine::current().scene();
    // Taken out of the log at once, so the count of lines is right for the line that follows;
    // the objects themselves go at the end of the frame.
    for (int i = content->transform().childCount() - 1; i >= 0; --i) {
        SceneObject& line = content->transform().child(i)->object();
        // Detaching a child shifts the ones after it, which is why the loop runs from the last to
        // the first.
        line.transform().SetParent(nullptr, false);
        scene.Destroy(&line);
    }
}

Sequence Console::ForceScrollDown() {
    co_await EndOfFrame();
    // Looked up after the wait, since the view may be gone by then.
    if (ScrollView* view = scrollRect.get()) view->verticalNormalizedPosition = 0.0f;
}

// --- showing, focus, keys ---

void Console::ToggleConsole() {
    SceneObject* holder = consoleHolder.get();
    if (!holder) return;
    holder->SetActive(!holder->activeInHierarchy());
    // Asked again after SetActive: under an inactive parent the holder stays hidden and takes no
    // focus.
    if (holder->activeInHierarchy()) FocusInput();
    ClearInputText();
}

void Console::FocusInput() {
    InputField* field = inputField.get();
    if (!field) return;
    field->ActivateInputField();
    StartSequence(FocusInputCor());
}

Sequence Console::FocusInputCor() {
    co_await EndOfFrame();
    if (InputField* field = inputField.get()) {
        // The caret goes behind the text, at 7 for "gravity", so typing continues a suggestion
        // just put in the field.
        field->SetCaretPosition(int(field->text().size()));
        field->ForceLabelUpdate();
    }
}

void Console::ClearInputText() {
    // No change notification goes out, so OnValueChanged does not run; Submit therefore repeats
    // the search itself.
    if (InputField* field = inputField.get()) field->SetTextWithoutNotify("");
}

void Console::OnFrame() {
    AddPendingLines();
    SceneObject* holder = consoleHolder.get();
    if ((Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) && holder &&
        holder->activeInHierarchy()) {
        if (Text* chosen = selectedSuggestedText.get()) {
            SuggestionClicked(chosen);
            // A suggestion without a space, such as "clear", runs on this same key press. One such
            // as "gravity 10" stays in the field for editing; SuggestionClicked has dropped the
            // selection, so a second Return submits it.
            if (inputField && inputField->text().find(' ') == std::string::npos) Submit();
        } else {
            Submit();
        }
    }
    if (Input::GetKeyDown(Key::Down))
        Select(1);
    else if (Input::GetKeyDown(Key::Up))
        Select(-1);
}

// --- commands ---

void Console::Submit() {
    // The text is read before it is cleared. The search at the end then sees an empty field, sets
    // counter to 0 and hides the slots.
    CheckCommand(inputField ? inputField->text() : std::string());
    ClearInputText();
    FocusInput();
    SearchSuggestions();
}

void Console::CheckCommand(const std::string& command) {
    Apply(ConsoleCommand::Interpret(command));
}

void Console::Apply(const ConsoleCommand& command) {
    using Action = ConsoleCommand::Action;
    switch (command.action) {
        case Action::Close:
            ToggleConsole();
            break;
        case Action::Quit:
            Engine::current().Quit();
            break;
        case Action::Clear:
            ClearConsole();
            break;
        case Action::Restart:
            Engine::current().ReloadScene();
            break;
        case Action::FullScreen:
            Screen::SetFullScreen(!Screen::fullScreen());
            break;
        case Action::SetValue:
            // The player has one speed and no jump; the words it has are tuned live.
            if (PlayerController* player = PlayerController::instance.get()) {
                if (command.valueName == "walkSpeed") player->movementSpeed = command.value;
                if (command.valueName == "jumpSpeed") player->jumpSpeed = command.value;
                if (command.valueName == "gravity") player->gravity = command.value;
                if (command.valueName == "sensitivity") player->mouseSensitivity = command.value;
            }
            break;
        case Action::None:
            break;
    }
    if (command.reply) ConsoleLog(*command.reply);
    // Comes after the reply, so that the line is added before the panel is toggled.
    if (command.action == Action::Restart) ToggleConsole();
}

// --- suggestions ---

void Console::OnValueChanged() {
    // The search sets counter, which Select depends on; ResetSelect then puts the index at -1, so
    // Select(1) lands on slot 0.
    SearchSuggestions();
    ResetSelect();
    Select(1);
}

void Console::SuggestionClicked(Text* textObj) {
    if (InputField* field = inputField.get(); field && textObj) field->SetTextWithoutNotify(textObj->text);
    FocusInput();
    ResetSelect();
}

void Console::SearchSuggestions() {
    counter = 0;
    const std::string typed = inputField ? inputField->text() : std::string();
    const int slots = int(suggestionsTextObjects.size());
    if (!typed.empty()) {
        const std::string typedLower = Lower(typed);
        for (const std::string& suggestion : suggestions) {
            // A substring test that ignores case: "speed" finds "walkSpeed". A suggestion
            // identical to the typed text is left out.
            if (Lower(suggestion).find(typedLower) == std::string::npos || suggestion == typed) continue;
            if (Text* slot = suggestionsTextObjects[std::size_t(counter)].get()) {
                slot->text = suggestion;
                slot->object().SetActive(true);
                SetShown(HighlightOf(slot), false);
            }
            // Once the slots are full there is none left to hide; otherwise the loop below hides
            // those from counter on, which is all of them for empty text.
            if (++counter == slots) return;
        }
    }
    for (int i = counter; i < slots; ++i)
        if (Text* slot = suggestionsTextObjects[std::size_t(i)].get()) slot->object().SetActive(false);
}

void Console::Select(int index) {
    // Without results there is no filled slot to choose, and the wrapping below needs counter
    // above zero.
    if (counter == 0) return;
    if (Text* current = selectedSuggestedText.get()) SetShown(HighlightOf(current), false);
    suggestTextSelectID += index;
    // Wraps at both ends: with counter 3, index 2 plus 1 becomes 0, and 0 minus 1 becomes 2.
    if (suggestTextSelectID >= counter) suggestTextSelectID = 0;
    if (suggestTextSelectID < 0) suggestTextSelectID = counter - 1;
    selectedSuggestedText = suggestionsTextObjects[std::size_t(suggestTextSelectID)];
    SetShown(HighlightOf(selectedSuggestedText.get()), true);
}

void Console::ResetSelect() {
    selectedSuggestedText = nullptr;
    suggestTextSelectID = -1;
}

}  // namespace ng
