/*
 * Makes the console's component types known to the type registry, tying names written as strings
 * to member pointers.
 */
#include "console/ConsoleTypes.h"

#include "console/Console.h"
#include "console/ConsoleUIButtonHelper.h"
#include "engine/content/Registry.h"
#include "engine/content/Template.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"

namespace ng {

void RegisterConsoleTypes(TypeRegistry& registry) {
    // Only the authored references and the suggestion list are fields; counter and the current
    // selection are left out, being set while the console runs. The strings are separate from the
    // C++ names, so renaming a member does not change the name it is registered under.
    registry.Add<Console>("Console")
        .Field("inputField", &Console::inputField)
        .Field("scrollRect", &Console::scrollRect)
        .Field("consoleHolder", &Console::consoleHolder)
        .Field("textTemplate", &Console::textTemplate)
        .Field("contentObj", &Console::contentObj)
        .Field("suggestionsTextObjects", &Console::suggestionsTextObjects)
        .Field("suggestions", &Console::suggestions)
        .Operation("Submit", &Console::Submit)
        .Operation("OnValueChanged", &Console::OnValueChanged)
        .Operation("SuggestionClicked", &Console::SuggestionClicked)
        .Operation("ToggleConsole", &Console::ToggleConsole)
        .Operation("FocusInput", &Console::FocusInput);
    // Registers listener lists and the drag switch, but no operations.
    registry.Add<ConsoleUIButtonHelper>("ConsoleUIButtonHelper")
        .Field("onClick", &ConsoleUIButtonHelper::onClick)
        .Field("onDrag", &ConsoleUIButtonHelper::onDrag)
        .Field("onPress", &ConsoleUIButtonHelper::onPress)
        .Field("onRelease", &ConsoleUIButtonHelper::onRelease)
        .Field("onEnter", &ConsoleUIButtonHelper::onEnter)
        .Field("onExit", &ConsoleUIButtonHelper::onExit)
        .Field("draggable", &ConsoleUIButtonHelper::draggable);
}

}  // namespace ng
