// The game's process: its flags, the offscreen screenshot, and the window's display settings.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "app/GameTypes.h"
#include "engine/app/App.h"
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
    // Flags that were not given must keep their defaults, so the switches are checked as off here
    // and turned on in a second set of options.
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
    // Each reason is only a fragment of the expected message, looked up with find, so the text
    // around it may change freely. The rows cover unknown flags, missing or malformed values,
    // values below the lower bound and flags that exclude or require one another.
    const Bad bad[] = {
        {{"--fast"}, "unknown flag '--fast'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "at least 1"},
        {{"--frames", "ten"}, "not 'ten'"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--headless", "--screenshot", "x.png"}, "cannot go with --headless"},
        {{"--record"}, "--record needs a value"},
        {{"--gallery", "pictures"}, "it needs --autoplay"},
        {{"--gallery", "pictures", "--autoplay", "--headless"}, "cannot go with --headless"},
        {{"--replay", "run.ngr", "--autoplay"}, "no --autoplay, --record, --seed or --scene"},
        {{"--replay", "run.ngr", "--seed", "4"}, "no --autoplay, --record, --seed or --scene"},
    };
    for (const Bad& b : bad) {
        // Fresh options for each row, so flags read before a refusal cannot reach the next one.
        AppOptions ignored;
        EXPECT_FALSE(ParseAppOptions(b.args, ignored, error));
        EXPECT_NE(error.find(b.reason), std::string::npos) << error;
    }
}

TEST(RenderApp, ScreenshotOfTheTestRoom) {
    // The process id in the name keeps test processes running at the same time from writing over
    // each other's picture.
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
    // Pixels are four bytes each and only the first, red, is compared, against 40 of 255. The
    // lower half has 28800 pixels, and more than 320 * 180 / 20 = 2880 of them, a tenth, must be
    // lit.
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
    // The next run is meant to fail, so its log output is silenced. The switch is static and
    // outlives this test, hence it is turned back on afterwards.
    Log::SetEcho(false);
    EXPECT_EQ(RunApp(o, RegisterAllTypes), 1);
    Log::SetEcho(true);
}

TEST(RenderApp, WindowResolutionAndSync) {
    Window::Options options;
    options.width = 320;
    options.height = 200;
    options.hidden = true;
    std::string error;
    auto window = Window::Open(options, error);
    // A machine that cannot open a window skips the test with the reason given, as that says
    // nothing about the resolution code.
    if (!window) GTEST_SKIP() << error;
    EXPECT_EQ(window->size(), glm::ivec2(320, 200));
    window->SetResolution(640, 360, false);
    EXPECT_EQ(window->size(), glm::ivec2(640, 360));
    EXPECT_FALSE(window->fullScreen());
    // The current resolution is that of the window, not of the monitor, so it must follow the size
    // just set.
    DisplayMode current = window->CurrentResolution();
    EXPECT_EQ(current.width, 640);
    EXPECT_EQ(current.height, 360);
    for (const DisplayMode& m : window->SupportedResolutions()) {
        EXPECT_GT(m.width, 0);
        EXPECT_GT(m.height, 0);
    }
    // Switched off and then on, so at least one of the two calls is a real change whatever state
    // the window opened with.
    window->SetVSync(false);
    EXPECT_FALSE(window->vSync());
    window->SetVSync(true);
    EXPECT_TRUE(window->vSync());
}

}  // namespace
}  // namespace ng
