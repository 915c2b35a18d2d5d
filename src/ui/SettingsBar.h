#pragma once
// An option selector on the settings screen: steps through its value labels with next and
// previous buttons, wrapping at both ends, and shows the selected one. A plain bar only changes
// its label; a derived bar gives the choice an effect in StateChanged.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class Text;
class TypeRegistry;

class SettingsBar : public Component {
  public:
    int currentSettingsGroupID = 0;
    std::vector<std::string> settingsValuesGroup;

    void OnStart() override { LateStart(); }

    void ClickNext();
    void ClickPrevious();
    // Shows the label at `currentID`; leaves currentSettingsGroupID as it is.
    virtual void StateChanged(int currentID);
    // Shows the label at currentSettingsGroupID.
    virtual void LateStart();

  protected:
    friend void RegisterUiTypes(TypeRegistry& registry);
    Ref<Text> valueText;

    void SetValueText(const std::string& textValue);
    // The label at `index`, or nothing when the list has no such entry.
    const std::string* LabelAt(int index) const;
};

}  // namespace ng
