#pragma once
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace game {

// The small menu popup that presents the newest level, 53: its picture, a caption and a go
// button to the level-set tab of the home page, and a close button. Every opening is counted.
class LocalLumbrelViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/LocalLumbrelUI";
    static constexpr int32_t kNewLevel = 53;
    // The show counter of the new-level data module, which is not built here; unset: not counted.
    static inline std::function<void()> CountShow;

    std::string GetName() const override { return "LocalLumbrelViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { OnLanguageChange(); }
    void OnLanguageChange();  // the two captions, while the page is built

    void OnGoClicked();
    void OnCloseClick();
    engine::GameObject* Root() const { return m_root.Get(); }

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_go;
    engine::Ref<engine::GameObject> m_texture;
    engine::Ref<engine::GameObject> m_labelGo;
    engine::Ref<engine::GameObject> m_labelNewLevel;
    engine::Ref<engine::GameObject> m_close;
};

}  // namespace game
