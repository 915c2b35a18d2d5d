/*
 * Builds the list of modes at start, then applies the one chosen in the dropdown or by stepping.
 * The modes, their labels and the dropdown's options share one index, so they must keep the same
 * order and length. Both ways of choosing end in SetResolution, which checks the index.
 */
#include "ui/ResolutionBar.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/window/Screen.h"

namespace ng {
namespace {

std::string Label(const DisplayMode& mode) {
    return std::to_string(mode.width) + " x " + std::to_string(mode.height) + " @ " +
           std::to_string(mode.refreshRate) + "Hz";
}

}  // namespace

void ResolutionBar::OnStart() {
    resolutions = Screen::resolutions();
    std::reverse(resolutions.begin(), resolutions.end());
    // Runs from the end so that an erase does not shift entries still to be checked.
    for (int i = int(resolutions.size()) - 1; i >= 0; --i)
        if (resolutions[std::size_t(i)].width < kMinimumWidth) resolutions.erase(resolutions.begin() + i);
    settingsValuesGroup.assign(resolutions.size(), std::string());

    dropDownObj = object().GetComponent<Dropdown>();
    if (Dropdown* dropdown = dropDownObj.get()) dropdown->ClearOptions();

    const DisplayMode current = Screen::currentResolution();
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        // Only the size is compared, so among modes that differ just in refresh rate the last one
        // listed is selected.
        if (resolutions[i].width == current.width && resolutions[i].height == current.height)
            currentSettingsGroupID = int(i);
        settingsValuesGroup[i] = Label(resolutions[i]);
    }
    LateStart();

    if (Dropdown* dropdown = dropDownObj.get()) {
        dropdown->AddOptions(settingsValuesGroup);
        // Showing the current size must not count as a choice, or the handler would set the
        // resolution at start.
        dropdown->SetValueWithoutNotify(currentSettingsGroupID);
    }
}

void ResolutionBar::StateChanged(int currentID) {
    SettingsBar::StateChanged(currentID);
    SetResolution(currentID);
}

void ResolutionBar::SetRes(bool next) {
    Dropdown* dropdown = dropDownObj.get();
    // With an empty list the wrapped index would point at no label.
    if (!dropdown || resolutions.empty()) return;
    int index = dropdown->value() + (next ? 1 : -1);
    // With 5 entries, a step on from 4 gives 5 and wraps to 0; a step back from 0 gives -1 and
    // wraps to 4.
    if (index >= int(resolutions.size())) index = 0;
    if (index < 0) index = int(resolutions.size()) - 1;
    // Set without notifying, since the label and the resolution are updated directly below.
    dropdown->SetValueWithoutNotify(index);
    SetValueText(settingsValuesGroup[std::size_t(index)]);
    SetResolution(index);
}

void ResolutionBar::SetResolution(int resolutionIndex) {
    if (resolutionIndex < 0 || resolutionIndex >= int(resolutions.size())) return;
    const DisplayMode& mode = resolutions[std::size_t(resolutionIndex)];
    Screen::SetResolution(mode.width, mode.height, Screen::fullScreen());
}

}  // namespace ng
