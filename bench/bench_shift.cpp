// The shift's per-frame work, against its budgets. Both run whole engine frames of a small scene
// that holds only what is measured, with the headless renderer: it draws nothing but does the
// CPU side of a frame, asking every skin for its geometry as the real one does. So the time is
// an upper bound of our code's.
//   CustomerAndDialog  a customer of the game walking the forecourt between the path's ends over
//                      the navigation mesh (agent, walk cycle, animator, head look-at at the
//                      player's camera, and the skin deformed for the frame's draw) while the
//                      dialog box types a line. Budget: 50 us a frame. skin_updates_per_frame
//                      shows that the skin was deformed anew in every timed frame.
//   TypingLongLine     a 200-character line with colour markup typed one letter a frame into
//                      the dialog box (markup, tick sound, the text's layout). Budget: 0.2 ms a frame.
//
// A frame is timed on the main thread's CPU clock, where all of the frame's work runs. The
// machines we measure on are shared: on the wall clock a frame that waited for a core counted
// the wait, and a few frames descheduled for milliseconds doubled the mean on a busy machine.
// Reading that clock costs about half a microsecond a frame, which is counted in. The warm-up
// types the line once, so the first rasterising of its glyphs is not timed either.
//
//   scripts/bench bench_shift        (builds Release in build-bench/ and runs this)
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/app/EngineSetup.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/PlayerController.h"
#include "shift/Customer.h"
#include "story/DialogController.h"
#include "story/TypedLine.h"

namespace {

using namespace ng;

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The forecourt with the game's dialog box, sound controller and one customer template; the
// player is a camera whose driver stays off.
constexpr char kScene[] = R"({ "objects": [
  { "name": "World", "components": [{ "type": "NavMeshSurface", "agentRadius": 0.3, "agentHeight": 1.8 }] },
  { "name": "Forecourt", "position": [0, -0.05, 5.3], "scale": [24, 0.1, 6.4], "components": [{ "type": "NavMeshBox" }] },
  { "name": "Audio", "components": [{ "type": "AudioController", "dialogLetterTick": "DialogLetterTick" }] },
  { "name": "Player", "position": [0, 1.0, 1.0], "components": [
      { "type": "PlayerController", "mainCamera": "Player/Camera", "enabled": false }],
    "children": [{ "name": "Camera", "position": [0, 0.6, 0], "components": [{ "type": "Camera" }] }] },
  { "name": "Dialogs", "components": [
      { "type": "DialogController", "dialogTextNormal": "Dialogs/DialogBox/Panel/Line", "dialogPanel": "Dialogs/DialogBox/Panel",
        "charactersInfo": [{ "characterName": "小林", "characterTextColor": "#E8E4D8" }],
        "allDialogs": [{ "dialogsChildTexts": [{ "dialogText": "LINE", "characterID": 0 }] }] }],
    "children": [{ "template": "DialogBox" }] },
  { "name": "Start", "position": [9, 0, 6.6] },
  { "name": "End", "position": [-9.5, 0, 6.8] }
] })";

// 200 letters: Chinese text with two coloured words of its own.
std::string LongLine() {
    std::string line;
    const std::string chunk =
        "今晚雾很大，<color=#FF4040>别开后门</color>，听见敲门也别答应。";  // 20 letters
    const std::string calm = "客人要什么就做什么，做好了递到窗口给他。";    // 20 letters
    for (int i = 0; i < 5; ++i) line += chunk + calm;
    return line;
}

struct ShiftScene {
    TypeRegistry registry;
    std::unique_ptr<Engine> engine;
    DialogController* dialog = nullptr;

    explicit ShiftScene(const std::string& line) {
        Log::SetEcho(false);
        RegisterAllTypes(registry);
        engine = std::make_unique<Engine>(registry);
        EngineSetup setup;
        setup.preferencesPath.clear();
        AddEngineModules(*engine, setup);
        engine->Find<Input>()->UseBackend<ScriptedInput>();
        std::string text = kScene;
        text.replace(text.find("LINE"), 4, line);
        if (!LoadSceneText(engine->scene(), text, "bench.json")) std::abort();
        engine->Find<NavigationWorld>()->mesh();  // the build finishes before timing
        dialog = DialogController::instance.get();
        dialog->letterShowSpeed = 0.0f;
    }
    ~ShiftScene() { PlayerController::blockGlobal = true; }

    // Starts the line again once it is fully typed, so every frame types a letter.
    void KeepTyping() {
        if (!dialog->isTyping()) dialog->StartDialog(0, false, false);
    }
    double Frame() {
        const double start = ThreadSeconds();
        engine->RunFrame(kFrameSeconds);
        return ThreadSeconds() - start;
    }
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }
};

void CustomerAndDialog(benchmark::State& state) {
    ShiftScene scene("客人到窗口会按铃。点什么就做什么，做好了直接递给他们。");
    Scene& world = scene.engine->scene();
    Transform* ends[2] = {&world.Find("Start")->transform(), &world.Find("End")->transform()};
    SceneObject* copy = Spawn(*LoadTemplate("Trucker"), ends[0]->position(), glm::quat(1, 0, 0, 0));
    Customer* customer = copy->GetComponent<Customer>();
    SkinnedMeshRenderer* skin = copy->GetComponent<SkinnedMeshRenderer>();
    int leg = 1;
    customer->UpdateDestination(ends[leg]);
    for (int i = 0; i < 60; ++i) {
        scene.KeepTyping();
        scene.Frame();
    }
    const std::uint64_t firstRevision = skin->geometryRevision();
    for (auto _ : state) {
        // Back and forth between the ends, walking all the time.
        if (glm::distance(customer->transform().position(), ends[leg]->position()) < 1.0f) {
            leg = 1 - leg;
            customer->UpdateDestination(ends[leg]);
        }
        scene.KeepTyping();
        state.SetIterationTime(scene.Frame());
    }
    state.counters["skin_vertices"] = double(skin->drawData()->positions.size());
    state.counters["skin_updates_per_frame"] =
        double(skin->geometryRevision() - firstRevision) / double(state.iterations());
}
BENCHMARK(CustomerAndDialog)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

void TypingLongLine(benchmark::State& state) {
    ShiftScene scene(LongLine());
    for (int i = 0; i < 10; ++i) {
        scene.KeepTyping();
        scene.Frame();
    }
    for (auto _ : state) {
        scene.KeepTyping();
        state.SetIterationTime(scene.Frame());
    }
    state.counters["letters"] = double(TypedLine(LongLine()).letterCount());
}
BENCHMARK(TypingLongLine)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
