/*
 * Runs the interface each frame: it lays out the canvases, sends pointer events, feeds the focused
 * field and builds the draw list. BeginFrame picks the input, calls LayOut, then handles pointers
 * and keyboard; AfterLookAt builds the draw list, which lays everything out again, and submits it.
 * LayOut refills drawOrder_ and raycastOrder_, which Raycast and BuildDrawList read, so it has to
 * run before them. Handlers may disable or destroy objects at any point, so the code keeps Refs
 * across events and checks state again before use.
 */
#include "engine/ui/InterfaceModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/window/Screen.h"

namespace ng {

// What is remembered about one pointer between frames. press, click and drag are found separately
// at the press and may be three objects: for a button in a scroll view, the button takes press and
// click while the scroll view takes the drag.
struct InterfaceModule::PointerState {
    int id = kMousePointer;
    glm::vec2 position{0.0f};
    bool held = false;
    bool overInterface = false;
    std::vector<Ref<SceneObject>> hovered;  // objects the pointer is inside, deepest first
    Ref<SceneObject> press;
    Ref<SceneObject> click;
    Ref<SceneObject> drag;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastDragPosition{0.0f};
    bool dragging = false;
};

// Passed by value down the tree, so a change to alpha, flags or clip reaches only the subtree
// below. The scroll view list is the exception: it is a pointer, shared by the whole canvas.
struct InterfaceModule::LayoutContext {
    Canvas* canvas = nullptr;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    glm::ivec4 clip{0};
    std::vector<ScrollView*>* scrollViews = nullptr;  // met on the way down, their content still to place
};

namespace {

// Marks a state for erasing after the loop, so the vector does not change while it is being
// walked. It must never equal a real pointer id.
constexpr int kRemovedPointer = -1000;

bool TakesEvents(const Component& c) {
    return !c.destroying() && c.isActiveAndEnabled();
}

// `kinds` may combine several event bits; one match on a component that takes events is enough.
bool HasHandler(const SceneObject& object, unsigned kinds) {
    for (const auto& c : object.components())
        if (const auto* handler = dynamic_cast<const PointerHandler*>(c.get()))
            if ((handler->handledPointerEvents() & kinds) && TakesEvents(*c)) return true;
    return false;
}

// The nearest object from the hit graphic upwards with a handler for `kind`.
SceneObject* FindHandlerObject(Graphic* hit, unsigned kind) {
    if (!hit) return nullptr;
    for (Transform* t = &hit->transform(); t; t = t->parent())
        if (HasHandler(t->object(), kind)) return &t->object();
    return nullptr;
}

// `kind` must be a single event bit, as the switch matches it whole. A null object is fine, so
// callers can pass the content of an empty Ref. The targets are gathered before the first call
// because a handler may add, remove or destroy components; each one is checked again just before
// its turn.
void Send(SceneObject* object, unsigned kind, PointerEvent& event) {
    if (!object || object->destroying()) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components())
        if (const auto* handler = dynamic_cast<const PointerHandler*>(c.get()))
            if (handler->handledPointerEvents() & kind) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (!c || !TakesEvents(*c)) continue;
        auto* handler = dynamic_cast<PointerHandler*>(c);
        switch (kind) {
            case kPointerEnter:
                handler->OnPointerEnter(event);
                break;
            case kPointerExit:
                handler->OnPointerExit(event);
                break;
            case kPointerDown:
                handler->OnPointerDown(event);
                break;
            case kPointerUp:
                handler->OnPointerUp(event);
                break;
            case kPointerClick:
                handler->OnPointerClick(event);
                break;
            case kPointerDrag:
                handler->OnPointerDrag(event);
                break;
            case kPointerScroll:
                handler->OnPointerScroll(event);
                break;
            default:
                break;
        }
    }
}

// Lets a press on something inside the focused field, such as a child graphic, count as a press on
// the field.
bool IsAncestorOrSelf(const SceneObject& ancestor, const Graphic* hit) {
    if (!hit) return false;
    for (const Transform* t = &hit->transform(); t; t = t->parent())
        if (&t->object() == &ancestor) return true;
    return false;
}

}  // namespace

