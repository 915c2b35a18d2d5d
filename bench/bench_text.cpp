// Text costs that show in play: the dialog box retyping its line every frame, and rendering
// glyphs the atlas has not seen yet (the first time a line, caption or menu appears).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceModule.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Text.h"

namespace ng {
namespace {

// 200 characters of the kind of line a customer says.
std::u32string DialogLine() {
    const std::u32string sentence =
        U"晚上好，我想要一个加了奶酪和生菜的汉堡，再来一杯热咖啡。外面的雨下得很大，路上一个人也没有，"
        U"你一个人值夜班不害怕吗？听说这家店以前出过事，有人在后面的储藏室里看见过奇怪的影子。";
    std::u32string line;
    while (line.size() < 200) line += sentence;
    line.resize(200);
    return line;
}

// What the dialog box shows after `typed` letters: the typed part in the speaker's colour and
// the rest laid out but transparent.
std::string DialogMarkup(const std::u32string& line, std::size_t typed) {
    return "<color=#E8D9A0>" + EncodeUtf8(line.substr(0, typed)) + "</color><color=#00000000>" +
           EncodeUtf8(line.substr(typed)) + "</color>";
}

void BM_DialogLineGrowingPerFrame(benchmark::State& state) {
    Log::SetEcho(false);
    TypeRegistry registry;
    Engine engine(registry);
    auto& ui = engine.AddModule<InterfaceModule>();
    ui.SetScreenSize({1920, 1080});
    SceneObject* root = engine.scene().CreateObject("Canvas");
    root->AddComponent<Canvas>();
    SceneObject* box = engine.scene().CreateObject("Dialog", &root->transform());
    auto* rect = box->AddComponent<UiRect>();
    rect->anchorMin = {0.1f, 0.05f};
    rect->anchorMax = {0.9f, 0.3f};
    rect->sizeDelta = {0, 0};
    auto* text = box->AddComponent<Text>();
    text->fontSize = 30;

    const std::u32string line = DialogLine();
    // Every glyph of the line is in the atlas before timing: only the per-frame work is measured.
    std::vector<std::string> frames;
    for (std::size_t typed = 1; typed <= line.size(); ++typed) frames.push_back(DialogMarkup(line, typed));
    UiDrawList list;
    text->text = frames.back();
    ui.BuildDrawList(list);

    std::size_t frame = 0;
    for (auto _ : state) {
        text->text = frames[frame];
        ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
        frame = (frame + 1) % frames.size();
    }
}
BENCHMARK(BM_DialogLineGrowingPerFrame)->Unit(benchmark::kMicrosecond);

void BM_Add500NewGlyphs(benchmark::State& state) {
    Log::SetEcho(false);
    Font::Default();  // finding the font is start-up work, not part of this
    std::string path;
    int index = 0;
    if (!FindSystemFont("sans-serif:lang=zh-cn", U"汉", path, index)) {
        state.SkipWithError("no font covering Chinese installed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto font = Font::Open(path, index);
        state.ResumeTiming();
        for (char32_t c = 0x4E00; c < 0x4E00 + 500; ++c)
            benchmark::DoNotOptimize(font->GetGlyph(c, 30).advance);
        state.PauseTiming();
        font.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Add500NewGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ng

BENCHMARK_MAIN();
