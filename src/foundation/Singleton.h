#pragma once

namespace game {

// One instance per type, made on the first request and kept for the life of the program.
// A class may also derive from Singleton of itself.
template <class T>
class Singleton {
public:
    Singleton() = default;

    static T& GetInstance();  // creates the instance on the first call

private:
    // Never destroyed: managers outlive every static that might still reach them at exit.
    static inline T* instance_ = nullptr;
};

template <class T>
T& Singleton<T>::GetInstance() {
    if (instance_ == nullptr) {
        instance_ = new T();
    }
    return *instance_;
}

}  // namespace game
