/*
 * Checks parsed content values and turns them into C++ fields, reporting what does not fit through
 * the LoadContext. The scalar, vector and rotation readers write their result only once kind and
 * range hold, so a refused value leaves the field as it was. Object, component and listener
 * references hand ResolveObject a callback that writes the field later, so that field must stay at
 * its address until the callback runs. EnterField and LeaveField grow and shrink one shared path
 * around nested reads, which is how an error can tell where it arose.
 */
#include "engine/content/ContentRead.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <typeindex>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/core/ListenerList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace ng {
namespace {

std::string Found(const ContentValue& v) {
    return ", found " + std::string(v.KindName());
}

// Whole numbers as written (2000000000, not 2e+09); others in their shortest form.
std::string NumberText(double number) {
    // The 1e15 limit keeps the cast inside the range of int64, where a larger or infinite double
    // would make it undefined. So 2.0 prints as "2", while 1.5 and 1e20 go on to to_chars.
    if (std::trunc(number) == number && std::abs(number) < 1e15) return std::to_string(std::int64_t(number));
    char buffer[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same double.
    // That takes at most 24 characters, so the buffer cannot run out and the result's error code
    // needs no check.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// On failure `found` says what was there instead (", found 1.5").
bool ReadWhole(const ContentValue& v, int& out, std::string& found) {
    if (!v.isNumber()) {
        found = Found(v);
        return false;
    }
    // NaN is refused by the first test, since it differs from itself. The range is compared as
    // double before the cast below, because converting a double that int cannot hold is undefined.
    if (std::trunc(v.number) != v.number || v.number < double(INT_MIN) || v.number > double(INT_MAX)) {
        found = ", found " + NumberText(v.number);
        return false;
    }
    out = int(v.number);
    return true;
}

// Finite once converted: 1e39 would become an infinite float.
bool FitsFloat(double number) {
    return std::isfinite(number) && std::abs(number) <= double(std::numeric_limits<float>::max());
}

// Fills a local vector and copies it to `out` at the very end, so a list that fails at its third
// number does not leave the first two behind. The quaternion reader depends on `out` staying
// untouched after an error.
template <int N>
void ReadVector(const ContentValue& v, glm::vec<N, float>& out, LoadContext& ctx) {
    const std::string expected = "expected a list of " + std::to_string(N) + " numbers";
    if (!v.isArray()) {
        ctx.Error(v, expected + Found(v));
        return;
    }
    if (v.items.size() != std::size_t(N)) {
        ctx.Error(v, expected + ", found " + std::to_string(v.items.size()));
        return;
    }
    glm::vec<N, float> read{};
    for (int i = 0; i < N; ++i) {
        if (!v.items[i].isNumber()) {
            ctx.Error(v.items[i], expected + Found(v.items[i]) + " in it");
            return;
        }
        if (!FitsFloat(v.items[i].number)) {
            ctx.Error(v.items[i], "number out of range, found " + NumberText(v.items[i].number));
            return;
        }
        read[i] = float(v.items[i].number);
    }
    out = read;
}

// Returns 0 to 15 for a digit of either case, and -1 for any other character, which ParseHexColor
// takes as a refusal.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(const std::string& text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Starts at one in each channel, so the six-digit form comes out opaque: its loop runs for
    // channels 0 to 2 and never reaches alpha. "#FF8000" gives 1, 128/255 (about 0.502), 0 and 1.
    glm::vec4 color(1.0f);
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const int high = HexDigit(text[1 + channel * 2]), low = HexDigit(text[2 + channel * 2]);
        if (high < 0 || low < 0) return false;
        color[int(channel)] = float(high * 16 + low) / 255.0f;
    }
    out = color;
    return true;
}

// An unregistered type yields "such", so that the caller's message still reads as a sentence: "has
// no such component".
std::string TypeNameOf(const std::type_info& type, LoadContext& ctx) {
    const ComponentType* registered = ctx.registry().Find(std::type_index(type));
    return registered ? registered->name : std::string("such");
}

// The wording completes "Type.operation takes ...", followed by what was found instead.
const char* ArgumentKindText(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "no argument";
        case ArgumentKind::Bool:
            return "true or false";
        case ArgumentKind::Int:
            return "a whole number";
        case ArgumentKind::Float:
            return "a number";
        case ArgumentKind::String:
            return "a string";
        case ArgumentKind::Object:
            return "an object path";
    }
    return "no argument";
}

// Returns the first match in the object's component order, or null. IsA is asked instead of
// comparing types for equality, so a component whose type counts as the wanted one is accepted
// too.
Component* FindComponentOfType(SceneObject& object, const ComponentType& wanted, LoadContext& ctx) {
    for (const auto& component : object.components()) {
        // A component already being destroyed must not become a target; a later live one of the
        // same type can still match.
        if (component->destroying()) continue;
        // A component that carries no type of its own is looked up in the registry; if that finds
        // nothing either, it is passed over.
        const ComponentType* type = component->type() ? component->type() : ctx.registry().Find(*component);
        if (type && type->IsA(wanted)) return component.get();
    }
    return nullptr;
}