// The interface draws from the first frame on; its font's search runs while the rest starts.
InterfaceModule::InterfaceModule() {
    Font::FindDefaultInBackground();
}
// Defined here because destroying the pointer list needs the full PointerState type.
InterfaceModule::~InterfaceModule() = default;

// Null when no engine exists, which Canvas relies on when it is activated or deactivated.
InterfaceModule* InterfaceModule::Find() {
    return Engine::exists() ? Engine::current().Find<InterfaceModule>() : nullptr;
}

// Replaces the whole input of the next BeginFrame, once. Feeding twice before that frame keeps
// only the second input.
void InterfaceModule::FeedInput(UiInputFrame frame) {
    fed_ = std::move(frame);
    hasFed_ = true;
}

// Takes the place of the main camera when BuildDrawList places the world labels.
void InterfaceModule::SetViewProjection(const glm::mat4& viewProjection) {
    viewProjection_ = viewProjection;
    hasViewProjection_ = true;
}

// Adding a canvas twice has no effect. The order of the list matters: it settles the draw order of
// canvases with equal sortOrder.
void InterfaceModule::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.emplace_back(canvas);
}

void InterfaceModule::RemoveCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

void InterfaceModule::AddWorldText(WorldText* label) {
    if (std::find(worldTexts_.begin(), worldTexts_.end(), label) == worldTexts_.end())
        worldTexts_.emplace_back(label);
}

void InterfaceModule::RemoveWorldText(WorldText* label) {
    std::erase_if(worldTexts_, [label](const Ref<WorldText>& w) { return !w || w.get() == label; });
}

InputField* InterfaceModule::focusedField() const {
    return focused_.get();
}

// focused_ changes before anyone is told, so a callback that asks already sees the new field. The
// old field hears first, then the new one, then the text input switch. Setting the same field
// again does nothing.
void InterfaceModule::SetFocus(InputField* field) {
    InputField* previous = focused_.get();
    if (previous == field) return;
    focused_ = Ref<InputField>(field);
    if (previous) previous->OnFocusChanged(false);
    if (field) field->OnFocusChanged(true);
    if (textInputSwitch) textInputSwitch(field != nullptr);
}

// Answers from the last time the pointer was processed; a pointer that is not known counts as not
// over the interface.
bool InterfaceModule::IsPointerOverInterface(int pointerId) const {
    for (const PointerState& p : pointers_)
        if (p.id == pointerId) return p.overInterface;
    return false;
}

// Walks the draw order backwards, so the graphic drawn last, on top, wins. Activity is tested
// again because a handler may have switched the graphic off since the layout.
Graphic* InterfaceModule::Raycast(glm::vec2 windowPoint) const {
    for (auto it = raycastOrder_.rbegin(); it != raycastOrder_.rend(); ++it)
        if ((*it)->isActiveAndEnabled() && !(*it)->destroying() && (*it)->Raycast(windowPoint)) return *it;
    return nullptr;
}

// ---- Layout ----

void InterfaceModule::LayOut() {
    drawOrder_.clear();
    raycastOrder_.clear();
    // The loop below uses each canvas without a null test, so the dead ones go first.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        if (!canvas->isActiveAndEnabled() || canvas->destroying()) continue;
        // A canvas inside another is part of the outer one.
        const Transform* parent = canvas->transform().parent();
        if (parent && parent->object().GetComponentInParent<Canvas>()) continue;
        roots.push_back(canvas);
    }
    // The sort must be stable to keep canvases with equal sortOrder in the order they were added.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<ScrollView*> scrollViews;
    for (Canvas* canvas : roots) {
        canvas->scale_ = Canvas::ScaleFor(screenSize_, canvas->referenceResolution, canvas->screenMatch,
                                          canvas->matchWidthOrHeight);
        // The size in canvas units may exceed the reference along one axis. With Expand and a 1280
        // x 720 reference, a 1920 x 1200 window has scale 1.5 and size 1280 x 800.
        canvas->size_ = glm::vec2(screenSize_) / canvas->scale_;
        LayoutContext ctx;
        ctx.canvas = canvas;
        ctx.scrollViews = &scrollViews;
        // Each canvas starts with an empty list, so nodes are compared only with scroll views of
        // their own canvas.
        scrollViews.clear();
        LayOutNode(canvas->object(), glm::vec2(0.0f), canvas->size_, ctx, true);
    }
}

