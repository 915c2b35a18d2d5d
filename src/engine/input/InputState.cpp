/*
 * Packs an input snapshot into bytes and reads it back. The bytes carry no field names, so
 * AppendInputState and ReadInputState must handle the same fields in the same order and change
 * together. Reading consumes the caller's view, so snapshots written one after another can be read
 * one after another.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ng {
namespace {

// Both sides keep these limits: the writer cuts longer data down to them, the reader refuses
// larger counts.
constexpr std::size_t kMostTouches = 32;
constexpr std::size_t kMostTextBytes = 4096;

void PutByte(std::string& out, std::uint8_t b) {
    out.push_back(char(b));
}
void PutU32(std::string& out, std::uint32_t v) {
    // Low byte first whatever the machine's own order: 0x0102 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) PutByte(out, std::uint8_t(v >> (8 * i)));
}
void PutFloat(std::string& out, float f) {
    std::uint32_t bits;
    // Copies the bit pattern, so the value comes back exactly.
    std::memcpy(&bits, &f, 4);
    PutU32(out, bits);
}
void PutVec(std::string& out, glm::vec2 v) {
    PutFloat(out, v.x);
    PutFloat(out, v.y);
}
template <std::size_t N>
void PutSet(std::string& out, const std::bitset<N>& set) {
    // The count and each index take one byte. Bits 3 and 7 are written as 2, 3, 7; an empty set is
    // a single 0.
    static_assert(N < 256);
    PutByte(out, std::uint8_t(set.count()));
    for (std::size_t i = 0; i < N; ++i)
        if (set[i]) PutByte(out, std::uint8_t(i));
}

// Reads from the front of the bytes; every getter fails once the bytes run out.
struct Reader {
    // A reference to the caller's view, so each getter moves the caller forward too.
    std::string_view& bytes;

    bool Byte(std::uint8_t& b) {
        if (bytes.empty()) return false;
        b = std::uint8_t(bytes.front());
        bytes.remove_prefix(1);
        return true;
    }
    bool U32(std::uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!Byte(b)) return false;
            v |= std::uint32_t(b) << (8 * i);
        }
        return true;
    }
    bool Float(float& f) {
        std::uint32_t bits;
        if (!U32(bits)) return false;
        std::memcpy(&f, &bits, 4);
        return true;
    }
    bool Vec(glm::vec2& v) { return Float(v.x) && Float(v.y); }
    template <std::size_t N>
    bool Set(std::bitset<N>& set) {
        set.reset();
        std::uint8_t count, index;
        if (!Byte(count)) return false;
        for (int i = 0; i < count; ++i) {
            // An index outside the set must be refused here, as bitset::set would throw on it.
            if (!Byte(index) || index >= N) return false;
            set.set(index);
        }
        return true;
    }
};

}  // namespace

void AppendInputState(const InputState& s, std::string& out) {
    PutSet(out, s.held);
    PutSet(out, s.down);
    PutSet(out, s.up);
    PutSet(out, s.repeated);
    PutSet(out, s.buttonHeld);
    PutSet(out, s.buttonDown);
    PutSet(out, s.buttonUp);
    PutVec(out, s.pointer);
    PutVec(out, s.mouseDelta);
    PutVec(out, s.scroll);
    const std::size_t textBytes = std::min(s.text.size(), kMostTextBytes);
    PutU32(out, std::uint32_t(textBytes));
    out.append(s.text, 0, textBytes);
    const std::size_t touches = std::min(s.touches.size(), kMostTouches);
    PutByte(out, std::uint8_t(touches));
    for (std::size_t i = 0; i < touches; ++i) {
        const Touch& t = s.touches[i];
        PutU32(out, std::uint32_t(t.id));
        PutVec(out, t.position);
        PutVec(out, t.delta);
        PutByte(out, std::uint8_t(t.phase));
    }
    PutFloat(out, s.horizontal);
    PutFloat(out, s.vertical);
    PutFloat(out, s.mouseX);
    PutFloat(out, s.mouseY);
}

// On false, `s` may be partly overwritten and `bytes` partly consumed, so neither should be used
// further.
bool ReadInputState(std::string_view& bytes, InputState& s) {
    Reader r{bytes};
    std::uint32_t textBytes;
    // The chain stops at the first failure. `bytes` has advanced with the reader, so its size is
    // what remains for the text.
    if (!r.Set(s.held) || !r.Set(s.down) || !r.Set(s.up) || !r.Set(s.repeated) || !r.Set(s.buttonHeld) ||
        !r.Set(s.buttonDown) || !r.Set(s.buttonUp) || !r.Vec(s.pointer) || !r.Vec(s.mouseDelta) ||
        !r.Vec(s.scroll) || !r.U32(textBytes) || textBytes > kMostTextBytes || textBytes > bytes.size())
        return false;
    s.text.assign(bytes.substr(0, textBytes));
    bytes.remove_prefix(textBytes);
    std::uint8_t touches;
    if (!r.Byte(touches) || touches > kMostTouches) return false;
    s.touches.resize(touches);
    for (Touch& t : s.touches) {
        std::uint32_t id;
        std::uint8_t phase;
        // The phase is checked while still a number, before it becomes a TouchPhase.
        if (!r.U32(id) || !r.Vec(t.position) || !r.Vec(t.delta) || !r.Byte(phase) ||
            phase > std::uint8_t(TouchPhase::Canceled))
            return false;
        // Undoes the writer's cast, so a negative id survives: -1 travels as 0xFFFFFFFF.
        t.id = int(id);
        t.phase = TouchPhase(phase);
    }
    return r.Float(s.horizontal) && r.Float(s.vertical) && r.Float(s.mouseX) && r.Float(s.mouseY);
}

}  // namespace ng
