#pragma once
// Content files read and parsed on a worker thread while the program does something else (the
// game opens its window meanwhile), so that the first scene's load finds its documents parsed.
// The list of files is made on the worker too (finding them walks folders). Each document goes to
// the first reader of its path, once; a reader that comes before the worker has reached its file
// takes the file off the list and reads it itself. Stop drops the documents nobody asked for.
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/content/ContentValue.h"

namespace ng {

// What reading a content file came to: its document, or why there is none.
enum class FileRead { Parsed, Unreadable, Malformed };

class ContentReadAhead {
  public:
    using Lister = std::function<std::vector<std::string>()>;
    using Reader = std::function<FileRead(const std::string& path, ContentValue& out, std::string& error)>;

    ~ContentReadAhead();
    // Reads the files `list` names with `read`, in order, on a worker thread. Any earlier list is
    // stopped first.
    void Start(Lister list, Reader read);
    // The outcome for `path` when it is on the list and not yet handed out, waiting for the list
    // to be made, or for the worker if it is reading that file now; nothing otherwise.
    std::optional<FileRead> Take(std::string_view path, ContentValue& out, std::string& error);
    // Lets the worker finish the file in hand and drops the rest.
    void Stop();

  private:
    enum class Stage { Waiting, Reading, Done };
    struct Entry {
        Stage stage = Stage::Waiting;
        FileRead result = FileRead::Unreadable;
        ContentValue document;
        std::string error;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable done_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> order_;
    bool listed_ = true;  // the list is made (or there is none)
    bool stopping_ = false;
    Lister list_;
    Reader read_;
    std::thread worker_;
};

}  // namespace ng
