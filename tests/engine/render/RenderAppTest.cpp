// The game's process: its flags, the offscreen screenshot, and the window's display settings.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/GameTypes.h"
#include "engine/app/App.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/geometry/ImageFile.h"
#include "engine/window/Window.h"

namespace ng {
namespace {

TEST(RenderApp, FlagsAreReadOrRefused) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(ParseAppOptions(
        {"--scene", "kiosk", "--frames", "12", "--seed", "7", "--autoplay", "--screenshot", "a.png"}, o,
        error))
        << error;
    EXPECT_EQ(o.scene, "kiosk");
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.verbose);
    EXPECT_FALSE(o.help);
    AppOptions switches;
    ASSERT_TRUE(ParseAppOptions({"--verbose", "--help"}, switches, error)) << error;
    EXPECT_TRUE(switches.verbose);
    EXPECT_TRUE(switches.help);

    struct Bad {
        std::vector<std::string> args;
        const char* reason;
    };
    const Bad bad[] = {
        {{"--fast"}, "unknown flag '--fast'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "at least 1"},
        {{"--frames", "ten"}, "not 'ten'"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--headless", "--screenshot", "x.png"}, "cannot go with --headless"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--seed", "1\nerror: forged"}, "not '1\\nerror: forged'"},
        {{"--record"}, "--record needs a value"},
        {{"--gallery", "pictures"}, "it needs --autoplay"},
        {{"--gallery", "pictures", "--autoplay", "--headless"}, "cannot go with --headless"},
        {{"--replay", "run.ngr", "--autoplay"}, "no --autoplay, --record, --seed or --scene"},
        {{"--replay", "run.ngr", "--seed", "4"}, "no --autoplay, --record, --seed or --scene"},
    };
    for (const Bad& b : bad) {
        AppOptions ignored;
        EXPECT_FALSE(ParseAppOptions(b.args, ignored, error));
        EXPECT_NE(error.find(b.reason), std::string::npos) << error;
    }
}

TEST(RenderApp, ScreenshotOfTheTestRoom) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ng-screenshot-" + std::to_string(::getpid()) + ".png"))
            .string();
    AppOptions o;
    o.scene = "testroom";
    o.screenshot = path;
    o.frames = 3;
    o.width = 320;
    o.height = 180;
    ASSERT_EQ(RunApp(o, RegisterAllTypes), 0);
    Image image;
    std::string error;
    ASSERT_TRUE(ReadPng(path, image, error)) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 180);
    // Something is lit: the floor under the lamp in the lower middle of the picture.
    int lit = 0;
    for (int y = image.height / 2; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            lit += image.pixels[(std::size_t(y) * image.width + x) * 4] > 40;
    EXPECT_GT(lit, image.width * image.height / 20);
}

TEST(RenderApp, HeadlessRunsWithoutAWindow) {
    AppOptions o;
    o.headless = true;
    o.scene = "testroom";
    o.frames = 2;
    EXPECT_EQ(RunApp(o, RegisterAllTypes), 0);
    o.scene = "no_such_scene";
    Log::SetEcho(false);
    EXPECT_EQ(RunApp(o, RegisterAllTypes), 1);
    Log::SetEcho(true);
}

// Sets or unsets environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
  public:
    void Set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        saved_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? ::setenv(it->first.c_str(), it->second->c_str(), 1) : ::unsetenv(it->first.c_str());
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(RenderApp, WithoutADisplayOnlyHeadlessAndScreenshotRuns) {
    ScopedEnvironment env;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) env.Set(name, nullptr);
    AppOptions windowed, headless, screenshot;
    headless.headless = true;
    screenshot.screenshot = "x.png";
    std::string error;
    EXPECT_FALSE(HasDisplay(windowed, error));
    EXPECT_NE(error.find("run with --headless, or with --screenshot FILE"), std::string::npos) << error;
    Log::SetEcho(false);
    EXPECT_EQ(RunApp(windowed, RegisterAllTypes), 2) << "refused before any window opens";
    Log::SetEcho(true);
    EXPECT_TRUE(HasDisplay(headless, error));
    EXPECT_TRUE(HasDisplay(screenshot, error));
    env.Set("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(HasDisplay(windowed, error));
}

