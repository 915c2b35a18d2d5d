/*
 * Fills a TypeRegistry with the interface's component types, tying each type and field name to a
 * C++ class and a member pointer. The enum tables come first because a template specialization has
 * to be declared before anything instantiates it. A type registered with a second template
 * argument names its parent there, so what Graphic or Selectable lists isn't listed again for the
 * widgets built on them. Operations expose member functions by name next to the fields.
 */
#include "engine/ui/InterfaceTypes.h"

#include <array>

#include "engine/content/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ImageWidget.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace ng {

// The array holds no enumerator values, so position alone ties a name to its TextAnchor:
// "UpperLeft" is index 0 and "MiddleCenter" index 4. A change to the order of the enum needs the
// same change here, as for the tables below.
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
};
template <>
struct EnumNames<TextOverflow> {
    static constexpr std::array names{"Overflow", "Truncate"};
};
template <>
struct EnumNames<ScreenMatch> {
    static constexpr std::array names{"Expand", "Shrink", "MatchWidthOrHeight"};
};
template <>
struct EnumNames<ImageShape> {
    static constexpr std::array names{"Rectangle", "Ellipse"};
};
template <>
struct EnumNames<SliderDirection> {
    static constexpr std::array names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};

// The quoted names are what authored data goes by, so renaming one cuts off data that already uses
// it, while a C++ member can be renamed freely as long as its pointer here follows.
void RegisterInterfaceTypes(TypeRegistry& registry) {
    registry.Add<UiRect>("UiRect")
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("anchoredPosition", &UiRect::anchoredPosition)
        .Field("sizeDelta", &UiRect::sizeDelta);
    // The field matchWidthOrHeight and the ScreenMatch name "MatchWidthOrHeight" differ only in
    // the first letter: one is a member of the canvas, the other a value that screenMatch can
    // hold.
    registry.Add<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("screenMatch", &Canvas::screenMatch)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder);
    registry.Add<PanelGroup>("PanelGroup")
        .Field("alpha", &PanelGroup::alpha)
        .Field("interactable", &PanelGroup::interactable)
        .Field("blocksRaycasts", &PanelGroup::blocksRaycasts);
    registry.Add<VerticalLayout>("VerticalLayout")
        .Field("padding", &VerticalLayout::padding)
        .Field("spacing", &VerticalLayout::spacing)
        .Field("fitHeight", &VerticalLayout::fitHeight);

    // Registered ahead of ImageWidget and Text, which name it as their parent.
    registry.Add<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    registry.Add<ImageWidget, Graphic>("ImageWidget").Field("shape", &ImageWidget::shape);
    // No colour or raycastTarget here, since both come with Graphic; shadowColor is the text's
    // own.
    registry.Add<Text, Graphic>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("shadowColor", &Text::shadowColor);
    // Has no Graphic parent, so it lists its own color and has no raycastTarget.
    registry.Add<WorldText>("WorldText")
        .Field("text", &WorldText::text)
        .Field("fontSize", &WorldText::fontSize)
        .Field("color", &WorldText::color)
        .Field("richText", &WorldText::richText)
        .Field("offset", &WorldText::offset);

    // This interactable belongs to a single control; the one on PanelGroup covers a whole subtree.
    registry.Add<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors);
    registry.Add<Button, Selectable>("Button").Field("onClick", &Button::onClick);
    // "value" is bound straight to the member value_, so writing the field doesn't run SetValue. A
    // listener that should go through the setter calls the operation instead.
    registry.Add<Slider, Selectable>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
    // As with the slider, "value" reaches value_ directly and the SetValue operation goes through
    // the method.
    registry.Add<Dropdown, Selectable>("Dropdown")
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value_)
        .Field("captionText", &Dropdown::captionText)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("maxListHeight", &Dropdown::maxListHeight)
        .Field("fontSize", &Dropdown::fontSize)
        .Field("listColor", &Dropdown::listColor)
        .Field("itemColor", &Dropdown::itemColor)
        .Field("selectedItemColor", &Dropdown::selectedItemColor)
        .Field("itemHighlightColor", &Dropdown::itemHighlightColor)
        .Field("textColor", &Dropdown::textColor)
        .Operation("SetValue", &Dropdown::SetValue)
        .Operation("Show", &Dropdown::Show)
        .Operation("Hide", &Dropdown::Hide);
    // "text" is bound to text_ itself, and the two operations let a listener list start or end
    // editing by name.
    registry.Add<InputField, Selectable>("InputField")
        .Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("caretColor", &InputField::caretColor)
        .Field("selectionColor", &InputField::selectionColor)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onSubmit", &InputField::onSubmit)
        .Operation("ActivateInputField", &InputField::ActivateInputField)
        .Operation("DeactivateInputField", &InputField::DeactivateInputField);
    registry.Add<ScrollView>("ScrollView")
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .Field("clipContent", &ScrollView::clipContent);
    // Only the settings are registered; value_ and finger_ are live state that starts at zero and
    // at no finger.
    registry.Add<TouchJoystick>("TouchJoystick")
        .Field("knob", &TouchJoystick::knob)
        .Field("radius", &TouchJoystick::radius);
    // The key is authored as a string, which TouchButton::OnCreate turns into a Key.
    registry.Add<TouchButton, Selectable>("TouchButton").Field("key", &TouchButton::key);
    // A marker with no fields: its presence on an object is all it says.
    registry.Add<TouchOnly>("TouchOnly");
}

}  // namespace ng
