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
    static inline T* s_instance = nullptr;
};

template <class T>
T& Singleton<T>::GetInstance() {
    if (s_instance == nullptr) {
        s_instance = new T();
    }
    return *s_instance;
}

}  // namespace game