// The authored argument of one listener, as the operation's parameter kind.
void ReadListenerArgument(const ContentValue& v, const Operation& operation, const std::string& title,
                          AuthoredListener& listener, LoadContext& ctx) {
    // Set before the value is checked, so it records that an argument was written, not that it
    // could be read.
    listener.hasArgument = true;
    const std::string mismatch = title + " takes " + ArgumentKindText(operation.argument) + Found(v);
    switch (operation.argument) {
        case ArgumentKind::None:
            ctx.Error(v, title + " takes no argument");
            return;
        case ArgumentKind::Bool:
            if (v.isBool())
                listener.argument = v.boolean;
            else
                ctx.Error(v, mismatch);
            return;
        // Whole numbers build their own message, because ReadWhole can quote the refused number:
        // 1.5 ends in ", found 1.5", where the shared text would name just the kind of value.
        case ArgumentKind::Int: {
            int value = 0;
            std::string found;
            if (ReadWhole(v, value, found))
                listener.argument = value;
            else
                ctx.Error(v, title + " takes a whole number" + found);
            return;
        }
        case ArgumentKind::Float:
            if (v.isNumber())
                listener.argument = float(v.number);
            else
                ctx.Error(v, mismatch);
            return;
        case ArgumentKind::String:
            if (v.isString())
                listener.argument = v.string;
            else
                ctx.Error(v, mismatch);
            return;
        case ArgumentKind::Object:
            // The empty reference goes in first, so a null argument is accepted and still holds
            // the Object kind. A path replaces it when it resolves.
            listener.argument = Ref<SceneObject>();
            if (v.isString())
                ctx.ResolveObject(
                    v, [&listener](SceneObject* target) { listener.argument = Ref<SceneObject>(target); });
            else if (!v.isNull())
                ctx.Error(v, mismatch);
            return;
    }
}

// Gathers the members first and checks them afterwards, so their order in the content does not
// matter; if a key is repeated, the last one counts. Each early return comes before `operation` is
// set, which leaves the slot without one.
void ReadListener(const ContentValue& entry, AuthoredListener& listener, LoadContext& ctx) {
    if (!entry.isObject()) {
        ReportNotAnObject(entry, ctx);
        return;
    }
    const ContentValue *object = nullptr, *component = nullptr, *operation = nullptr, *argument = nullptr;
    for (const ContentMember& m : entry.members) {
        if (m.key == "object")
            object = &m.value;
        else if (m.key == "component")
            component = &m.value;
        else if (m.key == "operation")
            operation = &m.value;
        else if (m.key == "argument")
            argument = &m.value;
        else
            ReportUnknownField(m.value, m.key, ctx);
    }
    // All three members are checked before giving up, so one load reports every missing or
    // mistyped one. A missing member has no value of its own to point at, hence the error at the
    // whole entry.
    bool complete = true;
    for (auto [value, name] :
         {std::pair{object, "object"}, {component, "component"}, {operation, "operation"}}) {
        if (!value) {
            ctx.Error(entry, std::string("a listener needs \"") + name + "\"");
            complete = false;
        } else if (!value->isString()) {
            FieldScope field(ctx, name);
            ctx.Error(*value, "expected a string" + Found(*value));
            complete = false;
        }
    }
    if (!complete) return;

    const ComponentType* type = ctx.registry().Find(component->string);
    if (!type) {
        ctx.Error(*component, "unknown component type \"" + component->string + "\"");
        return;
    }
    const Operation* op = type->FindOperation(operation->string);
    const std::string title = type->name + "." + operation->string;
    if (!op) {
        ctx.Error(*operation, type->name + " has no operation \"" + operation->string + "\"");
        return;
    }
    // Set before the argument is read, so a bad argument is reported but the listener keeps its
    // operation.
    listener.operation = op;
    if (argument) ReadListenerArgument(*argument, *op, title, listener, ctx);
    // The callback holds a reference to the slot and pointers to the path value and the component
    // type, so all of them, and the context, must still exist when it runs. A null target returns
    // without a further error.
    ctx.ResolveObject(*object, [&listener, object, type, &ctx](SceneObject* target) {
        if (!target) return;
        Component* found = FindComponentOfType(*target, *type, ctx);
        if (!found) ctx.Error(*object, object->string + " has no " + type->name + " component");
        listener.target = found;
    });
}

}  // namespace

std::string ItemName(std::size_t index) {
    std::string name(1, '[');
    name += std::to_string(index);
    name += ']';
    return name;
}

