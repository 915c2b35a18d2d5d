/*
 * Both click handlers move the index first and then pass it to the virtual StateChanged. Start-up
 * goes through LateStart, which sets the text itself and does not call StateChanged.
 */
#include "ui/SettingsBar.h"

#include "engine/ui/widgets/Text.h"

namespace ng {

void SettingsBar::ClickNext() {
    if (settingsValuesGroup.empty()) return;
    ++currentSettingsGroupID;
    // With three labels, a click at index 2 makes 3, which becomes 0.
    if (currentSettingsGroupID >= int(settingsValuesGroup.size())) currentSettingsGroupID = 0;
    StateChanged(currentSettingsGroupID);
}

void SettingsBar::ClickPrevious() {
    if (settingsValuesGroup.empty()) return;
    --currentSettingsGroupID;
    if (currentSettingsGroupID < 0) currentSettingsGroupID = int(settingsValuesGroup.size()) - 1;
    StateChanged(currentSettingsGroupID);
}

void SettingsBar::StateChanged(int currentID) {
    if (const std::string* label = LabelAt(currentID)) SetValueText(*label);
}

void SettingsBar::LateStart() {
    if (const std::string* label = LabelAt(currentSettingsGroupID)) SetValueText(*label);
}

void SettingsBar::SetValueText(const std::string& textValue) {
    if (Text* shown = valueText.get()) shown->text = textValue;
}

const std::string* SettingsBar::LabelAt(int index) const {
    // An index outside the list gives null, and both callers then leave the text unchanged.
    if (index < 0 || index >= int(settingsValuesGroup.size())) return nullptr;
    return &settingsValuesGroup[std::size_t(index)];
}

}  // namespace ng
