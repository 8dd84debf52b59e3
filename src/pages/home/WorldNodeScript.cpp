/*
 * Drives one world node of the menu: name, score, gems, lock, crowns, countdown, page label and
 * the music preview. Enabling the node finds its parts by name, hooks up the two music buttons and
 * fixes the drawing order; the setters then write to those parts and mostly skip one that was not
 * found. The music part exists in two variants, recommended and not recommended, and
 * UpdateUITransform chooses which one is visible. Both preview buttons share PlayPreview, and
 * StopMusicAnim returns their tweens to the start so that a preview can run again.
 */
#include "pages/home/WorldNodeScript.h"

#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/TransformUtils.h"
#include "level/LevelInfo.h"
#include "persistence/UserSettings.h"
#include "run/GameMusicPlayer.h"
#include "framework/UIHelper.h"

namespace game {

namespace {

// Shortens the component lookup; its result goes straight into a reference and may be empty, which
// is why the methods below test their parts.
template <class T>
T* On(engine::GameObject* go) {
    return TransformUtils::Component<T>(go);
}

engine::GameObject* ObjectOf(engine::Component* component) {
    return component == nullptr ? nullptr : component->gameObject();
}

// Plain activation, for the parts the toolkit need not refresh.
void SetShown(engine::GameObject* go, bool shown) {
    if (go != nullptr) {
        go->SetActive(shown);
    }
}

// Disabling alone would leave the object at its halfway pose, so the tween is also put back to its
// start.
void StopAndRewind(engine::UITweener* tween) {
    if (tween != nullptr) {
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
}

}  // namespace

void WorldNodeScript::Bind() {
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(gameObject());
    const auto part = [&names](const char* name) { return names.Find(name); };
    m_levelName = On<engine::UILabel>(part("m_levelName"));
    m_score = On<engine::UILabel>(part("m_score"));
    m_diamond = On<engine::UILabel>(part("m_diamond"));
    m_diamondMax = On<engine::UILabel>(part("m_diamondMax"));
    m_diamondSprite = On<engine::UISprite>(part("m_diamondSprite"));
    m_lock = On<engine::UISprite>(part("m_lock"));
    m_textureRenderer = On<engine::Renderer>(part("m_textureRenderer"));
    m_fontRenderer = On<engine::Renderer>(part("m_fontRenderer"));
    m_Label_flag = On<engine::UILabel>(part("m_Label_flag"));
    m_Reward_Icon = part("m_Reward_Icon");
    m_New_Icon = On<engine::UISprite>(part("m_New_Icon"));
    m_musicRecommendBanner = part("m_musicRecommendBanner");
    m_musicNotRecommendBanner = part("m_musicNotRecommendBanner");
    m_noMusicRecommendBanner = part("m_noMusicRecommendBanner");
    m_musicRecommendBtn = part("m_musicRecommendBtn");
    m_musicNotRecommendBtn = part("m_musicNotRecommendBtn");
    m_levelPageLabel = On<engine::UILabel>(part("m_levelPageLabel"));
    mCount_Down = On<engine::UISprite>(part("mCount_Down"));
    mCount_Down_Time = On<engine::UILabel>(part("mCount_Down_Time"));
    engine::GameObject* norm = part("norm_levelPageLabelTrans");
    // Just the transforms of these two objects are kept: UpdateUITransform uses them as models for
    // the page label's height and scale.
    norm_levelPageLabelTrans = norm == nullptr ? nullptr : norm->transform();
    engine::GameObject* music = part("music_levelPageLabelTrans");
    music_levelPageLabelTrans = music == nullptr ? nullptr : music->transform();
    // The disk's rotation sits on the button object itself, so showing the button or the tween's
    // object affects the same object.
    m_musicDiskRotation = On<engine::TweenRotation>(m_musicRecommendBtn.Get());
    // Both note tweens sit on one object, so activating it through the alpha tween serves the
    // position tween as well.
    m_musicalNoteAlpha = On<engine::TweenAlpha>(part("m_musicalNote"));
    m_musicalNotePosition = On<engine::TweenPosition>(part("m_musicalNote"));
    m_musicDiskNotRecommendRotation = On<engine::TweenRotation>(m_musicNotRecommendBtn.Get());
    m_musicalNoteNotRecommendAlpha = On<engine::TweenAlpha>(part("m_musicalNoteNotRecommend"));
    m_musicalNoteNotRecommendPosition = On<engine::TweenPosition>(part("m_musicalNoteNotRecommend"));
    ClownContainer = On<engine::UISprite>(part("ClownContainer"));
    // Enabling can happen many times; without clearing, each round would append the same crowns
    // again.
    Clowns.clear();
    ClownBacks.clear();
    // The first number the template lacks ends the list: a test, not a lookup.
    for (int32_t k = 1; names.Contains("Clown" + std::to_string(k)); ++k) {
        // The two lists grow together, so index 0 is Clown1 in one and ClownBack1 in the other.
        // With Clown1, Clown2 and Clown4 in the template, each list ends up with two entries.
        Clowns.emplace_back(On<engine::UISprite>(part(("Clown" + std::to_string(k)).c_str())));
        ClownBacks.emplace_back(On<engine::UISprite>(part(("ClownBack" + std::to_string(k)).c_str())));
    }
    TimeShowObj = part("TimeShowObj");
    TimeShowPos = On<engine::TweenPosition>(TimeShowObj.Get());
}

// Each enabling binds again and replaces the music handlers, so they never stack.
void WorldNodeScript::OnEnable() {
    Bind();
    // The lock's background is its second child, so two children are needed; the first one carries
    // the tweens used in SetLockActive.
    if (m_lock && m_lock->transform()->childCount() > 1) {
        m_lockBg = On<engine::UISprite>(m_lock->transform()->GetChild(1)->gameObject());
    }
    if (m_musicRecommendBtn) {
        // Assigning onClick replaces the previous handler. The lambda holds a plain pointer to
        // this node, so the node has to live as long as the button can be tapped.
        engine::UIEventListener::Get(m_musicRecommendBtn.Get())->onClick = [this](engine::GameObject* tapped) {
            OnMusicPlayBtnClick(tapped);
        };
    }
    if (m_musicNotRecommendBtn) {
        engine::UIEventListener::Get(m_musicNotRecommendBtn.Get())->onClick = [this](engine::GameObject* tapped) {
            OnMusicPlayNotRecommendBtnClick(tapped);
        };
    }
    // Backing, picture and front overlay draw in that order.
    if (m_textureRenderer) {
        if (m_textureRenderer->transform()->childCount() > 0) {
            if (auto* backing = On<engine::Renderer>(m_textureRenderer->transform()->GetChild(0)->gameObject())) {
                if (auto shared = backing->sharedMaterial()) {
                    // Lower queues draw first, so 2000, 2001 and 2002 fix the order whatever the
                    // distance. The shared material is changed, which affects every renderer using
                    // it and makes no copy for this node.
                    shared->SetRenderQueue(2000);
                }
            }
        }
        if (auto shared = m_textureRenderer->sharedMaterial()) {
            shared->SetRenderQueue(2001);
        }
    }
    if (m_fontRenderer) {
        if (auto shared = m_fontRenderer->sharedMaterial()) {
            shared->SetRenderQueue(2002);
        }
    }
}

void WorldNodeScript::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (!m_textureRenderer) {
        return;
    }
    // The material is fetched once and kept, so later calls change the same one without asking the
    // renderer again.
    if (m_material == nullptr) {
        m_material = m_textureRenderer->material();
    }
    if (m_material != nullptr) {
        m_material->SetMainTexture(std::move(texture));
    }
}

void WorldNodeScript::SetFrontRendererColor(engine::Color color) {
    if (!m_fontRenderer) {
        return;
    }
    // Kept apart from the picture's material, so tinting the front overlay does not colour the
    // picture.
    if (m_fontMaterial == nullptr) {
        m_fontMaterial = m_fontRenderer->material();
    }
    if (m_fontMaterial != nullptr) {
        m_fontMaterial->SetColor(color);
    }
}

// The colour is accepted but not applied; the label keeps the one it has.
void WorldNodeScript::setFlag(engine::Color /*color*/, const std::string& flag) {
    if (m_Label_flag) {
        m_Label_flag->text = flag;
    }
}

void WorldNodeScript::SetFrontRendererActive(bool active) { SetShown(ObjectOf(m_fontRenderer.Get()), active); }

void WorldNodeScript::SetLevelName(const std::string& name, int32_t fontSize) {
    if (!m_levelName) {
        return;
    }
    // Setting a name also makes the label visible, so a hidden one comes back with the next call.
    UIHelper::SetActive(m_levelName->gameObject(), true);
    m_levelName->text = name;
    m_levelName->fontSize = fontSize;
}

// The name is always drawn opaque white; the colours the callers pass are not used.
void WorldNodeScript::SetLevelNameColor(engine::Color /*color*/, engine::Color /*effect*/) {
    if (m_levelName) {
        m_levelName->SetColor(engine::Color::white());
    }
}

void WorldNodeScript::SetScore(int32_t percent) {
    if (m_score) {
        m_score->text = std::to_string(percent) + "%";
    }
}

void WorldNodeScript::SetDiamond(const std::string& collected, const std::string& total) {
    if (m_diamond) {
        m_diamond->text = collected;
    }
    if (m_diamondMax) {
        // The slash belongs to the total's label: "3" and "10" read as "3" and "/10" in two
        // separate labels.
        m_diamondMax->text = "/" + total;
    }
}

// Shows or hides the lock with its animation and shifts the level name. The name is centred at x 0
// while locked and sits at -20 otherwise; its height is kept.
void WorldNodeScript::SetLockActive(bool active) {
    UIHelper::SetActive(ObjectOf(m_lock.Get()), active);
    UIHelper::SetActive(ObjectOf(m_lockBg.Get()), active);
    // The animated part is the lock's first child. Without a lock or child this stays null, and so
    // do the two tweens looked up from it.
    engine::Transform* shake = m_lock && m_lock->transform()->childCount() > 0 ? m_lock->transform()->GetChild(0) : nullptr;
    auto* scale = TransformUtils::Component<engine::TweenScale>(shake);
    auto* alpha = TransformUtils::Component<engine::TweenAlpha>(shake);
    if (active) {
        if (m_levelName) {
            m_levelName->transform()->SetLocalPosition({0.0f, m_levelName->transform()->localPosition().y, 0.0f});
        }
        if (scale != nullptr) {
            // The part grows by a fifth in width and height over half a second, once. The values
            // are set before the tween is rewound and played, so the run uses them from its first
            // frame.
            scale->from = {1.0f, 1.0f, 1.0f};
            scale->to = {1.2f, 1.2f, 1.0f};
            scale->duration = 0.5f;
            scale->style = engine::UITweener::Style::Once;
            // The fade waits for the growth to end. The tween is captured as a plain pointer, and
            // both tweens belong to the same object.
            scale->SetOnFinished([alpha] {
                if (alpha != nullptr) {
                    alpha->ResetToBeginning();
                    alpha->PlayForward();
                }
            });
            scale->ResetToBeginning();
            scale->PlayForward();
        }
    } else {
        if (m_levelName) {
            m_levelName->transform()->SetLocalPosition({-20.0f, m_levelName->transform()->localPosition().y, 0.0f});
        }
        // Both tweens are switched off, so neither goes on running on a node that is no longer
        // locked.
        if (scale != nullptr) {
            scale->SetEnabled(false);
        }
        if (alpha != nullptr) {
            alpha->SetEnabled(false);
        }
    }
}

// Switches the lock's two sprites alone: unlike SetLockActive, it starts or stops no animation and
// leaves the name where it is.
void WorldNodeScript::setLockState(bool locked) {
    UIHelper::SetActive(ObjectOf(m_lock.Get()), locked);
    UIHelper::SetActive(ObjectOf(m_lockBg.Get()), locked);
}

void WorldNodeScript::setCountDownActive(bool active) {
    UIHelper::SetActive(ObjectOf(mCount_Down.Get()), active);
    auto* tween = On<engine::TweenPosition>(ObjectOf(mCount_Down.Get()));
    if (tween == nullptr) {
        return;
    }
    if (active) {
        tween->PlayForward();
    } else {
        // Playing forward continues from where a tween stands, so it is rewound on hiding to make
        // the next countdown start from the beginning.
        tween->ResetToBeginning();
    }
}

void WorldNodeScript::SetCountDownText(const std::string& text) {
    if (mCount_Down_Time) {
        mCount_Down_Time->text = text;
    }
}

void WorldNodeScript::setRewardLevel(bool reward) { UIHelper::SetActive(m_Reward_Icon.Get(), reward); }

void WorldNodeScript::SetLevelPageLabelActive(bool active) {
    UIHelper::SetActive(ObjectOf(m_levelPageLabel.Get()), active);
}

void WorldNodeScript::SetNewIconActive(bool show, bool /*crownLevel*/) {
    UIHelper::SetActive(ObjectOf(m_New_Icon.Get()), show);
}

void WorldNodeScript::SetSingleMusicDisk(bool shown) {
    // Reached through the disk's tween, which Bind took from the button object; a button without
    // that tween is therefore left as it is.
    SetShown(ObjectOf(m_musicDiskNotRecommendRotation.Get()), shown);
}

void WorldNodeScript::SetRecommendMusicDisk(bool shown) {
    SetShown(m_musicRecommendBtn.Get(), shown);
    SetShown(ObjectOf(m_musicDiskRotation.Get()), shown);
}

void WorldNodeScript::SetCrownNum(int32_t currentNum, int32_t maxNum) {
    // A node without a container or crowns returns here, so its time display is not moved either.
    if (!ClownContainer || Clowns.empty()) {
        return;
    }
    // Sets the time display's resting place and its tween together, in world space, so the two
    // agree. The tween travels 10 units up from there: for -220 it ends at -210.
    const auto placeTime = [this](float y) {
        if (TimeShowObj) {
            TimeShowObj->transform()->SetPosition({0.0f, y, 0.0f});
        }
        if (TimeShowPos) {
            TimeShowPos->worldSpace = true;
            TimeShowPos->from = {0.0f, y, 0.0f};
            TimeShowPos->to = {0.0f, y + 10.0f, 0.0f};
        }
    };
    if (maxNum >= 1) {
        placeTime(-220.0f);
        SetShown(ClownContainer->gameObject(), true);
        for (size_t i = 0; i < Clowns.size(); ++i) {
            // The index is compared as a signed number. With 2 crowns earned, indexes 0 and 1
            // show; with none the limit is -1 and all stay hidden. An unsigned comparison would
            // turn -1 into a huge limit and show them all.
            SetShown(ObjectOf(Clowns[i].Get()), static_cast<int32_t>(i) <= currentNum - 1);
        }
    } else {
        SetShown(ClownContainer->gameObject(), false);
        // Without a crown row the time display sits 20 units higher, at -200.
        placeTime(-200.0f);
    }
}

void WorldNodeScript::SetCrownColorByWorld(int32_t world) {
    if (!ClownContainer || Clowns.empty() || ClownBacks.empty()) {
        return;
    }
    // Both colours depend on the world alone, so they are fetched once before the loops; earned
    // and unearned crowns share them.
    const engine::Color back = LevelInfo::GetCrownBackColor(world);
    const engine::Color front = LevelInfo::GetCrownFrontColor(world);
    for (const auto& sprite : ClownBacks) {
        if (sprite) {
            sprite->SetColor(back);
        }
    }
    for (const auto& sprite : Clowns) {
        if (sprite) {
            sprite->SetColor(front);
        }
    }
}

// Any value is stored; only the two known states hide the front overlay.
void WorldNodeScript::SetWindowActive(WindowState state) {
    if (state == WindowState::PERFECT || state == WindowState::DAFAULE) {
        // The overlay is just hidden here; other states leave it as it was, and showing it again
        // takes a call to SetFrontRendererActive.
        SetFrontRendererActive(false);
    }
    m_windowState = state;
}

// Lays out the music part for one variant: first the page label follows that variant's model, then
// the banners and disks are switched so that the other variant's parts are hidden.
void WorldNodeScript::UpdateUITransform(TryMusicType tryType, RecommendYoutubeType recommend) {
    engine::Transform* reference = nullptr;
    if (recommend == RecommendYoutubeType::Recommend) {
        reference = music_levelPageLabelTrans.Get();
    } else if (recommend == RecommendYoutubeType::NotRecommend) {
        reference = norm_levelPageLabelTrans.Get();
    } else {
        // Any other recommend value changes nothing at all, neither the label nor the banners.
        return;
    }
    if (reference != nullptr && m_levelPageLabel) {
        engine::Transform* label = m_levelPageLabel->transform();
        const engine::Vector3 own = label->position();
        // Only height and scale come from the model; the label keeps its own x and z.
        label->SetPosition({own.x, reference->position().y, own.z});
        label->SetLocalScale(reference->localScale());
    }
    const bool known = tryType == TryMusicType::Try || tryType == TryMusicType::NotTry;
    const bool tries = tryType == TryMusicType::Try;
    if (recommend == RecommendYoutubeType::Recommend) {
        SetShown(m_musicNotRecommendBanner.Get(), false);
        // With an unknown try type the other variant's banner is already hidden, but this
        // variant's parts stay as they were.
        if (!known) {
            return;
        }
        SetShown(m_musicRecommendBanner.Get(), tries);
        // Exactly one of the two recommended banners is requested: the one with music when there
        // is something to try, the other when not.
        SetShown(m_noMusicRecommendBanner.Get(), !tries);
        SetRecommendMusicDisk(tries);
        SetSingleMusicDisk(false);
    } else {
        SetShown(m_musicRecommendBanner.Get(), false);
        SetShown(m_noMusicRecommendBanner.Get(), false);
        if (!known) {
            return;
        }
        SetShown(m_musicNotRecommendBanner.Get(), tries);
        SetRecommendMusicDisk(false);
        // This variant has no banner for the case without music, so with nothing to try its banner
        // and disk are both hidden.
        SetSingleMusicDisk(tries);
    }
}

void WorldNodeScript::SetLevelPageLabel(int32_t page, int32_t pages) {
    if (m_levelPageLabel) {
        m_levelPageLabel->text = std::to_string(page) + "/" + std::to_string(pages);
    }
}

void WorldNodeScript::StopMusicAnim() {
    // Hiding the notes matters beyond looks: PlayPreview starts a note's tweens only while the
    // note is inactive, so this makes the next preview animate again.
    SetShown(ObjectOf(m_musicalNoteAlpha.Get()), false);
    SetShown(ObjectOf(m_musicalNoteNotRecommendAlpha.Get()), false);
    StopAndRewind(m_musicDiskRotation.Get());
    StopAndRewind(m_musicalNotePosition.Get());
    StopAndRewind(m_musicalNoteAlpha.Get());
    StopAndRewind(m_musicDiskNotRecommendRotation.Get());
    StopAndRewind(m_musicalNoteNotRecommendPosition.Get());
    StopAndRewind(m_musicalNoteNotRecommendAlpha.Get());
}

engine::Vector3 WorldNodeScript::GetTopRightPos(engine::Vector2 deltaPos) {
    const float height = static_cast<float>(engine::Screen::height());
    const float width = static_cast<float>(engine::Screen::width());
    // The screen is scaled to a height of 1280 units with the origin in the middle, so the top
    // edge is at 640. A 1080 by 1920 screen is 720 units wide, its right edge is at 360, and an
    // offset of -50, -50 gives 310, 590. The half width is cut to a whole unit, and a height of 0
    // gives 0 instead of a division by zero.
    const float half = height > 0.0f ? static_cast<float>(static_cast<int32_t>(width * 1280.0f / height * 0.5f)) : 0.0f;
    return {deltaPos.x + half, deltaPos.y + 640.0f, 0.0f};
}

void WorldNodeScript::PlayPreview(const engine::Ref<engine::TweenRotation>& disk,
                                  const engine::Ref<engine::TweenAlpha>& noteAlpha,
                                  const engine::Ref<engine::TweenPosition>& notePosition) {
    // With music switched off a tap does nothing, so no disk turns without sound.
    if (UserSettings::IsMusicOff()) {
        return;
    }
    // A missing player skips the track alone; the disk and note still animate.
    if (GameMusicPlayer* player = GameMusicPlayer::Instance()) {
        player->PlaySceneTryMusic(musicPlayIndex);
    }
    if (disk) {
        disk->PlayForward();
    }
    engine::GameObject* note = ObjectOf(noteAlpha.Get());
    // An active note means its animation was already started, so repeated taps do not start it
    // again. The alpha tween needs no test here, because the note was found through it.
    if (note != nullptr && !note->activeSelf()) {
        note->SetActive(true);
        noteAlpha->PlayForward();
        if (notePosition) {
            notePosition->PlayForward();
        }
    }
}

void WorldNodeScript::OnMusicPlayBtnClick(engine::GameObject* /*tapped*/) {
    PlayPreview(m_musicDiskRotation, m_musicalNoteAlpha, m_musicalNotePosition);
}

void WorldNodeScript::OnMusicPlayNotRecommendBtnClick(engine::GameObject* /*tapped*/) {
    PlayPreview(m_musicDiskNotRecommendRotation, m_musicalNoteNotRecommendAlpha, m_musicalNoteNotRecommendPosition);
}

void WorldNodeScript::OnRecommendBtnClick(engine::GameObject* /*tapped*/) {
    // Needs both an address and a callback to open it; if either is unset, the tap is ignored.
    if (!urlRecommend.empty() && OpenUrl) {
        OpenUrl(urlRecommend);
    }
}

}  // namespace game
