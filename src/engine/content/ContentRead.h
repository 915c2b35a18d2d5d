#pragma once
// Reading authored values from content into C++ fields. Each supported field type has a
// ReadValue overload; a mismatch is reported through the LoadContext (with the value's line)
// and leaves the field at its default.
//
// Supported: bool, int, float, double, std::string, enums (integer or, with EnumNames, by name),
// glm::vec2/vec3/vec4 (arrays; vec4 also "#RRGGBB" / "#RRGGBBAA" colours), glm::quat (Euler
// degrees), std::vector of any of these, plain records with a static Describe, Ref<SceneObject>
// and Ref<Component type> (object paths), templates and assets.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ContentBounds.h"
#include "engine/content/ContentValue.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"

namespace ng {

class Component;
class SceneObject;
class Template;

template <class T>
T* FindComponentOn(SceneObject& object);  // defined in SceneObject.h
class TypeRegistry;

class LoadContext {
  public:
    virtual ~LoadContext() = default;
    void Error(const ContentValue& at, const std::string& message) {
        ++errorCount_;
        Report(at, message);
    }
    // Errors reported so far: a reader can skip work whose input it already refused.
    std::size_t errorCount() const { return errorCount_; }
    // Object paths resolve once the whole tree exists; assign receives null for a null value.
    virtual void ResolveObject(const ContentValue& path, std::function<void(SceneObject*)> assign) = 0;
    virtual std::shared_ptr<const Template> FindTemplate(const ContentValue& name) = 0;
    virtual const TypeRegistry& registry() const = 0;

    // The field being read, outermost first ("GrillController.settings.speed"), so that an error
    // can say where it is. List items read as "[2]".
    void EnterField(std::string_view name);
    void LeaveField();
    const std::string& fieldPath() const { return fieldPath_; }

  protected:
    virtual void Report(const ContentValue& at, const std::string& message) = 0;

    // Deferred work (reference resolution) runs later under the path it was asked for.
    void RestoreFieldPath(std::string path) {
        fieldPath_ = std::move(path);
        fieldStarts_.clear();
    }

  private:
    std::string fieldPath_;
    std::vector<std::size_t> fieldStarts_;
    std::size_t errorCount_ = 0;
};

// "[2]": the field name of a list item.
std::string ItemName(std::size_t index);

class FieldScope {
  public:
    FieldScope(LoadContext& ctx, std::string_view name) : ctx_(ctx) { ctx.EnterField(name); }
    ~FieldScope() { ctx_.LeaveField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

  private:
    LoadContext& ctx_;
};

// Plain records describe their fields:
//   struct OrderMenu { int id; static void Describe(RecordFields<OrderMenu>& f) { f("id", &OrderMenu::id); }
//   };
// A record may also keep the line it was written on, and check its fields against each other
// once all are read (the check reports through the context, usually at one field's value).
template <class T>
class RecordFields {
  public:
    struct Entry {
        std::string name;
        std::function<void(T&, const ContentValue&, LoadContext&)> read;
    };
    using Check = std::function<void(const T&, const ContentValue&, LoadContext&)>;
    template <class M>
    RecordFields& operator()(const char* name, M T::*member);
    template <class M>
    RecordFields& operator()(const char* name, M T::*member, const Bound& bound);
    RecordFields& Line(int T::*member) {
        line_ = member;
        return *this;
    }
    RecordFields& Checked(Check check) {
        check_ = std::move(check);
        return *this;
    }
    const std::vector<Entry>& entries() const { return entries_; }
    int T::*line() const { return line_; }
    const Check& check() const { return check_; }

  private:
    std::vector<Entry> entries_;
    int T::*line_ = nullptr;
    Check check_;
};

template <class T>
concept Record = requires(RecordFields<T>& f) {
    T::Describe(f);
};

// Assets load through Resources: a type with static FromContent(path, error).
template <class T>
concept Asset = requires(const std::string& path, std::string& error) {
    { T::FromContent(path, error) } -> std::convertible_to<std::shared_ptr<T>>;
};

void ReadValue(const ContentValue& v, bool& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, int& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, float& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, double& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, std::string& out, LoadContext& ctx);
// Layer masks (a 32-bit set, LayerMask): the layer numbers as a list, [6, 8], or the bits as a
// whole number.
void ReadValue(const ContentValue& v, std::uint32_t& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, glm::vec2& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, glm::vec3& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, glm::vec4& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, glm::quat& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, Ref<SceneObject>& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, std::shared_ptr<const Template>& out, LoadContext& ctx);

// Reads a name of `names` or an index; false (with an error) when neither fits.
bool ReadEnumIndex(const ContentValue& v, const std::string_view* names, std::size_t count, int& out,
                   LoadContext& ctx);
// Resolves a component of `type` on the object at the path. `assign` receives the object (null for
// a null value) and answers whether that object carries such a component.
void ReadComponentRef(const ContentValue& v, const std::type_info& type,
                      std::function<bool(SceneObject*)> assign, LoadContext& ctx);
std::shared_ptr<const void> LoadAssetErased(
    const ContentValue& v, const std::type_info& type,
    const std::function<std::shared_ptr<const void>(const std::string&, std::string&)>& load,
    LoadContext& ctx);

template <class E>
requires std::is_enum_v<E>
void ReadValue(const ContentValue& v, E& out, LoadContext& ctx) {
    int index = int(out);
    if constexpr (NamedEnum<E>) {
        std::vector<std::string_view> names(std::begin(EnumNames<E>::names), std::end(EnumNames<E>::names));
        if (ReadEnumIndex(v, names.data(), names.size(), index, ctx)) out = E(index);
    } else {
        if (ReadEnumIndex(v, nullptr, 0, index, ctx)) out = E(index);
    }
}

template <class T>
void ReadValue(const ContentValue& v, std::vector<T>& out, LoadContext& ctx);

template <class T>
requires Record<T>
void ReadValue(const ContentValue& v, T& out, LoadContext& ctx);

template <class T>
requires(std::is_base_of_v<Component, T>) void ReadValue(const ContentValue& v, Ref<T>& out,
                                                         LoadContext& ctx) {
    ReadComponentRef(
        v, typeid(T),
        [&out](SceneObject* object) {
            out = object ? Ref<T>(FindComponentOn<T>(*object)) : Ref<T>();
            return object == nullptr || bool(out);
        },
        ctx);
}

template <class T>
requires Asset<T>
void ReadValue(const ContentValue& v, std::shared_ptr<const T>& out, LoadContext& ctx) {
    out = std::static_pointer_cast<const T>(LoadAssetErased(
        v, typeid(T),
        [](const std::string& path, std::string& error) -> std::shared_ptr<const void> {
            return T::FromContent(path, error);
        },
        ctx));
}

template <class T>
void ReadValue(const ContentValue& v, std::vector<T>& out, LoadContext& ctx) {
    if (!v.isArray()) {
        ctx.Error(v, "expected a list, found " + std::string(v.KindName()));
        return;
    }
    out.clear();
    out.resize(v.items.size());
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        FieldScope item(ctx, ItemName(i));
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            ReadValue(v.items[i], b, ctx);
            out[i] = b;
        } else {
            ReadValue(v.items[i], out[i], ctx);
        }
    }
}

