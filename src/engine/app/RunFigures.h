#pragma once
// The figures of a run, for the bot's report: frames, time played and taken, the process's peak
// memory, and the longest frame of the main thread's CPU time after the first (the first frame
// builds the scene and compiles the shaders; which later frames first used a shader is not
// told apart, so a figure above the goal names its frame to look at).
#include <string>

namespace ng {

class RunFigures {
  public:
    RunFigures();
    // Around each engine frame: the main thread's CPU time it took, and the game seconds played.
    void BeginFrame();
    void EndFrame(float gameSeconds);

    std::string Summary() const;

  private:
    double started_ = 0.0;
    double frameStarted_ = 0.0;
    long frames_ = 0;
    double played_ = 0.0;
    double longest_ = 0.0;
    long longestFrame_ = 0;
};

// The process's peak resident memory so far, in bytes.
long PeakMemoryBytes();

}  // namespace ng
