#pragma once
// A parsed content document: JSON values that remember the line they were written on, so every
// load error can name file, line and object path. Object members keep their authored order.
#include <string>
#include <string_view>
#include <vector>

namespace ng {

struct ContentMember;

class ContentValue {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    ContentValue() = default;
    ContentValue(const ContentValue&) = default;
    ContentValue(ContentValue&&) noexcept = default;
    ContentValue& operator=(const ContentValue&) = default;
    ContentValue& operator=(ContentValue&&) noexcept = default;
    // Takes the tree apart level by level: a deep document cannot exhaust the stack.
    ~ContentValue();

    Kind kind = Kind::Null;
    int line = 0;
    bool boolean = false;
    double number = 0.0;
    bool integral = false;  // the number was written without fraction or exponent
    std::string string;
    std::vector<ContentValue> items;     // Array
    std::vector<ContentMember> members;  // Object

    bool isNull() const { return kind == Kind::Null; }
    bool isBool() const { return kind == Kind::Bool; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }

    const ContentValue* Find(std::string_view key) const;
    std::string_view KindName() const;
};

struct ContentMember {
    std::string key;
    ContentValue value;
};

// Parses JSON with // and /* */ comments. Objects and lists may nest bounds::kNestingDepth deep. On a syntax
// error returns false and sets `error` to "line N: what" text (or to the line and the what apart).
bool ParseContent(std::string_view text, ContentValue& out, std::string& error);
struct ContentSyntaxError {
    int line = 0;
    std::string what;
};
bool ParseContent(std::string_view text, ContentValue& out, ContentSyntaxError& error);

// `text` as a JSON string literal, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string QuoteContentString(std::string_view text);

}  // namespace ng
