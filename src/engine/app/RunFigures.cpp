/*
 * Times a run on two clocks: a steady wall clock from construction until Summary is called, and
 * the calling thread's CPU clock for each frame, so time spent asleep or waiting does not lengthen
 * a frame. BeginFrame and EndFrame must run in pairs on one thread, because EndFrame subtracts the
 * reading BeginFrame left.
 */
#include "engine/app/RunFigures.h"

#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace ng {
namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

long PeakMemoryBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;  // kilobytes on Linux
}

RunFigures::RunFigures() : started_(WallSeconds()) {}

void RunFigures::BeginFrame() {
    frameStarted_ = ThreadCpuSeconds();
}

void RunFigures::EndFrame(float gameSeconds) {
    const double took = ThreadCpuSeconds() - frameStarted_;
    ++frames_;
    played_ += gameSeconds;
    // The strict comparison keeps the earlier of two equal frames. After a single frame the
    // summary still names frame 0.
    if (frames_ > 1 && took > longest_) {
        longest_ = took;
        longestFrame_ = frames_;
    }
}

std::string RunFigures::Summary() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%ld frames, %.1f s of play in %.1f s; peak memory %.1f MB; longest frame after the first "
                  "%.1f ms of CPU time (frame %ld)",
                  frames_, played_, WallSeconds() - started_, double(PeakMemoryBytes()) / (1024.0 * 1024.0),
                  longest_ * 1000.0, longestFrame_);
    return text;
}

}  // namespace ng
