/*
 * Keeps a world card's displayed state in fields and mirrors part of it onto child objects looked
 * up by name. Setters store the value first and then go through Part or SetLabel, so a template
 * that lacks a child still leaves the fields correct.
 */
#include "ui/home/WorldNodeScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIHelper.h"

namespace game {

// Looks the child up on every call and gives null when the card has none by that name.
engine::GameObject* WorldNodeScript::Part(const char* name) const {
    engine::Transform* found = transform()->Find(name);
    return found == nullptr ? nullptr : found->gameObject();
}

// Writes nothing when the child is missing or carries no UILabel.
void WorldNodeScript::SetLabel(const char* name, const std::string& text) const {
    if (engine::GameObject* part = Part(name)) {
        if (auto* label = part->GetComponent<engine::UILabel>()) {
            label->text = text;
        }
    }
}

void WorldNodeScript::SetLevelName(const std::string& name, int32_t fontSize) {
    m_levelName = name;
    m_levelNameFontSize = fontSize;
    SetLabel("m_levelName", name);
}

// The colours are only recorded; no label is touched.
void WorldNodeScript::SetLevelNameColor(engine::Color color, engine::Color effect) {
    m_nameColor = color;
    m_nameEffectColor = effect;
}

void WorldNodeScript::SetLockActive(bool active) {
    m_lockActive = active;
    UIHelper::SetActive(Part("m_lock"), active);
}

void WorldNodeScript::setCountDownActive(bool active) {
    m_countDownActive = active;
    UIHelper::SetActive(Part("mCount_Down"), active);
}

void WorldNodeScript::SetCountDownText(const std::string& text) {
    mCount_Down_Time = text;
    SetLabel("mCount_Down_Time", text);
}

// The field keeps the bare number and the label adds the sign: 45 shows as "45%".
void WorldNodeScript::SetScore(int32_t percent) {
    m_score = percent;
    SetLabel("m_score", std::to_string(percent) + "%");
}

// Page 2 of 5 gives "2/5"; the page is printed as passed, with no offset added.
void WorldNodeScript::SetLevelPageLabel(int32_t page, int32_t pageCount) {
    m_pageLabel = std::to_string(page) + "/" + std::to_string(pageCount);
    SetLabel("m_levelPageLabel", m_pageLabel);
}

void WorldNodeScript::UpdateUITransform(TryMusicType tryType, RecommendYoutubeType recommend) {
    m_tryType = tryType;
    m_recommendType = recommend;
}

}  // namespace game
