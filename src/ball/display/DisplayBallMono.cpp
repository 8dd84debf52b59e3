/*
 * Owns the display model and steps it each frame, while the page refreshes its cells once and
 * rescales the balls during a drag. ChangeBall destroys the old model, then reads the new one back
 * from mDisplayBall after BallManager has run.
 */
#include "ball/display/DisplayBallMono.h"

#include "ball/BallManager.h"

namespace game {

void DisplayBallMono::Start() {
    mFragPage = FindPage ? FindPage() : nullptr;
}

void DisplayBallMono::Update() {
    if (mFirstUpdate) {
        if (mFragPage != nullptr) {
            mFragPage->UpdateBallCells();
        }
        // Cleared even without a page, so the refresh is not tried again.
        mFirstUpdate = false;
    }
    if (mDisplayBall) {
        mDisplayBall->UpdateSkin();
    }
    if (mFragPage != nullptr && mFragPage->IsDragging()) {
        mFragPage->UpdateBallScale();
    }
}

void DisplayBallMono::ChangeBall(BallType type) {
    if (mDisplayBall) {
        mDisplayBall->DestroyModel();
    }
    BallManager::Get().CreateBall(type, static_cast<DeviceQuality>(BallGeoNumber()), this);
    if (!mDisplayBall || !mDisplayBall->m_model) {
        return;
    }
    engine::Transform* model = mDisplayBall->m_model->transform();
    model->SetParent(mGroup.Get(), true);
    // Set after the parent, so that the scale and the skin's place are relative to mGroup.
    model->SetLocalScale(engine::Vector3::one());
    mDisplayBall->ShowQualityFrame();
}

int32_t DisplayBallMono::BallGeoNumber() {
    if (!DeviceQualityChecker::QualityIsNotPour()) {
        mBallGeoNumber = 0;
    } else {
        mBallGeoNumber = DeviceQualityChecker::QualityIsHigh() ? 2 : 1;
    }
    return mBallGeoNumber;
}

}  // namespace game
