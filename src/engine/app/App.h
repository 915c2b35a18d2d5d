#pragma once
// The game's process: command-line flags, the backends they pick, and the frame loop.
//
//   --headless         no window and no sound; the none renderer
//   --scene NAME       start in content/scenes/NAME.json (default: the first of the scene list)
//   --frames N         quit after N frames
//   --screenshot FILE  draw offscreen (no display needed) and write the last frame as a PNG
//                      (after 10 frames unless --frames says otherwise)
//   --seed N           seed the random numbers
//   --autoplay         let the bot play; headless it plays at full speed, on a fixed frame time
//   --gallery DIR      with --autoplay: draw offscreen on the bot's fixed frame time and save the
//                      pictures the bot takes along its plan as DIR/NN-name.png
//   --record FILE      write the player's input, frame by frame, to FILE (see Recording.h)
//   --replay FILE      play FILE back instead of reading the devices; stops if the content
//                      differs from the recording's or the run leaves the recorded one
//   --verbose          echo the debug lines of the log too
//   --help             print the flags and exit
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ng {

class Engine;
class ScriptedInput;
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
    std::string gallery;
    std::string record;
    std::string replay;
    int width = 1280;
    int height = 720;
};

// The flags, one a line, as --help prints them.
const char* AppUsage();

// False with the reason for an unknown flag or a bad value.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);

// A player made of code (the --autoplay bot). Before each frame it writes that frame's input
// through the scripted input backend it was made with.
class AutoPlayer {
  public:
    virtual ~AutoPlayer() = default;
    virtual void BeforeFrame(Engine& engine) = 0;
    // True once it has played all it meant to, or is stuck; the run then ends with exitStatus().
    virtual bool finished() const = 0;
    virtual int exitStatus() const = 0;
    // The name of a picture to take of the frame just run, once; empty when none is wanted.
    virtual std::string TakePicture() { return {}; }
};
using AutoPlayerFactory = std::function<std::unique_ptr<AutoPlayer>(ScriptedInput& input)>;

// Runs the game until it ends; the exit status of the process. `makeAutoPlayer` is used with
// --autoplay.
int RunApp(const AppOptions& options, const std::function<void(TypeRegistry&)>& registerTypes,
           const AutoPlayerFactory& makeAutoPlayer = {});

}  // namespace ng
