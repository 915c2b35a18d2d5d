/*
 * The constructor cuts the line into pieces once, and Markup then walks them all to build the text
 * for a given number of typed letters. Markup changes nothing in the object, so it can be called
 * with counts in any order. A piece of text is a tag only if the checks here accept it; the rest
 * becomes letters.
 */
#include "story/TypedLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace ng {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Length in bytes of the UTF-8 character starting at `lead`.
std::size_t CharacterLength(unsigned char lead) {
    // The tests go from the highest lead byte down: 0xE4 gives 3. A stray continuation byte such
    // as 0x80 gives 1, so the scan still moves on.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Length of a well-formed opening colour tag at `at`, or 0 (the text widget shows anything else
// as typed, so it is typed as letters here too).
std::size_t OpeningTagLength(std::string_view rest) {
    if (!rest.starts_with(kOpen)) return 0;
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos) return 0;
    const std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
    glm::vec4 color;
    // For "<color=#FF0000>" the '>' is at 14, so the length is 15.
    return ParseMarkupColor(DecodeUtf8(value), color) ? end + 1 : 0;
}

}  // namespace

TypedLine::TypedLine(const std::string& line) {
    const std::string_view text = line;
    // A closing tag counts as a tag only while this is above zero; otherwise its characters are
    // typed as letters.
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (const std::size_t length = OpeningTagLength(rest)) {
            pieces_.push_back({Kind::Open, std::string(rest.substr(0, length))});
            ++depth;
            i += length;
        } else if (depth > 0 && rest.starts_with(kClose)) {
            pieces_.push_back({Kind::Close, std::string(kClose)});
            --depth;
            i += kClose.size();
        } else {
            // The limit keeps a character cut off at the end of the line from reaching past it.
            const std::size_t length =
                std::min(CharacterLength(static_cast<unsigned char>(text[i])), rest.size());
            pieces_.push_back({Kind::Letter, std::string(rest.substr(0, length))});
            ++letterCount_;
            i += length;
        }
    }
}

// With "a<color=#FF0000>bc</color>d" and 2 letters, the typed part is "a<color=#FF0000>b</color>"
// and the transparent part is "cd".
std::string TypedLine::Markup(std::size_t typedLetters, const glm::vec4& color) const {
    std::string typed, untyped;
    std::size_t letters = 0;
    int open = 0;  // the line's own tags open in the typed part
    for (const Piece& piece : pieces_) {
        switch (piece.kind) {
            case Kind::Letter:
                (letters < typedLetters ? typed : untyped) += piece.text;
                ++letters;
                break;
            case Kind::Open:
                // A tag right after the last typed letter is not entered yet, as it would enclose
                // nothing visible.
                if (letters < typedLetters) {
                    typed += piece.text;
                    ++open;
                }
                break;
            case Kind::Close:
                // Equality is allowed here: when the tag's last letter has just been typed, the
                // tag closes in its own place.
                if (open > 0 && letters <= typedLetters) {
                    typed += piece.text;
                    --open;
                }
                break;
        }
    }
    // Closes the tags the typing stands inside, before the speaker's colour is closed.
    for (; open > 0; --open) typed += kClose;
    return OpeningTag(color) + typed + "</color><color=#00000000>" + untyped + "</color>";
}

std::string TypedLine::OpeningTag(const glm::vec4& color) {
    // Clamping first keeps each channel to two hex digits: 0.5 gives 127.5, rounded to 128,
    // written as 80.
    auto channel = [](float c) { return int(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    char tag[24];
    std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", channel(color.r), channel(color.g),
                  channel(color.b));
    return tag;
}

}  // namespace ng
