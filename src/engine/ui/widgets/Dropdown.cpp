/*
 * Keeps a chosen index into the options and builds its popup list from ordinary widgets each time
 * it opens. Show creates a blocker over the canvas with a scrolling panel of item buttons inside;
 * a click on an item hides the list and sets the value, a click on the blocker only hides it.
 * list_ refers to the blocker and doubles as the open flag, so Show and Hide must both keep it
 * current.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ImageWidget.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"

namespace ng {

int Dropdown::Clamp(int v) const {
    // The empty case comes first because std::clamp needs its low bound not above its high one,
    // and here the high one would be -1.
    return options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = Clamp(v);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    const int clamped = Clamp(v);
    // Compared after clamping, so with three options and value 2, asking for 7 changes nothing and
    // calls no listener.
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

// The value stays as it was, but the caption may need to change, as when the first options arrive
// in an empty list.
void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get())
        caption->text = options.empty() ? std::string() : options[std::size_t(Clamp(value_))];
}

// The options or value may have been set directly before the start, so both the index and the
// caption are brought into line here, without notifying.
void Dropdown::OnStart() {
    value_ = Clamp(value_);
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (isOpen())
        Hide();
    else
        Show();
}

// The list hangs under the canvas rather than under this object, so it has to be closed
// explicitly.
void Dropdown::OnDeactivate() {
    Selectable::OnDeactivate();
    Hide();
}

void Dropdown::Hide() {
    if (SceneObject* list = list_.get()) object().scene().Destroy(list);
    list_.reset();
}

void Dropdown::Show() {
    const UiRect* own = object().GetComponent<UiRect>();
    Canvas* canvas = own ? own->canvas() : nullptr;
    // The canvas is filled in by layout, so before the first layout this does nothing.
    if (!canvas || isOpen()) return;
    Scene& scene = object().scene();

    // A clear blocker over the whole canvas, last in it so it draws and catches on top.
    SceneObject* blocker = scene.CreateObject("Dropdown List", &canvas->transform());
    blocker->AddComponent<UiRect>()->Stretch();
    auto* blockerImage = blocker->AddComponent<ImageWidget>();
    blockerImage->color = Color(0.0f);
    blocker->AddComponent<Button>()->onClick.Add(this, [this] { Hide(); });
    list_ = Ref<SceneObject>(blocker);

    const float listHeight = std::min(maxListHeight, itemHeight * float(options.size()));
    SceneObject* panel = scene.CreateObject("Panel", &blocker->transform());
    auto* panelRect = panel->AddComponent<UiRect>();
    // Both anchors sit at the blocker's bottom-left corner. As the blocker fills the canvas,
    // positions below can be given directly in canvas units.
    panelRect->anchorMin = panelRect->anchorMax = glm::vec2(0.0f);
    panelRect->sizeDelta = {own->size().x, listHeight};
    // Canvas y grows upward. With the field's bottom at 250 and a list of 300 the result is -50,
    // so the list opens upward, its bottom edge on the field's top.
    const bool roomBelow = own->canvasMin().y - listHeight >= 0.0f;
    panelRect->pivot = {0.0f, roomBelow ? 1.0f : 0.0f};
    panelRect->anchoredPosition = {own->canvasMin().x, roomBelow ? own->canvasMin().y : own->canvasMax().y};
    panel->AddComponent<ImageWidget>()->color = listColor;
    auto* view = panel->AddComponent<ScrollView>();

    SceneObject* content = scene.CreateObject("Content", &panel->transform());
    auto* contentRect = content->AddComponent<UiRect>();
    contentRect->Stretch();
    content->AddComponent<VerticalLayout>()->fitHeight = true;
    view->content = Ref<UiRect>(contentRect);

    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject* item = scene.CreateObject("Item " + std::to_string(i), &content->transform());
        item->AddComponent<UiRect>()->sizeDelta = {0.0f, itemHeight};
        item->AddComponent<ImageWidget>();
        auto* button = item->AddComponent<Button>();
        button->colors.normal = int(i) == value_ ? selectedItemColor : itemColor;
        button->colors.highlighted = itemHighlightColor;
        button->colors.pressed = itemHighlightColor * glm::vec4(0.85f, 0.85f, 0.85f, 1.0f);
        // A copy for each item, since the callback runs long after the loop has ended.
        const int index = int(i);
        button->onClick.Add(this, [this, index] {
            // Hiding first means listeners of onValueChanged already find the list closed.
            Hide();
            SetValue(index);
        });
        SceneObject* label = scene.CreateObject("Label", &item->transform());
        auto* labelRect = label->AddComponent<UiRect>();
        labelRect->Stretch();
        // Leaves 10 units free on each side, as the pivot is central.
        labelRect->sizeDelta.x = -20.0f;
        auto* text = label->AddComponent<Text>();
        text->text = options[i];
        text->fontSize = fontSize;
        text->color = textColor;
        text->alignment = TextAnchor::MiddleLeft;
        text->wrap = false;
    }
    // Open with the chosen option in view.
    const float range = itemHeight * float(options.size()) - listHeight;
    // Position 1 is the top and 0 the bottom. Twenty items of 36 in a list of 300 leave a range of
    // 420, so value 5 gives 1 - 180 / 420, about 0.57, with that item at the top edge.
    if (range > 0.0f)
        view->verticalNormalizedPosition = std::clamp(1.0f - itemHeight * float(value_) / range, 0.0f, 1.0f);
}

}  // namespace ng
