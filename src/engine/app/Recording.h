#pragma once
// A recorded run: the player's input frame by frame, with what is needed to play it again to the
// same end (the seed, the scene, the window size, the stored preferences at the start) and the
// version of the content it was played with. A player's bug report is such a file.
//
// The file: the line "NGREC 1", one line of JSON (the header), then one record a frame: the
// frame's real seconds, a digest of the scene after the frame (so a replay tells the frame where
// it left the recorded run) and the input state, or a mark that the state is the previous one.
// Frames are written as they happen and flushed every second, so a crash keeps what led to it.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <variant>

#include "engine/input/InputState.h"

namespace ng {

class Scene;

struct RecordingHeader {
    std::string contentVersion;
    std::uint32_t seed = 0;
    std::string scene;
    int width = 0, height = 0;
    std::map<std::string, std::variant<int, float>> preferences;
};

struct RecordedFrame {
    float seconds = 0.0f;
    std::uint64_t digest = 0;
    InputState input;
};

// A fingerprint of every file in the content folder (their paths and bytes), in hex.
std::string ContentVersion();
// A fingerprint of where everything in the scene is: each object's world position and rotation,
// in hierarchy order, leaving out the screen-space interfaces (canvases and what they hold).
std::uint64_t SceneDigest(const Scene& scene);

class RecordingWriter {
  public:
    // False with the reason when the file cannot be made.
    bool Open(const std::string& path, const RecordingHeader& header, std::string& error);
    void Write(const RecordedFrame& frame);
    // False when a write failed since the file was opened.
    bool Close();

  private:
    std::ofstream out_;
    std::string path_;
    InputState previous_;
    bool havePrevious_ = false;
    float unflushedSeconds_ = 0.0f;
};

class RecordingReader {
  public:
    // False with the reason when the file is missing, not a recording, or of a newer format.
    bool Open(const std::string& path, RecordingHeader& header, std::string& error);
    // The next frame; false at the end of the recording, with `error` set if the rest is broken.
    bool Read(RecordedFrame& frame, std::string& error);
    long framesRead() const { return framesRead_; }

  private:
    std::ifstream in_;
    std::string path_;
    InputState previous_;
    long framesRead_ = 0;
};

}  // namespace ng
