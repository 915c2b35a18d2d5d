/*
 * Stores a run as a file and reads it back: a magic line, one line of JSON header, then binary
 * frame records until the end. Writer and reader each remember the last input state, so a frame
 * with unchanged input carries only a tag, and both must update that memory at the same points.
 * Two hashes serve for comparing runs, one over the content files and one over the scene's
 * transforms. Open has to succeed before frames are written or read.
 */
#include "engine/app/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/content/ContentValue.h"
#include "engine/content/Resources.h"
#include "engine/core/Hash.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace fs = std::filesystem;

namespace ng {
namespace {

constexpr const char* kMagic = "NGREC 1";
// This and the next two limits bound what the reader accepts, so a corrupt length or time is
// rejected before it is used.
constexpr std::size_t kMostHeaderBytes = 64 * 1024;
constexpr std::uint32_t kMostStateBytes = 64 * 1024;
constexpr float kMostFrameSeconds = 10.0f;
constexpr float kFlushEverySeconds = 1.0f;
constexpr std::uint8_t kNewState = 1;
constexpr std::uint8_t kSameState = 2;

// Adds position and rotation, parent before children. The hash depends on order, so the same
// objects in another sibling order give another digest. A Canvas drops its whole subtree, not just
// itself.
void DigestTree(const Transform& t, Fnv1a& fnv) {
    // A screen-space interface has no place in the world, and the console's lines in it follow
    // the log, which differs between a run and its replay.
    if (t.object().GetComponent<Canvas>()) return;
    const glm::vec3 p = t.position();
    const glm::quat q = t.rotation();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) fnv.Add(f);
    for (const Transform* child : t.children()) DigestTree(*child, fnv);
}

// Copies the value's bytes as they lie in memory, so a recording is readable only where byte order
// and type sizes match. GetRaw is the exact reverse and leaves its target untouched on a short
// read.
template <class T>
void PutRaw(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

template <class T>
bool GetRaw(std::istream& in, T& value) {
    char bytes[sizeof(T)];
    if (!in.read(bytes, sizeof(T))) return false;
    std::memcpy(&value, bytes, sizeof(T));
    return true;
}

}  // namespace

std::string ContentVersion() {
    const fs::path root = Resources::ContentRoot();
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no fixed order, and the hash depends on order, so unsorted files
    // could give the same content different versions.
    std::sort(files.begin(), files.end());
    Fnv1a fnv;
    std::vector<char> bytes;
    for (const fs::path& file : files) {
        const std::string relative = file.lexically_relative(root).generic_string();
        // The extra byte is the string's terminating zero. It separates name from contents, so a
        // file "ab" holding "c" and a file "a" holding "bc" feed different bytes. Relative paths
        // keep the content folder's location out of the result.
        fnv.Add(relative.data(), relative.size() + 1);
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        fnv.Add(bytes.data(), bytes.size());
    }
    // 16 hex digits for 64 bits, plus the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv.hash));
    return hex;
}

std::uint64_t SceneDigest(const Scene& scene) {
    Fnv1a fnv;
    for (const SceneObject* root : scene.roots()) DigestTree(root->transform(), fnv);
    return fnv.hash;
}

bool RecordingWriter::Open(const std::string& path, const RecordingHeader& header, std::string& error) {
    std::string ints, floats;
    for (const auto& [key, value] : header.preferences) {
        // The two types go into separate objects because the number text does not tell them apart:
        // the float 2.0 is printed as "2". The reader restores the type from the object the key
        // stands in.
        std::string& list = std::holds_alternative<int>(value) ? ints : floats;
        if (!list.empty()) list += ",";
        list += QuoteContentString(key) + ":";
        if (const int* i = std::get_if<int>(&value)) {
            list += std::to_string(*i);
        } else {
            char number[32];
            std::snprintf(number, sizeof number, "%.9g",
                          double(std::get<float>(value)));  // every bit of a float
            list += number;
        }
    }
    const std::string json =
        "{\"contentVersion\":" + QuoteContentString(header.contentVersion) +
        ",\"seed\":" + std::to_string(header.seed) + ",\"scene\":" + QuoteContentString(header.scene) +
        ",\"width\":" + std::to_string(header.width) + ",\"height\":" + std::to_string(header.height) +
        ",\"intPreferences\":{" + ints + "},\"floatPreferences\":{" + floats + "}}";

    path_ = path;
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "the recording " + path + " cannot be written";
        return false;
    }
    out_ << kMagic << '\n' << json << '\n';
    // Flushed at once, so a run that dies early still leaves a complete header, and a failed write
    // shows in the result.
    out_.flush();
    return bool(out_);
}

void RecordingWriter::Write(const RecordedFrame& frame) {
    std::string record;
    // Until a state has been written there is nothing to repeat, so the first frame carries its
    // input in full. The reader rejects a file that begins otherwise.
    const bool same = havePrevious_ && frame.input == previous_;
    PutRaw(record, same ? kSameState : kNewState);
    PutRaw(record, frame.seconds);
    PutRaw(record, frame.digest);
    if (!same) {
        std::string state;
        AppendInputState(frame.input, state);
        // The length goes first so that the reader can take the state as one block and check that
        // it was used up exactly.
        PutRaw(record, std::uint32_t(state.size()));
        record += state;
        previous_ = frame.input;
        havePrevious_ = true;
    }
    out_.write(record.data(), std::streamsize(record.size()));
    unflushedSeconds_ += frame.seconds;
    // Flushes about once per recorded second, so a crash costs little of the run's end. At 0.016
    // seconds a frame that is every 63rd frame.
    if (unflushedSeconds_ >= kFlushEverySeconds) {
        out_.flush();
        unflushedSeconds_ = 0.0f;
    }
}

