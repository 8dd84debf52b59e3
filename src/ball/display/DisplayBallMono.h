#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "ball/BallTypes.h"
#include "ball/display/BallSkin.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The role-fragment page as the display host drives it; the page sets FindPage at start-up.
class IDisplayBallPage {
public:
    virtual ~IDisplayBallPage() = default;
    virtual void UpdateBallCells() = 0;
    virtual bool IsDragging() const = 0;
    virtual void UpdateBallScale() = 0;
};

// The display host on the role-fragment page: one display model at a time under mGroup, replaced
// on request and stepped every frame.
class DisplayBallMono : public engine::ComponentOf<DisplayBallMono> {
public:
    void ChangeBall(BallType type);
    int32_t BallGeoNumber();  // the device quality: 0 Pour, 1 Low, 2 High

    engine::Ref<engine::Transform> mGroup;
    std::unique_ptr<BallSkin> mDisplayBall;
    IDisplayBallPage* mFragPage = nullptr;
    bool mFirstUpdate = true;
    int32_t mBallGeoNumber = 0;

    // "RoleFragCollectViewModule" from the view registry; unset: no page.
    static inline std::function<IDisplayBallPage*()> FindPage;

    void Start() override;
    void Update() override;
};

}  // namespace game
