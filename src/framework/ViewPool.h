#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/NodeQueries.h"
#include "framework/WorldNode.h"

#include <vector>

namespace game {

// The page objects that the first scene provides, for the views that take their page object
// from the scene instead of an object template, and the worlds the home screen shows. The
// pool owns none of the objects; the view-module manager only keeps it.
class ViewPool : public engine::ComponentOf<ViewPool> {
public:
    engine::Ref<engine::GameObject> m_login;
    engine::Ref<engine::GameObject> m_logoForMove;
    engine::Ref<engine::GameObject> m_tab;
    engine::Ref<engine::GameObject> m_selectLevelForMove;
    engine::Ref<engine::GameObject> m_selectLevelForDontMove;
    engine::Ref<engine::GameObject> m_reslutUI;
    engine::Ref<engine::GameObject> m_reslutForMove;
    engine::Ref<engine::GameObject> m_chargeForMove;
    engine::Ref<engine::GameObject> m_prompt;
    engine::Ref<engine::GameObject> m_topView;
    engine::Ref<engine::GameObject> m_Turorial;
    engine::Ref<engine::GameObject> m_pastLevel;
    engine::Ref<engine::GameObject> m_loadingView;
    engine::Ref<engine::GameObject> m_mainView;
    engine::Ref<engine::GameObject> m_processView;
    engine::Ref<engine::GameObject> m_Dialog;
    engine::Ref<engine::GameObject> m_dialogYes;
    engine::Ref<engine::GameObject> m_UnlockView;
    engine::Ref<engine::GameObject> m_Dialog_RedeemViewModule;
    engine::Ref<engine::GameObject> m_LevelListViewModule;
    engine::Ref<engine::GameObject> m_ResultNormalViewModule;
    engine::Ref<engine::GameObject> m_ResultCountDownViewModule;
    std::vector<WorldNode> m_worlds;  // one per row of the level attribute table, refilled by the launcher

    // The first world of the level, none when no world has it.
    WorldNode* FindWorld(int32_t level) { return NodeQueries::FindNodeByLevel(m_worlds, level); }
    const WorldNode* FindWorld(int32_t level) const { return NodeQueries::FindNodeByLevel(m_worlds, level); }
};

}  // namespace game
