#pragma once
// The developer console: a movable panel with the log (every line the game logs, markup kept),
// a command line and a few suggestions under it, chosen with the arrow keys. The log keeps
// filling while the panel is hidden; past 70 lines it is cleared wholesale.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

namespace ng {

class InputField;
class ScrollView;
class Template;
class Text;
struct ConsoleCommand;
struct LogMessage;

class Console : public Component {
  public:
    static constexpr int kMaxLines = 70;  // more children than this clear the log first
    static constexpr std::size_t kMaxLineBytes = 2000;

    static inline Ref<Console> instance;

    Ref<InputField> inputField;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> consoleHolder;
    std::shared_ptr<const Template> textTemplate;   // one log line: an object with a text widget
    Ref<SceneObject> contentObj;                    // the log lines' parent
    std::vector<Ref<Text>> suggestionsTextObjects;  // each slot's first child is its highlight
    std::vector<std::string> suggestions;
    int counter = 0;  // slots filled by the last search
    Ref<Text> selectedSuggestedText;
    int suggestTextSelectID = -1;

    ~Console() override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Submit();
    void OnValueChanged();
    void SuggestionClicked(Text* textObj);
    void ToggleConsole();
    void FocusInput();

  private:
    void CheckCommand(const std::string& command);
    void Apply(const ConsoleCommand& command);
    void SearchSuggestions();
    void Select(int index);
    void ResetSelect();
    void ClearInputText();
    void ConsoleLog(const std::string& text);
    void ClearConsole();
    void HandleLog(const LogMessage& message);
    void AddPendingLines();
    void StopListening();
    Sequence FocusInputCor();
    Sequence ForceScrollDown();

    int logSubscription_ = 0;
    std::thread::id mainThread_;
    bool addingLine_ = false;
    // Lines logged from another thread, or while a line is being added, wait here for the
    // main thread's next chance.
    std::mutex pendingMutex_;
    std::vector<std::string> pendingLines_;
};

}  // namespace ng