TEST(RenderApp, OutsideValuesCannotForgeLogLines) {
    std::vector<std::string> lines;
    const int id = Log::Subscribe([&](const LogMessage& m) { lines.push_back(m.text); });
    Log::SetEcho(false);
    AppOptions o;
    o.headless = true;
    o.scene = "kiosk\nerror: forged\x1b[2J";
    o.frames = 1;
    EXPECT_EQ(RunApp(o, RegisterAllTypes), 1);
    Log::Error("two lines\nerror: of one message");
    Log::SetEcho(true);
    Log::Unsubscribe(id);
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
        EXPECT_EQ(line.find("\nerror:"), std::string::npos) << "a line of its own: " << line;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "The scene 'kiosk\\nerror: forged\\x1b[2J' could not be loaded."),
              lines.end())
        << testing::PrintToString(lines);
    EXPECT_EQ(lines.back(), "two lines\n  error: of one message");
}

TEST(RenderApp, AScreenshotThatCannotBeWrittenWholeLeavesNoFile) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ng-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Image image;
    image.width = image.height = 256;
    image.pixels.resize(256 * 256 * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = std::uint8_t(i * 2654435761u >> 13);
    // A disk that fills after 4 KiB: the process may write no larger file.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool written = WritePng((folder / "shot.png").string(), image, error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "neither the file nor its temporary stays";
    EXPECT_TRUE(WritePng((folder / "shot.png").string(), image, error)) << error;
    std::filesystem::remove_all(folder);
}

TEST(RenderApp, AMissingOrBrokenBuiltInShaderRefusesTheStart) {
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("ng-shaders-" + std::to_string(::getpid()));
    const struct {
        const char* file;
        const char* text;  // null: the file is deleted
        const char* reason;
    } cases[] = {
        {"shaders/Engine/Blit.shader", nullptr, "built-in shader Engine/Blit"},
        {"shaders/Common/FullScreenVertex.glsl", "void main() { this is not GLSL }\n", "does not build"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove_all(copy);
        std::filesystem::copy(Resources::ContentRoot(), copy, std::filesystem::copy_options::recursive);
        if (c.text)
            std::ofstream(copy / c.file) << c.text;
        else
            std::filesystem::remove(copy / c.file);
        Resources::SetContentRoot(copy);
        Resources::ClearCache();
        std::vector<std::string> errors;
        const int id = Log::Subscribe([&](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(m.text);
        });
        Log::SetEcho(false);
        AppOptions o;
        o.scene = "testroom";
        o.screenshot = (copy / "shot.png").string();
        o.width = 64;
        o.height = 36;
        EXPECT_EQ(RunApp(o, RegisterAllTypes), 1);
        Log::SetEcho(true);
        Log::Unsubscribe(id);
        Resources::SetContentRoot({});
        Resources::ClearCache();
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.starts_with("The game cannot start: ") && e.find(c.reason) != std::string::npos;
        })) << testing::PrintToString(errors);
        EXPECT_FALSE(std::filesystem::exists(copy / "shot.png"));
    }
    std::filesystem::remove_all(copy);
}

TEST(RenderApp, WindowResolutionAndSync) {
    Window::Options options;
    options.width = 320;
    options.height = 200;
    options.hidden = true;
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) GTEST_SKIP() << error;
    EXPECT_EQ(window->size(), glm::ivec2(320, 200));
    window->SetResolution(640, 360, false);
    EXPECT_EQ(window->size(), glm::ivec2(640, 360));
    EXPECT_FALSE(window->fullScreen());
    DisplayMode current = window->CurrentResolution();
    EXPECT_EQ(current.width, 640);
    EXPECT_EQ(current.height, 360);
    for (const DisplayMode& m : window->SupportedResolutions()) {
        EXPECT_GT(m.width, 0);
        EXPECT_GT(m.height, 0);
    }
    window->SetVSync(false);
    EXPECT_FALSE(window->vSync());
    window->SetVSync(true);
    EXPECT_TRUE(window->vSync());
}

}  // namespace
}  // namespace ng