void InterfaceModule::LayOutNode(SceneObject& object, glm::vec2 parentMin, glm::vec2 parentMax,
                                 LayoutContext ctx, bool root) {
    // Returning here leaves out the whole subtree: nothing in it is drawn or hit.
    if (!object.activeInHierarchy() || object.destroying()) return;
    if (!touchControls)
        if (auto* touchOnly = object.GetComponent<TouchOnly>(); touchOnly && touchOnly->enabled()) return;
    UiRect* rect = object.GetComponent<UiRect>();
    if (!rect) {
        // Added before the component loop below, which must not see the list change while it runs.
        rect = object.AddComponent<UiRect>();
        rect->Stretch();
    }
    // Done before the graphics are gathered, so that they are drawn with the current state's look.
    for (Selectable* s : object.GetComponents<Selectable>())
        if (s->isActiveAndEnabled()) s->RefreshVisuals();

    const float scale = ctx.canvas->scaleFactor();
    auto place = [&] {
        if (root) {
            rect->min_ = glm::vec2(0.0f);
            rect->max_ = ctx.canvas->size();
        } else {
            // The anchors pick a span of the parent, sizeDelta adds to its size, and the pivot is
            // the point that anchoredPosition moves. In a parent 400 wide with both anchors at
            // 0.5, sizeDelta 100, pivot 0.5 and offset 20, the pivot lands at 220 and the element
            // spans 170 to 270. With anchors 0 and 1, sizeDelta -20 and no offset, it spans 10 to
            // 390.
            const glm::vec2 parentSize = parentMax - parentMin;
            const glm::vec2 anchorLow = parentMin + parentSize * rect->anchorMin;
            const glm::vec2 anchorHigh = parentMin + parentSize * rect->anchorMax;
            const glm::vec2 size = anchorHigh - anchorLow + rect->sizeDelta;
            const glm::vec2 pivotAt = glm::mix(anchorLow, anchorHigh, rect->pivot) + rect->anchoredPosition;
            rect->min_ = pivotAt - size * rect->pivot;
            rect->max_ = rect->min_ + size;
        }
    };
    place();
    if (auto* layout = object.GetComponent<VerticalLayout>(); layout && layout->isActiveAndEnabled()) {
        // Arranging needs the width, so the rectangle is placed first, then placed again to take
        // up what Arrange changed in it.
        layout->Arrange(*rect, rect->size().x, scale);
        place();
    }
    // Scroll views join this list before their children are visited, so their content finds them
    // here. The content's own size is known by now, and a second placing applies the position the
    // view gives it.
    for (ScrollView* view : *ctx.scrollViews)
        if (view->content.get() == rect) {
            view->PositionContent();
            place();
        }

    // Applied before the values are stored, so a group affects its own object too. Alphas
    // multiply, 0.5 inside 0.5 giving 0.25, and the flags can only be switched off: an inner group
    // cannot make a blocked subtree interactable again.
    if (auto* group = object.GetComponent<PanelGroup>(); group && group->isActiveAndEnabled()) {
        ctx.alpha *= group->alpha;
        ctx.interactable = ctx.interactable && group->interactable;
        ctx.blocksRaycasts = ctx.blocksRaycasts && group->blocksRaycasts;
    }
    const float screenHeight = float(screenSize_.y);
    // Canvas units run upwards and window pixels downwards, so the top edge comes from max y. At
    // scale 1.5 in a window 1080 high, a rectangle from y 100 to 200 has its top at 1080 - 300 =
    // 780 and is 150 high.
    rect->pixels_ = {rect->min_.x * scale, screenHeight - rect->max_.y * scale, rect->size().x * scale,
                     rect->size().y * scale};
    rect->canvas_ = ctx.canvas;
    rect->alpha_ = ctx.alpha;
    rect->interactable_ = ctx.interactable;
    rect->blocksRaycasts_ = ctx.blocksRaycasts;
    // Stored before the clip is narrowed below, so a viewport clips its children but not itself.
    rect->clip_ = ctx.clip;
    rect->laidOut_ = true;

    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->isActiveAndEnabled() || graphic->destroying()) continue;
        // An object's graphics are listed before its children's, so children appear on top and are
        // hit first.
        drawOrder_.push_back(graphic);
        if (graphic->raycastTarget && ctx.blocksRaycasts) raycastOrder_.push_back(graphic);
    }

    if (auto* view = object.GetComponent<ScrollView>(); view && view->isActiveAndEnabled())
        ctx.scrollViews->push_back(view);
    // Scroll view viewports and input fields keep what they hold inside them.
    bool clipChildren = object.GetComponent<InputField>() != nullptr;
    for (ScrollView* view : *ctx.scrollViews)
        clipChildren |= view->clipContent && view->ViewportRect() == rect;
    if (clipChildren) {
        const glm::vec4& px = rect->pixels_;
        // Rounded outwards so that partly covered pixels stay visible: x 10.4 with width 20.3
        // becomes 10 to 31, a width of 21.
        ctx.clip = IntersectClip(ctx.clip, {int(std::floor(px.x)), int(std::floor(px.y)),
                                            int(std::ceil(px.x + px.z)) - int(std::floor(px.x)),
                                            int(std::ceil(px.y + px.w)) - int(std::floor(px.y))});
    }

    const glm::vec2 low = rect->min_;
    const glm::vec2 high = rect->max_;
    // Children may be added while laying out (a missing UiRect), so walk a copy.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) LayOutNode(child->object(), low, high, ctx, false);
}