// Stores the path's length before the addition, which is all LeaveField needs to undo it. With
// "menu" as the path, entering "[2]" stores 4 and gives "menu[2]"; entering "id" then stores 7 and
// gives "menu[2].id".
void LoadContext::EnterField(std::string_view name) {
    fieldStarts_.push_back(fieldPath_.size());
    if (!fieldPath_.empty() && !name.starts_with('[')) fieldPath_ += '.';
    fieldPath_ += name;
}

void LoadContext::LeaveField() {
    // RestoreFieldPath clears the stored lengths, so a path restored for deferred work has nothing
    // to cut back to and stays whole.
    if (fieldStarts_.empty()) return;
    fieldPath_.resize(fieldStarts_.back());
    fieldStarts_.pop_back();
}

std::string FormatContentError(std::string_view file, int line, std::string_view objectPath,
                               std::string_view fieldPath, std::string_view message) {
    std::string text(file);
    if (line > 0) {
        text += ':';
        text += std::to_string(line);
    }
    for (std::string_view part : {objectPath, fieldPath})
        if (!part.empty()) {
            // The separator goes in only when something precedes it, so with no file and no line
            // the text starts directly with the object or field path.
            if (!text.empty()) text += ": ";
            text += part;
        }
    if (!text.empty()) text += ": ";
    text += message;
    return text;
}

bool ParseContentDocument(std::string_view text, std::string_view source, ContentValue& out,
                          std::string& error) {
    ContentSyntaxError syntax;
    if (ParseContent(text, out, syntax)) return true;
    error = FormatContentError(source, syntax.line, {}, {}, syntax.what);
    return false;
}

void ReadValue(const ContentValue& v, bool& out, LoadContext& ctx) {
    if (v.isBool())
        out = v.boolean;
    else
        ctx.Error(v, "expected true or false" + Found(v));
}

void ReadValue(const ContentValue& v, int& out, LoadContext& ctx) {
    std::string found;
    if (!ReadWhole(v, out, found)) ctx.Error(v, "expected a whole number" + found);
}

// The range is tested on the double, before the conversion, so `out` never receives an infinity or
// NaN.
void ReadValue(const ContentValue& v, float& out, LoadContext& ctx) {
    if (!v.isNumber())
        ctx.Error(v, "expected a number" + Found(v));
    else if (!FitsFloat(v.number))
        ctx.Error(v, "number out of range, found " + NumberText(v.number));
    else
        out = float(v.number);
}

void ReadValue(const ContentValue& v, double& out, LoadContext& ctx) {
    if (!v.isNumber())
        ctx.Error(v, "expected a number" + Found(v));
    else if (!std::isfinite(v.number))
        ctx.Error(v, "number out of range, found " + NumberText(v.number));
    else
        out = v.number;
}

void ReadValue(const ContentValue& v, std::string& out, LoadContext& ctx) {
    if (v.isString())
        out = v.string;
    else
        ctx.Error(v, "expected a string" + Found(v));
}

void ReadValue(const ContentValue& v, glm::vec2& out, LoadContext& ctx) {
    ReadVector(v, out, ctx);
}
void ReadValue(const ContentValue& v, glm::vec3& out, LoadContext& ctx) {
    ReadVector(v, out, ctx);
}

// A string is tried as a colour and nothing else; any other kind goes to the list reader, which
// expects four numbers.
void ReadValue(const ContentValue& v, glm::vec4& out, LoadContext& ctx) {
    if (!v.isString()) {
        ReadVector(v, out, ctx);
        return;
    }
    if (!ParseHexColor(v.string, out))
        ctx.Error(v, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + v.string + "\"");
}

// Rotations are authored as Euler angles in degrees.
void ReadValue(const ContentValue& v, glm::quat& out, LoadContext& ctx) {
    // NaN marks "nothing read". ReadVector accepts finite numbers only and leaves its output alone
    // on error, so a NaN in x afterwards can only mean failure, and the old rotation is kept.
    glm::vec3 degrees(std::nanf(""));
    ReadVector(v, degrees, ctx);
    if (!std::isnan(degrees.x)) out = QuatFromEuler(degrees);
}

void ReadValue(const ContentValue& v, Ref<SceneObject>& out, LoadContext& ctx) {
    if (v.isNull()) {
        out.reset();
        return;
    }
    if (!v.isString()) {
        ctx.Error(v, "expected an object path" + Found(v));
        return;
    }
    // Until the callback runs, `out` still holds its earlier value, so code that reads it during
    // loading does not see the new target.
    ctx.ResolveObject(v, [&out](SceneObject* object) { out = Ref<SceneObject>(object); });
}

void ReadValue(const ContentValue& v, std::shared_ptr<const Template>& out, LoadContext& ctx) {
    if (v.isNull()) {
        out.reset();
        return;
    }
    if (!v.isString()) {
        ctx.Error(v, "expected a template name" + Found(v));
        return;
    }
    out = ctx.FindTemplate(v);
}

