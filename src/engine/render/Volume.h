#pragma once
// Settings volumes: the way effect settings reach the cameras.
//
// A settings record (VolumeComponent subclass, e.g. the fog's) holds named parameters, each a
// value with an override flag. A profile holds at most one record of each type. A `Volume`
// component puts a profile in the scene with a weight (0..1) and a priority. Every frame the
// volume manager blends, for a camera, the records of the active volumes, lowest priority first,
// into the camera's stack: it starts from freshly constructed records and, for every parameter
// whose override flag is on, moves the value toward the volume's by its weight (numbers and
// colours interpolate; integers and flags switch once the weight is above zero).
//
// Declaring a record type:
//   class Fog : public VolumeComponent {
//   public:
//       VolumeParameter<float> fogDensity{this, "fogDensity", 1.0f};
//       VolumeParameter<Color> fogColor{this, "fogColor", Color(1.0f)};
//   };
//   VolumeComponentTypes::Add<Fog>("Fog");   // once, in the subsystem's registration function
//
// Profiles are assets, content/volumes/*.json:
//   { "records": [ { "type": "Fog", "fogDensity": { "value": 2, "override": true },
//                    "fogColor": "#203040" } ] }      // a bare value has its override on
// A parameter may carry a bound its authored value must keep (ContentBounds.h):
//       VolumeParameter<float> fogDensity{this, "fogDensity", 1.0f, bounds::kFogDensity};
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"

namespace ng {

class VolumeComponent;

class VolumeParameterBase {
  public:
    VolumeParameterBase(VolumeComponent* owner, const char* name, bool overrideState);
    virtual ~VolumeParameterBase() = default;
    VolumeParameterBase(const VolumeParameterBase&) = delete;
    VolumeParameterBase& operator=(const VolumeParameterBase&) = delete;

    const char* name() const { return name_; }
    bool overrideState = false;

    // this = mix(this, to, t), as the blend rule of the value's type says.
    virtual void BlendToward(const VolumeParameterBase& to, float t) = 0;
    virtual void CopyValue(const VolumeParameterBase& from) = 0;
    virtual void ReadValueFrom(const ContentValue& v, LoadContext& ctx) = 0;

  private:
    const char* name_;
};

template <class T>
class VolumeParameter final : public VolumeParameterBase {
  public:
    VolumeParameter(VolumeComponent* owner, const char* name, T initial, bool overrideState = false)
        : VolumeParameterBase(owner, name, overrideState), value(initial) {}
    // A setting whose authored value must lie within `bound` (ContentBounds.h).
    VolumeParameter(VolumeComponent* owner, const char* name, T initial, const Bound& bound)
        : VolumeParameterBase(owner, name, false), value(initial), bound_(bound) {}

    T value;
    void Override(const T& v) {
        value = v;
        overrideState = true;
    }
    operator const T&() const { return value; }

    void BlendToward(const VolumeParameterBase& to, float t) override {
        const T& target = static_cast<const VolumeParameter<T>&>(to).value;
        if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, glm::vec2> ||
                      std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>)
            value = value + (target - value) * t;
        else if (t > 0.0f)
            value = target;
    }
    void CopyValue(const VolumeParameterBase& from) override {
        value = static_cast<const VolumeParameter<T>&>(from).value;
    }
    void ReadValueFrom(const ContentValue& v, LoadContext& ctx) override {
        if (bound_)
            ReadBounded(v, value, *bound_, ctx);
        else
            ReadValue(v, value, ctx);
    }

  private:
    std::optional<Bound> bound_;
};

// Base of every settings record.
class VolumeComponent {
  public:
    VolumeComponent() = default;
    virtual ~VolumeComponent() = default;
    VolumeComponent(const VolumeComponent&) = delete;
    VolumeComponent& operator=(const VolumeComponent&) = delete;

    // A profile's record can be switched off as a whole.
    bool active = true;
    virtual bool IsActive() const { return true; }
    virtual bool IsTileCompatible() const { return false; }

    const std::vector<VolumeParameterBase*>& parameters() const { return parameters_; }
    VolumeParameterBase* FindParameter(std::string_view name) const;
    // Every parameter's override flag.
    void SetAllOverrides(bool on);

  private:
    friend class VolumeParameterBase;
    std::vector<VolumeParameterBase*> parameters_;
};

// The record types by name, for profiles read from content.
class VolumeComponentTypes {
  public:
    template <class T>
    requires std::is_base_of_v<VolumeComponent, T>
    static void Add(const std::string& name) {
        Insert(name, typeid(T), [] { return std::unique_ptr<VolumeComponent>(std::make_unique<T>()); });
    }
    static std::unique_ptr<VolumeComponent> Create(std::string_view name);
    static std::unique_ptr<VolumeComponent> Create(const std::type_index& type);
    static const std::string* NameOf(const std::type_index& type);
    static std::vector<std::type_index> types();

  private:
    static void Insert(const std::string& name, std::type_index type,
                       std::function<std::unique_ptr<VolumeComponent>()> factory);
};

// One record of each type. A profile's records are live data: controllers write into them while
// the game runs, even through a shared (const) profile handle.
class VolumeProfile {
  public:
    static std::shared_ptr<VolumeProfile> FromContent(const std::string& path, std::string& error);

    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    bool TryGet(T*& out) const {
        out = Get<T>();
        return out != nullptr;
    }
    // Adds a record of T (or returns the one there), with every override flag as given.
    template <class T>
    T* Add(bool overrides = false) {
        if (T* existing = Get<T>()) return existing;
        auto record = std::make_unique<T>();
        record->SetAllOverrides(overrides);
        T* raw = record.get();
        components_.push_back(std::move(record));
        return raw;
    }
    template <class T>
    void Remove() {
        std::erase_if(components_, [](const auto& c) { return dynamic_cast<T*>(c.get()) != nullptr; });
    }
    const std::vector<std::unique_ptr<VolumeComponent>>& components() const { return components_; }
    VolumeComponent* Find(const std::type_index& type) const;

  private:
    std::vector<std::unique_ptr<VolumeComponent>> components_;
};

// A camera's current blended settings: one record of every registered type.
class VolumeStack {
  public:
    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    VolumeComponent* Find(const std::type_index& type) const;

  private:
    friend class VolumeManager;
    struct Entry {
        std::type_index type;
        std::unique_ptr<VolumeComponent> defaults;  // a freshly constructed record
        std::unique_ptr<VolumeComponent> current;
    };
    std::vector<Entry> entries_;
};

// A profile placed in the scene. Volumes are global (they apply everywhere).
class Volume : public Component {
  public:
    bool isGlobal = true;
    float weight = 1.0f;
    float priority = 0.0f;
    std::shared_ptr<const VolumeProfile> profile;

    ~Volume() override;
    void OnActivate() override;
    void OnDeactivate() override;
};

class VolumeManager {
  public:
    static VolumeManager& instance();

    // Blends the active volumes into `stack`; `layers` selects the volumes' objects' layers.
    void Update(VolumeStack& stack, std::uint32_t layers = ~0u);
    // The stack of the camera being rendered (set by the renderer around each camera), or a
    // stack blended for no camera in particular.
    VolumeStack& stack();
    void SetCurrentStack(VolumeStack* stack) { current_ = stack; }

    const std::vector<Volume*>& volumes() const { return volumes_; }

  private:
    friend class Volume;
    void Register(Volume* volume);
    void Unregister(Volume* volume);
    void Prepare(VolumeStack& stack);

    std::vector<Volume*> volumes_;
    std::vector<Volume*> sorted_;
    VolumeStack fallback_;
    VolumeStack* current_ = nullptr;
};

}  // namespace ng