// ---- Pointer events ----

void InterfaceModule::UpdateHover(PointerState& state, Graphic* hit, PointerEvent& event) {
    // The chain runs from the deepest object outwards and holds only those that handle enter or
    // exit. Exits are sent before enters, and an object in both chains hears nothing: moving
    // between two buttons of one panel leaves the panel entered.
    std::vector<Ref<SceneObject>> chain;
    if (hit)
        for (Transform* t = &hit->transform(); t; t = t->parent())
            if (HasHandler(t->object(), kPointerEnter | kPointerExit)) chain.emplace_back(&t->object());
    const auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    const std::vector<Ref<SceneObject>> previous = std::move(state.hovered);
    for (const Ref<SceneObject>& o : previous)
        if (o && !contains(chain, o)) Send(o.get(), kPointerExit, event);
    for (const Ref<SceneObject>& o : chain)
        if (!contains(previous, o)) Send(o.get(), kPointerEnter, event);
    state.hovered = std::move(chain);
}

void InterfaceModule::ProcessPointer(PointerState& state, const UiPointerInput& in) {
    // Found once and used for the whole call, so hover, press and click agree on what the pointer
    // was over.
    Graphic* hit = Raycast(in.position);
    state.overInterface = hit != nullptr;
    PointerEvent event;
    event.pointerId = in.id;
    event.position = in.position;
    event.pressPosition = state.pressPosition;
    event.delta = in.position - state.position;
    event.dragging = state.dragging;

    // A finger is over things only while it touches (up to its release, which still clicks).
    const bool hovering = in.id == kMousePointer || in.held || in.pressed || in.released;
    UpdateHover(state, hovering ? hit : nullptr, event);

    if (in.pressed) {
        // Focus is dropped before the down event goes out, so a field that takes the focus in its
        // handler keeps it.
        if (InputField* field = focused_.get(); field && !IsAncestorOrSelf(field->object(), hit))
            SetFocus(nullptr);
        state.press = Ref<SceneObject>(FindHandlerObject(hit, kPointerDown));
        state.click = Ref<SceneObject>(FindHandlerObject(hit, kPointerClick));
        state.drag = Ref<SceneObject>(FindHandlerObject(hit, kPointerDrag));
        state.pressPosition = state.lastDragPosition = event.pressPosition = in.position;
        state.dragging = false;
        // A finger that works a control no longer turns the camera (one on a plain picture still does).
        if (in.id != kMousePointer && (state.press || state.click || state.drag)) Input::CaptureTouch(in.id);
        Send(state.press.get(), kPointerDown, event);
    } else if (state.held && in.held && in.position != state.lastDragPosition) {
        // Small movements do not count as a drag. lastDragPosition stays at the press until the
        // first drag event, so no distance is lost: with a threshold of 10, a press at 100 that
        // moves to 104 and then 112 sends one drag with a delta of 12.
        if (!state.dragging && glm::distance(in.position, state.pressPosition) >= dragThreshold) {
            state.dragging = true;
            if (state.drag != state.press) {
                // The drag belongs to something else (a scroll view under a button): the press ends here.
                Send(state.press.get(), kPointerUp, event);
                state.press.reset();
                state.click.reset();
            }
        }
        if (state.dragging && state.drag) {
            event.dragging = true;
            event.delta = in.position - state.lastDragPosition;
            state.lastDragPosition = in.position;
            Send(state.drag.get(), kPointerDrag, event);
        }
    }

    // Also true when the pointer was held last frame and is not now, even if no release was
    // reported. A press and release within one frame sends down, up and click in this one call.
    const bool released = in.released || (state.held && !in.held && !in.pressed);
    if (released) {
        Send(state.press.get(), kPointerUp, event);
        // A click needs the release over the same handler object as the press; sliding onto a
        // neighbouring button and letting go clicks neither.
        if (state.click && FindHandlerObject(hit, kPointerClick) == state.click.get())
            Send(state.click.get(), kPointerClick, event);
        state.press.reset();
        state.click.reset();
        state.drag.reset();
        state.dragging = false;
        // A lifted finger is no longer over anything, while the mouse stays where it is and keeps
        // its hover.
        if (in.id != kMousePointer) UpdateHover(state, nullptr, event);
    }
    state.held = in.held && !in.released;
    state.position = in.position;
}

