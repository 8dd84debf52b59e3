/*
 * Times the blink that marks the period after a resume. OnStart opens it, OnUpdate steps the
 * colours and adds up frame time, and reaching the duration restores the look and closes it.
 */
#include "run/ArchivingCushion.h"

#include "diagnostics/DeviceQualityChecker.h"
#include "render/materials/MaterialManager.h"
#include "engine/scene/Time.h"
#include "run/RunState.h"

namespace game {
namespace {

bool Resumed() {
    return RunState::archivingType == EArchivingType::InSitu ||
           RunState::archivingType == EArchivingType::ArchivingPoint;
}

}  // namespace

void ArchivingCushion::SetColor(engine::Color color) {
    // The hook replaces the shared material call, it does not add to it.
    if (ballLook.setBallColor) {
        ballLook.setBallColor(color);
    } else {
        MaterialManager::setBallColor(color);
    }
}

void ArchivingCushion::SetIndex(int32_t index) {
    if (ballLook.setBallIndex) {
        ballLook.setBallIndex(index);
    } else {
        MaterialManager::SetBallIndex(index);
    }
}

void ArchivingCushion::OnStart(float duration) {
    m_duration = duration;
    m_isRun = true;
    isOpen_ = true;
    m_time = 0.0f;
}

void ArchivingCushion::Refresh() {
    m_time = 0.0f;
    isOpen_ = false;
    m_isRun = false;
}

void ArchivingCushion::OnUpdate() {
    if (!m_isRun) {
        return;
    }
    // The look changes on every fourth running frame. Neither m_interval nor m_colorIndex is
    // reset, so a new cushion goes on where the last one stopped.
    if (m_interval % 4 == 0) {
        if (DeviceQualityChecker::QualityIsPour()) {
            SetIndex(m_colorIndex);
        } else {
            SetColor(m_colors[static_cast<size_t>(m_colorIndex)]);
        }
        m_colorIndex = (m_colorIndex + 1) % static_cast<int32_t>(m_colors.size());
    }
    ++m_interval;
    m_time += engine::Time::deltaTime();
    if (Resumed() && ballLook.showInvincibleBreathe) {
        ballLook.showInvincibleBreathe(m_time);
    }
    if (m_time < m_duration) {
        return;
    }
    if (Resumed() && ballLook.showInvincibleEffect) {
        ballLook.showInvincibleEffect(false);
    }
    // Restores by the same route that blinked, index or colour. It runs after this frame's blink
    // step, so the ball's own look is what remains.
    if (DeviceQualityChecker::QualityIsPour()) {
        SetIndex(MaterialManager::GetCurrentBallIndex());
    } else {
        SetColor(MaterialManager::GetCurrentBallColor());
    }
    m_time = 0.0f;
    isOpen_ = false;
    m_isRun = false;
}

}  // namespace game
