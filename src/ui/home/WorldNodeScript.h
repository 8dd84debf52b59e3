#pragma once
#include "content/DownloadWindowState.h"
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {
class GameObject;
class Texture2D;
}

namespace game {

// One world card of the home page's world pages. The home screen keeps three and moves them to
// the pages around the one in view; the world selector sets their lock badge, count-down and
// name. What it shows is kept in fields and written to the card's children when the template
// has them ("m_levelName", "m_lock", "mCount_Down", "mCount_Down_Time", "m_score",
// "m_levelPageLabel").
class WorldNodeScript : public engine::ComponentOf<WorldNodeScript> {
public:
    using WindowState = WorldNodeWindowState;  // the content posts it with event 25
    enum class TryMusicType : int32_t { Try = 0, NotTry = 1 };
    enum class RecommendYoutubeType : int32_t { Recommend = 0, NotRecommend = 1 };

    void SetWindowActive(WindowState state) { m_windowState = state; }
    void SetLevelName(const std::string& name, int32_t fontSize);
    void SetLevelNameColor(engine::Color color, engine::Color effect);
    void SetLockActive(bool active);   // the padlock
    void setLockState(bool locked) { SetLockActive(locked); }
    void setCountDownActive(bool active);  // the badge of a reward unlock that runs out
    void SetCountDownText(const std::string& text);
    void SetScore(int32_t percent);
    void SetLevelPageLabel(int32_t page, int32_t pageCount);
    void SetLevelPageLabelActive(bool active) { m_pageLabelActive = active; }
    void setRewardLevel(bool reward) { m_rewardLevel = reward; }
    void UpdateUITransform(TryMusicType tryType, RecommendYoutubeType recommend);
    void SetTexture(std::shared_ptr<engine::Texture2D> texture) { m_texture = std::move(texture); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<WorldNodeScript>(*this);
    }

    int32_t levelNumber = 0;
    int32_t musicPlayIndex = 1;
    WindowState m_windowState = WindowState::PERFECT;
    std::string m_levelName;
    int32_t m_levelNameFontSize = 0;
    engine::Color m_nameColor = engine::Color::white();
    engine::Color m_nameEffectColor = engine::Color::white();
    bool m_lockActive = false;
    bool m_countDownActive = false;
    std::string mCount_Down_Time;  // the count-down label's text
    int32_t m_score = 0;
    std::string m_pageLabel;
    bool m_pageLabelActive = true;
    bool m_rewardLevel = false;
    TryMusicType m_tryType = TryMusicType::NotTry;
    RecommendYoutubeType m_recommendType = RecommendYoutubeType::NotRecommend;
    std::shared_ptr<engine::Texture2D> m_texture;  // the card's picture

private:
    engine::GameObject* Part(const char* name) const;
    void SetLabel(const char* name, const std::string& text) const;
};


}  // namespace game
