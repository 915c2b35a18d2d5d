/*
 * Turns JSON text into a tree of ContentValue nodes that know their line, and takes such trees
 * apart again. nlohmann's SAX parser pulls characters through CountingIterator, which keeps the
 * current line in a LineTracker, and ContentBuilder turns the parser's events into nodes stamped
 * with that line. Tracker and builder belong to one ParseContent call, so separate parses share no
 * state. After a failure the caller holds a null value, a line and a reason, not half a tree.
 */
#include "engine/content/ContentValue.h"

#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/content/ContentBounds.h"

namespace ng {
namespace {

// Walks the text for nlohmann and keeps the line of the character read last. nlohmann copies the
// iterator, so the line lives outside it. A newline counts towards the next line only once the
// character after it is read: the lexer reads one character past a number, and that number
// still belongs to the line the newline ends.
struct LineTracker {
    int line = 1;
    bool newlinePending = false;
};

class CountingIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, LineTracker* tracker) : at_(at), tracker_(tracker) {}

    // Reading is what counts lines, so each character must be read just once: a second read of the
    // same newline would find the flag it had set itself and advance too early. With "1\n2" the
    // line is still 1 after the newline is read and becomes 2 when the '2' is read.
    reference operator*() const {
        if (tracker_->newlinePending) {
            ++tracker_->line;
            tracker_->newlinePending = false;
        }
        if (*at_ == '\n') tracker_->newlinePending = true;
        return *at_;
    }
    CountingIterator& operator++() {
        ++at_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++at_;
        return before;
    }
    friend bool operator==(const CountingIterator& a, const CountingIterator& b) { return a.at_ == b.at_; }

  private:
    const char* at_;
    LineTracker* tracker_;
};

class ContentBuilder {
  public:
    using json = nlohmann::json;

    ContentBuilder(ContentValue& root, const LineTracker& tracker) : root_(root), tracker_(tracker) {}

    bool null() {
        Add(ContentValue::Kind::Null);
        return true;
    }
    bool boolean(bool value) {
        Add(ContentValue::Kind::Bool).boolean = value;
        return true;
    }
    // Integers are kept as doubles, exact up to 2^53; 9007199254740993 is stored as
    // 9007199254740992 and still counts as integral.
    bool number_integer(std::int64_t value) { return Number(double(value), true); }
    bool number_unsigned(std::uint64_t value) { return Number(double(value), true); }
    bool number_float(double value, const std::string&) { return Number(value, false); }
    bool string(std::string& value) {
        Add(ContentValue::Kind::String).string = std::move(value);
        return true;
    }
    bool binary(json::binary_t&) { return false; }  // never produced by the JSON format
    bool start_object(std::size_t) {
        if (TooDeep()) return false;
        open_.push_back(&Add(ContentValue::Kind::Object));
        return true;
    }
    // Adds the member with a null value that the next event fills in through Add. A repeated key
    // gets a second member of its own.
    bool key(std::string& key) {
        open_.back()->members.push_back({std::move(key), {}});
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        if (TooDeep()) return false;
        open_.push_back(&Add(ContentValue::Kind::Array));
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 3, column 5:
        // syntax error ..."; keep what follows the position.
        const std::string what = e.what();
        // Searching from "column" passes over any earlier ": ". Without that word both searches
        // give npos and the whole message is kept.
        const std::size_t colon = what.find(": ", what.find("column"));
        error.line = tracker_.line;
        error.what = colon == std::string::npos ? what : what.substr(colon + 2);
        return false;
    }

    ContentSyntaxError error;

  private:
    // Refused while parsing, before the tree or anything that walks it can grow that deep.
    bool TooDeep() {
        // Asked before the new container is opened: with a limit of N, the Nth nested container is
        // accepted and the next one refused. Returning false from an event ends the parse without
        // a parse_error call, so the error is filled in here.
        if (open_.size() < std::size_t(bounds::kNestingDepth)) return false;
        error.line = tracker_.line;
        error.what =
            "objects and lists nest deeper than " + std::to_string(bounds::kNestingDepth) + " levels";
        return true;
    }

    bool Number(double value, bool integral) {
        ContentValue& v = Add(ContentValue::Kind::Number);
        v.number = value;
        v.integral = integral;
        return true;
    }

    // Only the innermost open container grows, so the pointers to the outer ones stay valid.
    ContentValue& Add(ContentValue::Kind kind) {
        // The new node is the root when nothing is open, a fresh item when the innermost container
        // is a list, and otherwise the value of the member key() has just appended.
        ContentValue* v = &root_;
        if (!open_.empty()) {
            ContentValue& parent = *open_.back();
            if (parent.isArray()) {
                parent.items.emplace_back();
                v = &parent.items.back();
            } else {
                v = &parent.members.back().value;
            }
        }
        v->kind = kind;
        v->line = tracker_.line;
        return *v;
    }

    ContentValue& root_;
    const LineTracker& tracker_;
    std::vector<ContentValue*> open_;
};

}  // namespace

// Moves descendants into a heap list so that each node dies childless and its own destructor
// returns at the first test. For [[1],[2]] the list first holds [1] and [2]; popping [2] puts its
// 2 in the list before the emptied node goes. Growing the list moves nodes, as their move
// constructor is noexcept, so no subtree is copied.
ContentValue::~ContentValue() {
    if (items.empty() && members.empty()) return;
    std::vector<ContentValue> pending;
    const auto detach = [&pending](ContentValue& v) {
        for (ContentValue& item : v.items) pending.push_back(std::move(item));
        for (ContentMember& member : v.members) pending.push_back(std::move(member.value));
        v.items.clear();
        v.members.clear();
    };
    detach(*this);
    while (!pending.empty()) {
        ContentValue v = std::move(pending.back());
        pending.pop_back();
        detach(v);
    }
}

// The first match wins when a key is repeated. An absent key gives nullptr, while a key written as
// null gives a pointer to a Null value.
const ContentValue* ContentValue::Find(std::string_view key) const {
    for (const ContentMember& m : members)
        if (m.key == key) return &m.value;
    return nullptr;
}

std::string_view ContentValue::KindName() const {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a boolean";
        case Kind::Number:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "a list";
        case Kind::Object:
            return "an object";
    }
    return "a value";
}

bool ParseContent(std::string_view text, ContentValue& out, ContentSyntaxError& error) {
    // The builder sets the root's kind but does not empty its lists, so children left from an
    // earlier use of `out` would otherwise survive.
    out = ContentValue();
    LineTracker tracker;
    ContentBuilder builder(out, tracker);
    // The last two arguments make the parse strict, so text after the document's value is an
    // error, and let comments pass.
    const bool parsed = nlohmann::json::sax_parse(CountingIterator(text.data(), &tracker),
                                                  CountingIterator(text.data() + text.size(), &tracker),
                                                  &builder, nlohmann::json::input_format_t::json, true, true);
    if (!parsed) {
        error = builder.error;
        // Covers a stop for which the builder recorded no reason, so a failure still comes with a
        // message.
        if (error.what.empty()) error = {tracker.line, "unreadable content"};
        out = ContentValue();
    }
    return parsed;
}

std::string QuoteContentString(std::string_view text) {
    // The replace handler matters: by default dump throws on bytes that are not UTF-8. An indent
    // of -1 keeps the output on one line.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ParseContent(std::string_view text, ContentValue& out, std::string& error) {
    ContentSyntaxError syntax;
    if (ParseContent(text, out, syntax)) return true;
    error = "line " + std::to_string(syntax.line) + ": " + syntax.what;
    return false;
}

}  // namespace ng
