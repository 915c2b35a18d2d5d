// Recorded runs: the input state's exact byte form, the recording file and what its reader
// refuses.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/app/Recording.h"

namespace ng {
namespace {

// Puts differing values into the bit sets, vectors, text, touches and axes, so that a field
// dropped or swapped on the way through the bytes shows in the comparison.
InputState Busy() {
    InputState s;
    s.held.set(std::size_t(Key::W));
    s.held.set(std::size_t(Key::LeftControl));
    // Down and up together without held: a tap that began and ended within one frame.
    s.down.set(std::size_t(Key::Q));
    s.up.set(std::size_t(Key::Q));
    s.repeated.set(std::size_t(Key::Backspace));
    s.buttonHeld.set(0);
    s.buttonUp.set(2);
    s.pointer = {640.5f, 359.25f};
    s.mouseDelta = {-3.0f, 0.1f};
    s.scroll = {0.0f, -1.0f};
    // Two characters but six bytes in UTF-8, so a length counted in characters would cut the text.
    s.text = "你好";
    s.touches = {{7, {10, 20}, {1, -1}, TouchPhase::Moved}, {9, {1200, 40}, {0, 0}, TouchPhase::Ended}};
    s.horizontal = -0.3f;
    s.vertical = 1.0f;
    s.mouseX = 0.1f + 0.2f;  // not a round number: the form keeps every bit
    // The smallest magnitude a float can have, and negative; rounding it to zero would go
    // unnoticed by a tolerant comparison.
    s.mouseY = -std::numeric_limits<float>::denorm_min();
    return s;
}

TEST(Recording, InputStatesKeepEveryBitAndBrokenBytesAreRefused) {
    std::string bytes;
    AppendInputState(Busy(), bytes);
    AppendInputState(InputState{}, bytes);
    // ReadInputState takes its bytes off the front of this view, so two states stored back to back
    // can be read in turn. The view points into bytes, which must stay unchanged meanwhile.
    std::string_view rest = bytes;
    InputState first, second;
    ASSERT_TRUE(ReadInputState(rest, first));
    ASSERT_TRUE(ReadInputState(rest, second));
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(first, Busy());
    EXPECT_EQ(second, InputState{});

    // Cut anywhere, or with a key number no keyboard has, the bytes are not a state.
    std::string one;
    AppendInputState(Busy(), one);
    // Tries each proper prefix, from no bytes at all up to one byte short.
    for (std::size_t cut = 0; cut < one.size(); ++cut) {
        std::string_view part(one.data(), cut);
        InputState ignored;
        EXPECT_FALSE(ReadInputState(part, ignored)) << "cut at " << cut;
    }
    std::string badKey = one;
    // Relies on the byte at index 1 being a key number; a change to the byte form has to move this
    // index along.
    badKey[1] = char(250);
    std::string_view view = badKey;
    InputState ignored;
    EXPECT_FALSE(ReadInputState(view, ignored));
}

class RecordingFile : public ::testing::Test {
  protected:
    // The process id alone is enough, as tests in one process run in turn and TearDown removes the
    // file.
    std::string path =
        (std::filesystem::temp_directory_path() / ("ng-rec-" + std::to_string(::getpid()))).string();
    void TearDown() override { std::filesystem::remove(path); }

    std::string Contents() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Overwrite(const std::string& contents) { std::ofstream(path, std::ios::binary) << contents; }
    // Expects Open to fail and returns the reason, so callers need to check just the text.
    std::string OpenError() {
        RecordingReader reader;
        RecordingHeader header;
        std::string error;
        EXPECT_FALSE(reader.Open(path, header, error));
        return error;
    }
};

TEST_F(RecordingFile, FramesComeBackAsWritten) {
    RecordingHeader header{"0123abcd", 42, "kiosk", 1280, 720, {{"currentDay", 2}, {"volumePref", 0.5f}}};
    RecordingWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(path, header, error)) << error;
    // Covers a frame of zero length and two empty input states in a row; the digests differ so
    // that swapped frames would show.
    const std::vector<RecordedFrame> frames = {
        {0.016f, 11, Busy()}, {0.017f, 12, Busy()}, {0.1f, 13, InputState{}}, {0.0f, 14, InputState{}}};
    for (const RecordedFrame& f : frames) writer.Write(f);
    ASSERT_TRUE(writer.Close());

    RecordingReader reader;
    RecordingHeader read;
    ASSERT_TRUE(reader.Open(path, read, error)) << error;
    EXPECT_EQ(read.contentVersion, "0123abcd");
    EXPECT_EQ(read.seed, 42u);
    EXPECT_EQ(read.scene, "kiosk");
    EXPECT_EQ(read.width, 1280);
    EXPECT_EQ(read.preferences, header.preferences) << "an int stays an int, a float a float";
    RecordedFrame frame;
    for (const RecordedFrame& f : frames) {
        ASSERT_TRUE(reader.Read(frame, error)) << error;
        EXPECT_EQ(frame.seconds, f.seconds);
        EXPECT_EQ(frame.digest, f.digest);
        EXPECT_EQ(frame.input, f.input);
    }
    // Read returns false both at the end and on damage. The error text alone tells the two apart,
    // and the failed read is not counted in framesRead.
    EXPECT_FALSE(reader.Read(frame, error));
    EXPECT_TRUE(error.empty()) << "the end is not an error";
    EXPECT_EQ(reader.framesRead(), 4);

    // A recording cut short in the middle of a frame says where it broke.
    const std::string whole = Contents();
    // Three bytes off the end damage the last frame and leave the first three whole.
    Overwrite(whole.substr(0, whole.size() - 3));
    RecordingReader cut;
    // Opening still succeeds because it checks the header; a broken frame is found when it is
    // reached.
    ASSERT_TRUE(cut.Open(path, read, error));
    int frameCount = 0;
    while (cut.Read(frame, error)) ++frameCount;
    EXPECT_EQ(frameCount, 3);
    EXPECT_NE(error.find("frame 4 is broken"), std::string::npos) << error;
}

TEST_F(RecordingFile, WhatIsNotARecordingIsRefused) {
    struct Case {
        std::string contents;
        const char* reason;
    };
    // The cases get further into the file one after another: the signature and its version, JSON
    // that does not parse, missing fields, a header line that is too long, and at last a complete
    // header with a negative width.
    const Case cases[] = {
        {"", "not a recording"},
        {"{\"scene\": \"kiosk\"}\n", "not a recording"},
        {"NGREC 2\n{}\n", "not a recording"},
        {"NGREC 1\nnot json\n", "not JSON"},
        {"NGREC 1\n{\"seed\": 1}\n", "broken header"},
        {"NGREC 1\n" + std::string(70000, ' ') + "\n", "longer than"},
        {"NGREC 1\n{\"contentVersion\":\"a\",\"seed\":1,\"scene\":\"k\",\"width\":-5,\"height\":0,"
         "\"intPreferences\":{},\"floatPreferences\":{}}\n",
         "out of range"},
    };
    for (const Case& c : cases) {
        Overwrite(c.contents);
        const std::string error = OpenError();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A file that does not exist has a reason of its own, distinct from an empty one.
    std::filesystem::remove(path);
    EXPECT_NE(OpenError().find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace ng