// True when `value` lies in the bound; otherwise reports "must lie in min..max unit, found value".
bool CheckBound(const ContentValue& at, double value, const Bound& bound, LoadContext& ctx);

namespace detail {
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
}  // namespace detail

// Reads `v` into `out` like ReadValue, after refusing a number outside `bound` (which leaves `out`
// at its default, as any unreadable value does): numbers by value, glm vectors component by
// component, lists by their length. Every bounded field of ContentBounds.h is read here.
template <class T>
void ReadBounded(const ContentValue& v, T& out, const Bound& bound, LoadContext& ctx) {
    if constexpr (detail::IsList<T>::value) {
        if (v.isArray() && !CheckBound(v, double(v.items.size()), bound, ctx)) return;
    } else {
        if (v.isNumber() && !CheckBound(v, v.number, bound, ctx)) return;
        bool within = true;
        if (v.isArray())
            for (const ContentValue& item : v.items)
                if (item.isNumber()) within = CheckBound(item, item.number, bound, ctx) && within;
        if (!within) return;
    }
    ReadValue(v, out, ctx);
}

// The member `key` of an object, or the object itself when it has none: where a record's check
// reports.
const ContentValue& MemberOrSelf(const ContentValue& object, std::string_view key);

// One load error as a line: "file:line: object/path: Field.path: message" (empty parts left out).
std::string FormatContentError(std::string_view file, int line, std::string_view objectPath,
                               std::string_view fieldPath, std::string_view message);
// Parses the text of `source`; a syntax error becomes its one line, "source:line: what".
bool ParseContentDocument(std::string_view text, std::string_view source, ContentValue& out,
                          std::string& error);

void ReportUnknownField(const ContentValue& at, const std::string& field, LoadContext& ctx);
void ReportNotAnObject(const ContentValue& at, LoadContext& ctx);

template <class T>
template <class M>
RecordFields<T>& RecordFields<T>::operator()(const char* name, M T::*member) {
    entries_.push_back({name, [name, member](T& record, const ContentValue& v, LoadContext& ctx) {
                            FieldScope field(ctx, name);
                            ReadValue(v, record.*member, ctx);
                        }});
    return *this;
}

template <class T>
template <class M>
RecordFields<T>& RecordFields<T>::operator()(const char* name, M T::*member, const Bound& bound) {
    entries_.push_back({name, [name, member, bound](T& record, const ContentValue& v, LoadContext& ctx) {
                            FieldScope field(ctx, name);
                            ReadBounded(v, record.*member, bound, ctx);
                        }});
    return *this;
}

// Reads an object member by member through a field table; false when `v` is not an object.
// Unknown keys are reported and skipped.
template <class T>
bool ReadFields(const ContentValue& v, T& out, const RecordFields<T>& fields, LoadContext& ctx) {
    if (!v.isObject()) {
        ReportNotAnObject(v, ctx);
        return false;
    }
    for (const ContentMember& m : v.members) {
        bool found = false;
        for (const auto& entry : fields.entries())
            if (entry.name == m.key) {
                entry.read(out, m.value, ctx);
                found = true;
                break;
            }
        if (!found) ReportUnknownField(m.value, m.key, ctx);
    }
    if (fields.line()) out.*fields.line() = v.line;
    if (fields.check()) fields.check()(out, v, ctx);
    return true;
}

template <class T>
requires Record<T>
void ReadValue(const ContentValue& v, T& out, LoadContext& ctx) {
    static const RecordFields<T> fields = [] {
        RecordFields<T> f;
        T::Describe(f);
        return f;
    }();
    ReadFields(v, out, fields, ctx);
}

}  // namespace ng