void InterfaceModule::ProcessPointers() {
    // Pointers gone since last frame (a lifted finger, the mouse leaving) let go and leave.
    for (PointerState& state : pointers_) {
        const bool present = std::any_of(input_.pointers.begin(), input_.pointers.end(),
                                         [&](const UiPointerInput& p) { return p.id == state.id; });
        if (present) continue;
        // Stands in for the missing input: the last position, released if it was held. The press
        // therefore still gets its up event, and the UpdateHover below sends the exits.
        ProcessPointer(state, {state.id, state.position, false, false, state.held});
        PointerEvent event;
        event.pointerId = state.id;
        event.position = state.position;
        UpdateHover(state, nullptr, event);
        state.id = kRemovedPointer;
    }
    std::erase_if(pointers_, [](const PointerState& s) { return s.id == kRemovedPointer; });

    for (const UiPointerInput& in : input_.pointers) {
        auto it = std::find_if(pointers_.begin(), pointers_.end(),
                               [&](const PointerState& s) { return s.id == in.id; });
        if (it == pointers_.end()) {
            PointerState fresh;
            fresh.id = in.id;
            // Starting at the current position makes the first delta zero instead of a jump from
            // the origin.
            fresh.position = in.position;
            pointers_.push_back(std::move(fresh));
            it = pointers_.end() - 1;
        }
        ProcessPointer(*it, in);
        if (in.id == kMousePointer && input_.scroll != 0.0f) {
            PointerEvent event;
            event.position = in.position;
            event.scroll = input_.scroll;
            // Goes to the nearest scroll handler above the hit, found anew because the events just
            // sent may have changed what is on top.
            Send(FindHandlerObject(Raycast(in.position), kPointerScroll), kPointerScroll, event);
        }
    }
}

