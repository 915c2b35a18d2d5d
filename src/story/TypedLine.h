#pragma once
// A dialog line being typed: split once into letters (one character each, a Chinese character
// is one letter) and the line's own colour tags, which are kept whole and never count as
// letters. `Markup(n)` is the widget's text after n letters: the typed part in the speaker's
// colour, then the untyped rest in fully transparent colour, so the line is laid out at its
// final size from the first letter on. Tags the typing has entered are closed where it stands
// and tags it has not reached are left out, so a half-typed tag never shows.
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace ng {

class TypedLine {
  public:
    explicit TypedLine(const std::string& line);

    std::size_t letterCount() const { return letterCount_; }
    std::string Markup(std::size_t typedLetters, const glm::vec4& color) const;

    // "<color=#RRGGBB>": each channel scaled to 0..255, rounded and clamped; alpha not written.
    static std::string OpeningTag(const glm::vec4& color);

  private:
    enum class Kind { Letter, Open, Close };
    struct Piece {
        Kind kind;
        std::string text;
    };

    std::vector<Piece> pieces_;
    std::size_t letterCount_ = 0;
};

}  // namespace ng
