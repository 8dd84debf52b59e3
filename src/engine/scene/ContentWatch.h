#pragma once
#include <string_view>

namespace engine {

class AudioSource;
class Component;
class GameObject;
class Renderer;

// What a content check watches the game do to the scene's objects: each is told when it happens,
// so that a check can ask whether what was played, shown or given a material carries what makes
// it sound or show. Unset in the game: a plain function pointer, tested and skipped.
struct ContentWatch {
    // A source asked to play with no clip (or a one-shot with none): it stays silent.
    static inline void (*soundWithoutClip)(const AudioSource& source) = nullptr;
    // An object switched on or off by a call (not by its parent, nor while a template builds it).
    static inline void (*activeSet)(const GameObject& object, bool active) = nullptr;
    static inline int instantiating = 0;  // templates being built: their switches are no step
    // A clip player, particle system or tween started by a call.
    static inline void (*played)(const Component& player) = nullptr;
    // A tween given a handler for its end: the caller waits for it to finish.
    static inline void (*awaited)(const Component& tween) = nullptr;
    // A renderer given a material (a swap at run time).
    static inline void (*materialSet)(const Renderer& renderer) = nullptr;
    // A resource loaded by path that answered nothing (type: the asked type's information name).
    static inline void (*loadMissed)(std::string_view path, const char* type) = nullptr;
};

}  // namespace engine
