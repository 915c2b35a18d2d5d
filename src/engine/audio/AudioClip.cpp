/*
 * Turns a recipe file into a clip whose samples one shared worker thread synthesizes. FromContent
 * reads and checks the recipe, works out the sample count and queues the rendering; the clip holds
 * the future until samples() collects it, and from then on samples_ has the result and rendering_
 * is invalid.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/SoundSynth.h"
#include "engine/content/Resources.h"

namespace ng {
namespace {

// One thread renders the recipes in the order they were loaded. A single one leaves the other
// cores to the loading and drawing that go on meanwhile.
class RenderThread {
  public:
    // The flag is set under the mutex so that the worker cannot miss it between testing its
    // condition and going to sleep. The join waits for a rendering already under way; tasks still
    // queued are destroyed unrun, which leaves their futures with a broken promise error.
    ~RenderThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    std::future<std::vector<std::int16_t>> Render(SoundRecipe recipe) {
        std::packaged_task<std::vector<std::int16_t>()> task([recipe = std::move(recipe)] {
            return AudioClip::ToPcm16(SynthesizeSound(recipe, AudioClip::kSampleRate));
        });
        std::future<std::vector<std::int16_t>> result = task.get_future();
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
            // The thread starts with the first recipe. The check is made under the lock, so two
            // callers cannot both start it.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
        return result;
    }

  private:
    void Run() {
        for (;;) {
            std::packaged_task<std::vector<std::int16_t>()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;  // clips still queued are not wanted any more
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            // Runs outside the lock, so Render can queue more meanwhile. An exception from the
            // synthesis is kept in the future and rethrown by samples().
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<std::vector<std::int16_t>()>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

RenderThread& SoundRenderThread() {
    static RenderThread thread;
    return thread;
}

}  // namespace

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int sampleRate)
    : name_(std::move(name)), count_(samples.size()), samples_(ToPcm16(samples)), sampleRate_(sampleRate) {}

AudioClip::AudioClip(std::string name, std::size_t count, std::future<std::vector<std::int16_t>> rendering,
                     int sampleRate)
    : name_(std::move(name)), count_(count), rendering_(std::move(rendering)), sampleRate_(sampleRate) {}

std::vector<std::int16_t> AudioClip::ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    // Scaling by 32767 keeps the range symmetric: -1 gives -32767, and 0.5 gives 16383.5, which
    // lround takes to 16384.
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float s) { return std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
    return pcm;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    // get() leaves the future invalid, so this branch runs once for a clip that was rendered.
    if (rendering_.valid()) samples_ = rendering_.get();
    return samples_;
}

std::vector<std::int16_t> AudioClip::TakeSamples() const {
    // Called for its effect: a pending rendering must land in samples_ before that is handed over.
    samples();
    return std::exchange(samples_, {});
}

bool AudioClip::ready() const {
    // A clip built directly from samples has no future and counts as ready; a zero wait only
    // polls.
    return !rendering_.valid() || rendering_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<AudioClip> AudioClip::FromContent(const std::string& path, std::string& error) {
    // One spelling per clip: sources tell clips apart by identity, and the resource cache keys
    // on the path as written.
    if (path.ends_with(".json")) {
        error = path + ": name clips without \".json\" (\"" + path.substr(0, path.size() - 5) + "\")";
        return nullptr;
    }
    const std::string file = path + ".json";
    SoundRecipe recipe;
    std::vector<std::string> errors;
    if (!Resources::ReadRecord(file, recipe, errors)) {
        error.clear();
        for (const std::string& line : errors) error += (error.empty() ? "" : "\n") + line;
        return nullptr;
    }
    std::string problem;
    int line = 0;
    if (!CheckSoundRecipe(recipe, problem, &line)) {
        error = FormatContentError(file, line > 0 ? line : 1, {}, {}, problem);
        return nullptr;
    }
    // Needs the recipe, so it comes before the move into Render. length() relies on this count
    // matching what the rendering yields.
    const std::size_t count = SynthesizedLength(recipe, kSampleRate);
    return std::make_shared<AudioClip>(path, count, SoundRenderThread().Render(std::move(recipe)),
                                       kSampleRate);
}

}  // namespace ng
