#pragma once
// Weak handles to scene objects and components. The scene owns every object; code keeps Refs,
// which read as none once their target has been destroyed, so a handle never dangles.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace ng {

// Shared between an object and every handle to it; the object clears it when it is destroyed.
struct Life {
    bool alive = true;
};
using LifePtr = std::shared_ptr<Life>;

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->life() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* target_ = nullptr;
    LifePtr life_;
};

// A handle of a derived type from one of a base type; none when the target is of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace ng
