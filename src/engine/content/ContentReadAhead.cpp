/*
 * Reads a list of documents on a worker thread, so that a caller can pick up results that are
 * ready or under way. Start launches the worker, which publishes the listed paths and then reads
 * them in order; Take hands each result out once, reading a path itself if the worker has not
 * begun it. One mutex guards the entries and their stages, and a condition variable announces
 * progress.
 */
#include "engine/content/ContentReadAhead.h"

namespace ng {

ContentReadAhead::~ContentReadAhead() {
    Stop();
}

void ContentReadAhead::Start(Lister list, Reader read) {
    Stop();
    list_ = std::move(list);
    read_ = std::move(read);
    listed_ = false;
    worker_ = std::thread([this] { Work(); });
}

void ContentReadAhead::Work() {
    std::vector<std::string> paths = list_();
    std::unique_lock lock(mutex_);
    for (const std::string& path : paths) entries_.try_emplace(path);
    order_ = std::move(paths);
    listed_ = true;
    done_.notify_all();
    for (const std::string& path : order_) {
        if (stopping_) break;
        auto it = entries_.find(path);
        // Gone when a reader took it off the list; a path listed twice is read once.
        if (it == entries_.end() || it->second.stage != Stage::Waiting) continue;
        Entry& entry = it->second;
        entry.stage = Stage::Reading;
        // Unlocked so that Take can run during a slow read. `entry` stays valid meanwhile: Take
        // waits for an entry in this stage instead of erasing it, and Stop clears the table after
        // joining.
        lock.unlock();
        ContentValue document;
        std::string error;
        const FileRead result = read_(path, document, error);
        lock.lock();
        entry.result = result;
        entry.document = std::move(document);
        entry.error = std::move(error);
        entry.stage = Stage::Done;
        done_.notify_all();
    }
}

std::optional<FileRead> ContentReadAhead::Take(std::string_view path, ContentValue& out, std::string& error) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return listed_; });
    auto it = entries_.find(path);
    if (it == entries_.end()) return std::nullopt;
    if (it->second.stage == Stage::Waiting) {
        // Erasing the entry makes the worker skip this path.
        entries_.erase(it);
        lock.unlock();
        return read_(std::string(path), out, error);
    }
    Entry& entry = it->second;
    done_.wait(lock, [&entry] { return entry.stage == Stage::Done; });
    out = std::move(entry.document);
    error = std::move(entry.error);
    const FileRead result = entry.result;
    entries_.erase(it);
    return result;
}

void ContentReadAhead::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    entries_.clear();
    order_.clear();
    // With nothing running, a later Take returns nullopt at once instead of waiting for a listing.
    listed_ = true;
    stopping_ = false;
}

}  // namespace ng
