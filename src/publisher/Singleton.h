#pragma once
// The one lazily created object of a plain class, shared by the whole process and never
// destroyed: the event center, the asset cache, the localization table, the advert wrapper.
//
//     class AssetsManager : public Singleton<AssetsManager> {
//         friend class Singleton<AssetsManager>;  // when the constructor is private
//         AssetsManager() = default;
//     };
//     AssetsManager::Instance().GetAsset<TextAsset>("UILanguageTextConfig");
//
// Main thread only: nothing is locked.
namespace ng {

template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (!instance) instance = new T();  // kept until the process ends, across scene loads
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

  protected:
    Singleton() = default;
    ~Singleton() = default;

    static inline T* instance = nullptr;
};

}  // namespace ng
