#pragma once
// The game's process: command-line flags, the backends they pick, and the frame loop.
//
//   --headless         no window and no sound; the none renderer
//   --scene NAME       start in content/scenes/NAME.json (default: the first of the scene list)
//   --frames N         quit after N frames
//   --screenshot FILE  draw offscreen (no display needed) and write the last frame as a PNG
//                      (after 10 frames unless --frames says otherwise)
//   --seed N           seed the random numbers
//   --autoplay         let the bot play
//   --verbose          echo the debug lines of the log too
//   --help             print the flags and exit
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ng {

class TypeRegistry;

struct AppOptions {
    bool headless = false;
    std::string scene;
    long frames = -1;  // -1: until the window closes or the game quits
    std::string screenshot;
    std::optional<std::uint32_t> seed;
    bool autoplay = false;
    bool verbose = false;
    bool help = false;
    int width = 1280;
    int height = 720;
};

// The flags, one a line, as --help prints them.
const char* AppUsage();

// False with the reason for an unknown flag or a bad value.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);

// Runs the game until it ends; the exit status of the process.
int RunApp(const AppOptions& options, const std::function<void(TypeRegistry&)>& registerTypes);

}  // namespace ng