bool RecordingWriter::Close() {
    out_.flush();
    // Write reports nothing itself, but a stream's error state persists, so a failure in any
    // earlier frame shows up here. It is read after the flush, to include the last bytes.
    const bool good = bool(out_);
    out_.close();
    return good;
}

bool RecordingReader::Open(const std::string& path, RecordingHeader& header, std::string& error) {
    path_ = path;
    in_.open(path, std::ios::binary);
    if (!in_) {
        error = "the recording " + path + " cannot be read";
        return false;
    }
    std::string magic, line;
    if (!std::getline(in_, magic) || magic != kMagic) {
        error = path + " is not a recording of this game (or of a newer version)";
        return false;
    }
    // A header that runs on without an end of line is not read whole into memory.
    line.reserve(1024);
    for (char c; in_.get(c) && c != '\n';) {
        if (line.size() >= kMostHeaderBytes) {
            error = path + ": the header is longer than " + std::to_string(kMostHeaderBytes) + " bytes";
            return false;
        }
        line.push_back(c);
    }
    ContentValue json;
    std::string syntax;
    if (!ParseContent(line, json, syntax) || !json.isObject()) {
        error = path + ": the header is not JSON";
        return false;
    }
    // Gives null unless the field exists with the right kind. All seven are looked up before the
    // test below, so with several broken fields the message names the last one.
    auto field = [&](const char* name, ContentValue::Kind kind) -> const ContentValue* {
        const ContentValue* v = json.Find(name);
        if (!v || v->kind != kind)
            error = path + ": broken header: \"" + name + "\" is missing or of the wrong kind";
        return v && v->kind == kind ? v : nullptr;
    };
    const ContentValue* version = field("contentVersion", ContentValue::Kind::String);
    const ContentValue* seed = field("seed", ContentValue::Kind::Number);
    const ContentValue* scene = field("scene", ContentValue::Kind::String);
    const ContentValue* width = field("width", ContentValue::Kind::Number);
    const ContentValue* height = field("height", ContentValue::Kind::Number);
    const ContentValue* ints = field("intPreferences", ContentValue::Kind::Object);
    const ContentValue* floats = field("floatPreferences", ContentValue::Kind::Object);
    if (!version || !seed || !scene || !width || !height || !ints || !floats) return false;
    // 4294967295 is the largest 32-bit unsigned value; converting a double outside that range
    // would be undefined.
    if (!seed->integral || seed->number < 0 || seed->number > 4294967295.0) {
        error = path + ": broken header: the seed is not a 32-bit whole number";
        return false;
    }
    header.contentVersion = version->string;
    header.seed = std::uint32_t(seed->number);
    header.scene = scene->string;
    // Converting a double that does not fit an int is undefined, so the value is clamped first.
    // The bounds lie outside the accepted range, so a bad size is still refused below: 1e9 becomes
    // 1000000, above 16384, and -5 becomes -1.
    header.width = int(std::clamp(width->number, -1.0, 1e6));
    header.height = int(std::clamp(height->number, -1.0, 1e6));
    for (const ContentMember& m : ints->members) header.preferences[m.key] = int(m.value.number);
    for (const ContentMember& m : floats->members) header.preferences[m.key] = float(m.value.number);
    if (header.width < 0 || header.height < 0 || header.width > 16384 || header.height > 16384) {
        error = path + ": the window size in the header is out of range";
        return false;
    }
    return true;
}

// False has two meanings: with an empty error the recording ended normally between frames,
// otherwise the message names the broken frame, counted from 1.
bool RecordingReader::Read(RecordedFrame& frame, std::string& error) {
    error.clear();
    std::uint8_t tag;
    if (!GetRaw(in_, tag)) return false;  // the end
    const std::string where = path_ + ": frame " + std::to_string(framesRead_ + 1);
    if ((tag != kNewState && tag != kSameState) || !GetRaw(in_, frame.seconds) ||
        !GetRaw(in_, frame.digest)) {
        error = where + " is broken";
        return false;
    }
    // isfinite is needed because NaN would pass both comparisons.
    if (!std::isfinite(frame.seconds) || frame.seconds < 0.0f || frame.seconds > kMostFrameSeconds) {
        error = where + " lasts an impossible time";
        return false;
    }
    if (tag == kSameState) {
        if (framesRead_ == 0) {
            error = where + " repeats a state before there was one";
            return false;
        }
        frame.input = previous_;
    } else {
        std::uint32_t size;
        std::string bytes;
        // The size is checked before the buffer is resized, so a corrupt length cannot ask for
        // gigabytes.
        if (!GetRaw(in_, size) || size > kMostStateBytes) {
            error = where + " is broken";
            return false;
        }
        bytes.resize(size);
        const bool read = bool(in_.read(bytes.data(), size));
        std::string_view rest = bytes;
        // ReadInputState is given a view to consume; bytes left over mean the state does not have
        // the expected layout, even if its start could be read.
        if (!read || !ReadInputState(rest, frame.input) || !rest.empty()) {
            error = where + " holds a broken input state";
            return false;
        }
        // Kept in step with the writer's copy, because later repeat tags refer to this state.
        previous_ = frame.input;
    }
    ++framesRead_;
    return true;
}

}  // namespace ng
