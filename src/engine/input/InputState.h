#pragma once
// What the game reads of the input in one frame: the state Input makes current at the start of
// the frame. A recording keeps one of these a frame; playing it back puts each one in place
// unchanged, so every component reads exactly what it read when the run was recorded.
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputWriter.h"
#include "engine/input/Key.h"

namespace ng {

struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;

    bool operator==(const Touch&) const = default;
};

struct InputState {
    std::bitset<kKeyCount> held, down, up, repeated;
    std::bitset<kPointerButtonCount> buttonHeld, buttonDown, buttonUp;
    glm::vec2 pointer{0.0f}, mouseDelta{0.0f}, scroll{0.0f};
    std::string text;
    std::vector<Touch> touches;
    float horizontal = 0.0f, vertical = 0.0f, mouseX = 0.0f, mouseY = 0.0f;

    bool operator==(const InputState&) const = default;
};

// A compact, exact byte form (floats bit for bit), appended to `out`.
void AppendInputState(const InputState& state, std::string& out);
// Reads one state from the front of `bytes` and drops what it read; false if the bytes are not
// a whole state.
bool ReadInputState(std::string_view& bytes, InputState& state);

}  // namespace ng
