#pragma once
// The lazily created single instance of a plain class: made on first access, never destroyed,
// never replaced. Main thread only, so there is no locking. Derived classes may keep their
// constructor private and befriend Singleton<T>.
namespace ng {

template <class T>
class Singleton {
  public:
    static T& Instance() {
        static T* const instance = new T();  // outlives every scene, on purpose
        return *instance;
    }

  protected:
    Singleton() = default;
};

}  // namespace ng