// Names are tried only when the enum has them and the value is a string; otherwise the value must
// be a whole number. `out` changes only when the result is true.
bool ReadEnumIndex(const ContentValue& v, const std::string_view* names, std::size_t count, int& out,
                   LoadContext& ctx) {
    if (v.isString() && count > 0) {
        for (std::size_t i = 0; i < count; ++i)
            if (names[i] == v.string) {
                out = int(i);
                return true;
            }
        std::string choices;
        for (std::size_t i = 0; i < count; ++i) choices += (i ? ", " : "") + std::string(names[i]);
        ctx.Error(v, "unknown value \"" + v.string + "\" (one of " + choices + ")");
        return false;
    }
    int index = 0;
    std::string found;
    if (!ReadWhole(v, index, found)) {
        ctx.Error(v, (count > 0 ? "expected a name or a whole number" : "expected a whole number") + found);
        return false;
    }
    // With three names, 0 to 2 pass and 3 reports "out of range 0..2". The negative test comes
    // first, since the cast would turn -1 into a huge index. Without names any int is accepted.
    if (count > 0 && (index < 0 || std::size_t(index) >= count)) {
        ctx.Error(v, "value " + std::to_string(index) + " is out of range 0.." + std::to_string(count - 1));
        return false;
    }
    out = index;
    return true;
}

void ReadComponentRef(const ContentValue& v, const std::type_info& type,
                      std::function<bool(SceneObject*)> assign, LoadContext& ctx) {
    if (v.isNull()) {
        assign(nullptr);
        return;
    }
    if (!v.isString()) {
        ctx.Error(v, "expected an object path" + Found(v));
        return;
    }
    // `v` and `type` are captured by reference and must outlive the deferred call; a typeid result
    // does, as it lives until the program ends. The Ref<T> reader answers true for a null object,
    // so no missing component is reported for it.
    ctx.ResolveObject(v, [&v, &type, assign = std::move(assign), &ctx](SceneObject* object) {
        if (!assign(object)) ctx.Error(v, v.string + " has no " + TypeNameOf(type, ctx) + " component");
    });
}

// Null comes back both for an authored null, without an error, and for a failure, with one. The
// caller casts the result to its own asset type, so `type` and `load` must belong together.
std::shared_ptr<const void> LoadAssetErased(
    const ContentValue& v, const std::type_info& type,
    const std::function<std::shared_ptr<const void>(const std::string&, std::string&)>& load,
    LoadContext& ctx) {
    if (v.isNull()) return nullptr;
    if (!v.isString()) {
        ctx.Error(v, "expected a content path" + Found(v));
        return nullptr;
    }
    std::string error;
    auto asset = Resources::LoadErased(type, v.string, load, error);
    if (!asset) ctx.Error(v, error);
    return asset;
}

bool CheckBound(const ContentValue& at, double value, const Bound& bound, LoadContext& ctx) {
    // Both ends are included: with 0 to 10, 10 passes and 10.5 is refused. NaN fails both
    // comparisons and is reported as well.
    if (value >= bound.min && value <= bound.max) return true;
    ctx.Error(at, "must lie in " + NumberText(bound.min) + ".." + NumberText(bound.max) + " " +
                      std::string(bound.unit) + ", found " + NumberText(value));
    return false;
}

// The result refers into `object`, so it must not be kept longer than that value.
const ContentValue& MemberOrSelf(const ContentValue& object, std::string_view key) {
    const ContentValue* member = object.Find(key);
    return member ? *member : object;
}

void ReportUnknownField(const ContentValue& at, const std::string& field, LoadContext& ctx) {
    // Puts the unknown key on the path while the error is reported, so the message names the field
    // even though no reader ever entered it.
    FieldScope scope(ctx, field);
    ctx.Error(at, "unknown field");
}

void ReportNotAnObject(const ContentValue& at, LoadContext& ctx) {
    ctx.Error(at, "expected an object" + Found(at));
}

// Replaces the whole list, but leaves it alone when the value is not a list. After the call `out`
// must not be resized, moved from or destroyed until the object paths have resolved.
void ReadAuthoredListeners(const ContentValue& v, std::vector<AuthoredListener>& out, LoadContext& ctx) {
    if (!v.isArray()) {
        ctx.Error(v, "expected a list of listeners" + Found(v));
        return;
    }
    // Sized up front: resolution later writes into these entries by address.
    out.assign(v.items.size(), AuthoredListener{});
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        FieldScope item(ctx, ItemName(i));
        ReadListener(v.items[i], out[i], ctx);
    }
    // An entry that failed to read keeps its slot (pending resolutions write into the slots by
    // address); it has no operation, so Invoke skips it, and the load fails anyway.
}

}  // namespace ng
