#pragma once
// An engine with the interface module, a 1280×720 window and one canvas (so canvas units are
// window pixels, y flipped), plus helpers to place elements and drive the mouse and fingers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceModule.h"
#include "engine/ui/InterfaceTypes.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/ImageWidget.h"

namespace ng {

// Writes every pointer event it receives as "name:kind" into a shared journal.
struct PointerRecorder : Component, PointerHandler {
    std::vector<std::string>* journal = nullptr;
    std::vector<glm::vec2> dragDeltas;
    unsigned kinds = kAllPointerEvents & ~kPointerScroll;
    unsigned handledPointerEvents() const override { return kinds; }
    void Note(const char* kind) {
        if (journal) journal->push_back(object().name() + ":" + kind);
    }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnPointerDrag(PointerEvent& e) override {
        Note("drag");
        dragDeltas.push_back(e.delta);
    }
};

class UiTest : public testing::Test {
  protected:
    TypeRegistry registry;
    Engine engine{registry};
    InterfaceModule& ui = engine.AddModule<InterfaceModule>();
    SceneObject* root = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> journal;
    bool mouseHeld = false;
    glm::vec2 mouse{0.0f, 0.0f};

    UiTest() {
        RegisterInterfaceTypes(registry);
        ui.SetScreenSize({1280, 720});
        root = engine.scene().CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
    }

    // A fixed-size element centred at `center` (canvas units from the parent's bottom-left).
    SceneObject* Element(const std::string& name, glm::vec2 center, glm::vec2 size,
                         SceneObject* parent = nullptr) {
        SceneObject* o = engine.scene().CreateObject(name, &(parent ? parent : root)->transform());
        auto* r = o->AddComponent<UiRect>();
        r->anchorMin = r->anchorMax = glm::vec2(0.0f);
        r->anchoredPosition = center;
        r->sizeDelta = size;
        return o;
    }
    SceneObject* Panel(const std::string& name, glm::vec2 center, glm::vec2 size,
                       SceneObject* parent = nullptr) {
        SceneObject* o = Element(name, center, size, parent);
        o->AddComponent<ImageWidget>();
        return o;
    }
    PointerRecorder* Record(SceneObject* o) {
        auto* r = o->AddComponent<PointerRecorder>();
        r->journal = &journal;
        return r;
    }

    // Canvas point to window point (this canvas has scale 1).
    static glm::vec2 At(glm::vec2 canvasPoint) { return {canvasPoint.x, 720.0f - canvasPoint.y}; }

    // One frame with exactly this input (no mouse unless it is in the list).
    void Send(UiInputFrame input) {
        ui.FeedInput(std::move(input));
        engine.RunFrame(1.0f / 60.0f);
    }
    // One frame with the mouse staying where it is.
    void Frame() { MouseFrame(mouse, mouseHeld); }
    void MouseFrame(glm::vec2 canvasPoint, bool held, UiInputFrame extra = {}) {
        UiPointerInput p{kMousePointer, At(canvasPoint), held, held && !mouseHeld, !held && mouseHeld};
        mouse = canvasPoint;
        mouseHeld = held;
        extra.pointers.push_back(p);
        Send(std::move(extra));
    }
    void MoveMouse(glm::vec2 p) { MouseFrame(p, mouseHeld); }
    void Press(glm::vec2 p) { MouseFrame(p, true); }
    void Release(glm::vec2 p) { MouseFrame(p, false); }
    void Click(glm::vec2 p) {
        Press(p);
        Release(p);
    }
    // Keys or typing with the mouse where it is.
    void Keys(std::vector<UiKey> keys, bool shift = false) {
        UiInputFrame in;
        in.keys = std::move(keys);
        in.shift = shift;
        MouseFrame(mouse, mouseHeld, std::move(in));
    }
    void Type(const std::string& text) {
        UiInputFrame in;
        in.text = text;
        MouseFrame(mouse, mouseHeld, std::move(in));
    }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

}  // namespace ng