void InterfaceModule::ReadInputDevices(UiInputFrame& frame) {
    const std::vector<Touch>& touches = Input::touches();
    for (const Touch& t : touches) {
        // A canceled touch is treated like a lifted one, so its press is let go.
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        frame.pointers.push_back({t.id, t.position, !ended, t.phase == TouchPhase::Began, ended});
    }
    // The first finger also moves the pointer; the mouse counts again once it is used itself.
    const bool mouseUsed = Input::mouseDelta() != glm::vec2(0.0f) || Input::GetPointerButtonDown(0);
    if (!touches.empty())
        lastInputWasTouch_ = true;
    else if (mouseUsed)
        lastInputWasTouch_ = false;
    // With no mouse entry after a touch, nothing stays hovered where the finger was last. The
    // mouse pointer's old state is then released and removed by ProcessPointers.
    if (touches.empty() && !lastInputWasTouch_)
        frame.pointers.push_back({kMousePointer, Input::pointerPosition(), Input::GetPointerButton(0),
                                  Input::GetPointerButtonDown(0), Input::GetPointerButtonUp(0)});
    frame.scroll = Input::scrollDelta().y;
    frame.text = Input::textTyped();
    static constexpr std::pair<Key, UiKey> kEditingKeys[] = {
        {Key::Left, UiKey::Left},
        {Key::Right, UiKey::Right},
        {Key::Up, UiKey::Up},
        {Key::Down, UiKey::Down},
        {Key::Home, UiKey::Home},
        {Key::End, UiKey::End},
        {Key::Backspace, UiKey::Backspace},
        {Key::Delete, UiKey::Delete},
        {Key::Return, UiKey::Return},
        {Key::KeypadEnter, UiKey::KeypadEnter},
        {Key::Escape, UiKey::Escape},
    };
    for (auto [key, uiKey] : kEditingKeys)
        if (Input::GetKeyRepeat(key)) frame.keys.push_back(uiKey);
    frame.shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    frame.control = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
}

void InterfaceModule::BeginFrame() {
    if (!screenSizeSet_) screenSize_ = {Screen::width(), Screen::height()};
    // Fed input comes first, then source_, then the real devices; exactly one of them fills the
    // frame.
    if (hasFed_) {
        input_ = std::move(fed_);
        fed_ = UiInputFrame{};
        hasFed_ = false;
    } else {
        input_ = UiInputFrame{};
        if (source_)
            source_(input_);
        else
            ReadInputDevices(input_);
    }
    // Pointers are tested against this frame's rectangles, so the layout comes first. The keyboard
    // comes last because a press may move the focus, and text typed in the same frame then goes to
    // the newly focused field.
    LayOut();
    ProcessPointers();
    if (InputField* field = focused_.get()) {
        if (field->isActiveAndEnabled() && !field->destroying())
            field->ProcessKeyboard(input_);
        else
            SetFocus(nullptr);
    }
}

void InterfaceModule::AfterLookAt() {
    BuildDrawList(drawList_);
    // Nothing to show leaves the overlay to anyone else who submits one (tools, tests).
    if (drawList_.commands.empty()) return;
    // The renderer gets the address of drawList_, not a temporary, so the list outlives this call.
    if (Renderer* renderer = Engine::current().Find<Renderer>()) renderer->SubmitUi(&drawList_);
}

void InterfaceModule::BuildDrawList(UiDrawList& out) {
    out.Clear();
    // Laid out again because events and other code may have moved, added or removed elements since
    // BeginFrame.
    LayOut();
    UiDrawBuilder builder(out);
    std::erase_if(worldTexts_, [](const Ref<WorldText>& w) { return !w; });
    // The camera is looked up only when there are labels to place and no matrix was set. With
    // neither a matrix nor a camera the labels are left out, but the canvases are still drawn.
    const Camera* camera = hasViewProjection_ || worldTexts_.empty() ? nullptr : Camera::main();
    if (hasViewProjection_ || camera) {
        const glm::mat4 viewProjection =
            camera ? camera->projectionMatrix() * camera->viewMatrix() : viewProjection_;
        const float scale = Canvas::ScaleFor(screenSize_, {1280.0f, 720.0f}, ScreenMatch::Expand, 0.5f);
        // Labels are built before the canvas graphics, so the screen interface covers them.
        for (const Ref<WorldText>& label : worldTexts_)
            if (label->isActiveAndEnabled() && !label->destroying())
                label->Build(builder, viewProjection, screenSize_, scale);
    }
    for (Graphic* graphic : drawOrder_) {
        const UiRect* rect = graphic->rect();
        if (!rect || !graphic->isActiveAndEnabled() || graphic->destroying()) continue;
        // Set for each graphic, as neighbours in the draw order may sit in different viewports.
        builder.SetClip(rect->clip());
        graphic->Build(builder, rect->alpha());
    }
}

}  // namespace ng
