#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/DownloadWindowState.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Renderer;
class Texture2D;
class Transform;
class TweenAlpha;
class TweenPosition;
class TweenRotation;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class LevelListEntry;

// One world card of the home page's world pages and the world selector: picture, name, best
// percent, gems, crowns, padlock, flag, page label, count-down, reward and new badges and the
// music-preview corner. It decides nothing: the home screen and the selector push every value.
// Its fields are the card template's children of the same names, bound each time it is enabled.
class WorldNodeScript : public engine::ComponentOf<WorldNodeScript> {
public:
    using WindowState = WorldNodeWindowState;  // the content posts it with event 25
    enum class TryMusicType : int32_t { NotTry = 0, Try = 1 };
    enum class RecommendYoutubeType : int32_t { Recommend = 0, NotRecommend = 1 };

    // Opens an address in the platform's browser; unset: nothing opens.
    static inline std::function<void(const std::string&)> OpenUrl;

    void OnEnable() override;

    void SetTexture(std::shared_ptr<engine::Texture2D> texture);
    void SetFrontRendererColor(engine::Color color);
    void setFlag(engine::Color color, const std::string& flag);
    void SetFrontRendererActive(bool active);
    void SetLevelName(const std::string& name, int32_t fontSize);
    void SetLevelNameColor(engine::Color color, engine::Color effect);
    void SetScore(int32_t percent);
    void SetDiamond(const std::string& collected, const std::string& total);
    void SetLockActive(bool active);  // with the padlock's swell
    void setLockState(bool locked);   // without animation
    void setCountDownActive(bool active);
    void SetCountDownText(const std::string& text);  // the count-down label, as the selector writes it
    void SetColorScore(engine::Color) {}
    void SetColorDiamond(engine::Color) {}
    void SetColorDiamondSprite(engine::Color) {}
    void SetRecommendText(const std::string&) {}
    void SetRecommendInfo(const LevelListEntry&) {}
    void setRewardLevel(bool reward);
    void SetLevelPageLabelActive(bool active);
    void SetNewIconActive(bool show, bool crownLevel);
    void SetSingleMusicDisk(bool shown);
    void SetRecommendMusicDisk(bool shown);
    void SetCrownNum(int32_t currentNum, int32_t maxNum);
    void SetCrownColorByWorld(int32_t world);
    void SetWindowActive(WindowState state);
    void UpdateUITransform(TryMusicType tryType, RecommendYoutubeType recommend);
    void SetLevelPageLabel(int32_t page, int32_t pages);
    void StopMusicAnim();
    static engine::Vector3 GetTopRightPos(engine::Vector2 deltaPos);
    void OnMusicPlayBtnClick(engine::GameObject* tapped);
    void OnMusicPlayNotRecommendBtnClick(engine::GameObject* tapped);
    void OnRecommendBtnClick(engine::GameObject* tapped);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<WorldNodeScript>(*this); }

    engine::Ref<engine::UILabel> m_levelName;  // optional
    engine::Ref<engine::UILabel> m_score;
    engine::Ref<engine::UILabel> m_diamond;
    engine::Ref<engine::UILabel> m_diamondMax;
    engine::Ref<engine::UISprite> m_diamondSprite;
    engine::Ref<engine::UISprite> m_lock;
    engine::Ref<engine::UISprite> m_lockBg;
    engine::Ref<engine::Renderer> m_textureRenderer;  // optional
    engine::Ref<engine::Renderer> m_fontRenderer;     // optional
    engine::Ref<engine::UILabel> m_Label_flag;        // optional
    engine::Ref<engine::GameObject> m_Reward_Icon;
    engine::Ref<engine::UISprite> m_New_Icon;
    engine::Ref<engine::GameObject> m_musicRecommendBanner;
    engine::Ref<engine::GameObject> m_musicNotRecommendBanner;
    engine::Ref<engine::GameObject> m_noMusicRecommendBanner;
    engine::Ref<engine::GameObject> m_musicRecommendBtn;
    engine::Ref<engine::GameObject> m_musicNotRecommendBtn;
    engine::Ref<engine::UILabel> m_levelPageLabel;
    engine::Ref<engine::UISprite> mCount_Down;
    engine::Ref<engine::UILabel> mCount_Down_Time;
    engine::Ref<engine::Transform> norm_levelPageLabelTrans;
    engine::Ref<engine::Transform> music_levelPageLabelTrans;
    engine::Ref<engine::TweenRotation> m_musicDiskRotation;
    engine::Ref<engine::TweenAlpha> m_musicalNoteAlpha;
    engine::Ref<engine::TweenPosition> m_musicalNotePosition;
    engine::Ref<engine::TweenRotation> m_musicDiskNotRecommendRotation;
    engine::Ref<engine::TweenAlpha> m_musicalNoteNotRecommendAlpha;
    engine::Ref<engine::TweenPosition> m_musicalNoteNotRecommendPosition;
    engine::Ref<engine::UISprite> ClownContainer;  // optional
    std::vector<engine::Ref<engine::UISprite>> Clowns;
    std::vector<engine::Ref<engine::UISprite>> ClownBacks;
    engine::Ref<engine::GameObject> TimeShowObj;      // optional
    engine::Ref<engine::TweenPosition> TimeShowPos;   // optional
    std::string urlRecommend;
    float m_diamondDis = 10.0f;
    std::shared_ptr<engine::Material> m_material;
    std::shared_ptr<engine::Material> m_baseMaterial;
    std::shared_ptr<engine::Material> m_fontMaterial;
    WindowState m_windowState = WindowState::PERFECT;
    int32_t musicPlayIndex = 1;
    int32_t levelNumber = 0;

private:
    void Bind();
    void PlayPreview(const engine::Ref<engine::TweenRotation>& disk, const engine::Ref<engine::TweenAlpha>& noteAlpha,
                     const engine::Ref<engine::TweenPosition>& notePosition);
};

}  // namespace game
