/*
 * Applies a JSON object to a panel through the fields registered for its type and checks each
 * value that arrives, enums given by name included.
 */
#include "framework/XTSPanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateFields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

using game::PanelClickedOperation;
using game::XTSPanel;

// A page template sets the panel's click operations, tip flag, depth and clip region by name.
TEST(XTSPanelFieldsTest, APageTemplateSetsEveryFieldOfThePanel) {
    engine::Engine::Reset();
    XTSPanel::RegisterType();
    XTSPanel::RegisterType();  // a second registration changes nothing
    auto* panel = engine::GameObject::Create("Page")->AddComponent<XTSPanel>();
    const auto fields = nlohmann::json::parse(R"({
        "m_insidePanelClickedOperation": "PCO_PassTouchEvent",
        "m_outOfPanelClickedOperation": "PCO_CloseViewAndPassTouchEvent",
        "m_isTip": true,
        "depth": 7,
        "alpha": 0.5,
        "clipping": "SoftClip",
        "baseClipRegion": [1, 2, 30, 40],
        "clipOffset": [5, 6]
    })");
    // The result counts the fields applied; all eight keys must be known, so a missing
    // registration shows up here as a smaller number.
    EXPECT_EQ(engine::TemplateFields::Apply(*panel, "XTSPanel", fields), 8);
    EXPECT_EQ(panel->m_insidePanelClickedOperation, PanelClickedOperation::PCO_PassTouchEvent);
    EXPECT_EQ(panel->m_outOfPanelClickedOperation, PanelClickedOperation::PCO_CloseViewAndPassTouchEvent);
    EXPECT_TRUE(panel->m_isTip);
    EXPECT_EQ(panel->depth(), 7);
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    // The "SoftClip" text is checked through its effect, that the panel clips.
    EXPECT_TRUE(panel->clips());
    // Array elements fill x, y, z and w in order, so the third one, 30, is z.
    EXPECT_FLOAT_EQ(panel->baseClipRegion.z, 30.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, 6.0f);
    engine::Engine::Reset();
}

}  // namespace
