#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything the scene owns. Liveness is shared with weak handles (Ref<T>), so a
// handle can tell a destroyed object from a live one without touching freed memory.
class Object {
public:
    Object();
    explicit Object(std::string objectName);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    bool IsAlive() const { return *alive_; }  // false once destroyed
    int32_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<bool>& LifeToken() const { return alive_; }  // shared with handles

protected:
    friend class SceneRuntime;                 // marks what the scene destroys
    void MarkDestroyed() { *alive_ = false; }  // called by the scene when it destroys the object

private:
    std::shared_ptr<bool> alive_;
    int32_t instanceId_;
};

}  // namespace engine
