#pragma once
// A choice among text options: shows the chosen option in captionText and, when clicked, opens
// a list of all options over everything else on its canvas (scrolling when it is long). Picking
// one sets the value and closes the list; a click outside closes it unchanged. The value is
// always a valid index (0 when there are no options); a change calls onValueChanged.
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/ui/widgets/Selectable.h"

namespace ng {

class Text;

class Dropdown : public Selectable {
  public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    ListenerList<int> onValueChanged;
    // Look of the opened list.
    float itemHeight = 36.0f;  // canvas units
    float maxListHeight = 300.0f;
    float fontSize = 20.0f;
    Color listColor{0.12f, 0.12f, 0.12f, 0.96f};
    Color itemColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color selectedItemColor{0.3f, 0.3f, 0.34f, 1.0f};
    Color itemHighlightColor{0.42f, 0.42f, 0.48f, 1.0f};
    Color textColor{1.0f};

    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);
    void RefreshShownValue();

    bool isOpen() const { return bool(list_); }
    void Show();
    void Hide();
    SceneObject* listObject() const { return list_.get(); }

    void OnStart() override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDeactivate() override;

  private:
    friend void RegisterInterfaceTypes(class TypeRegistry&);
    int Clamp(int v) const;

    int value_ = 0;
    Ref<SceneObject> list_;
};

}  // namespace ng
