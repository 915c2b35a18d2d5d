#pragma once
// The settings screen's resolution choice: lists the display's full-screen modes at least 780
// pixels wide, largest first as the display reports them reversed, in a dropdown and a steppable
// label, selects the window's current size, and applies the chosen width and height keeping the
// full-screen setting.
#include <vector>

#include "engine/window/Window.h"
#include "ui/SettingsBar.h"

namespace ng {

class Dropdown;

class ResolutionBar : public SettingsBar {
  public:
    static constexpr int kMinimumWidth = 780;

    // Replaces the plain bar's start: builds the list and the dropdown's options.
    void OnStart() override;

    // Steps from the dropdown's selection, wrapping at both ends, and applies the new entry.
    void SetRes(bool next);
    // The label, then the resolution; also the dropdown's value-changed handler.
    void StateChanged(int currentID) override;

    const std::vector<DisplayMode>& listed() const { return resolutions; }

  private:
    void SetResolution(int resolutionIndex);

    Ref<Dropdown> dropDownObj;
    std::vector<DisplayMode> resolutions;
};

}  // namespace ng
