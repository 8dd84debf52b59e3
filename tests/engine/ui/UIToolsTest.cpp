/*
 * Loads JSON object templates, instantiates them and checks that the toolkit's components arrive
 * with the field values the JSON gave them; a separate test covers how UITools switches objects on
 * and off. The fixture writes a page template and a picture to a temporary folder and makes it the
 * resource root. The page test then reads the built tree back by transform path, while a smaller
 * template with bad values shows how errors are reported.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITweener.h"

namespace engine {
namespace {

using engine::testing::TempFolder;
using engine::testing::WriteBytes;

class UIToolsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteBytes(folder_ / "Pictures/Logo.json",
                   R"({"type": "Texture2D", "width": 32, "height": 16, "color": "FFFFFFFF"})");
        // The page test's expected values repeat what is written here, so an edit on one side
        // needs the same edit on the other. The fields span numbers, flags, enum names, arrays for
        // vectors and colours, and references by path (texture) or by child name (label).
        WriteBytes(folder_ / "Prefabs/Page.json", R"({"type": "GameObject", "name": "UI Root",
          "components": [{"type": "UIRoot"}],
          "children": [
            {"name": "Camera", "components": [
              {"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 1, "nearClipPlane": -10, "farClipPlane": 10}},
              {"type": "UICamera", "fields": {"dragThreshold": 20, "eventReceiverMask": 5}}]},
            {"name": "Panel", "components": [
              {"type": "UIPanel", "fields": {"depth": 3, "alpha": 0.5, "clipping": "SoftClip",
                "baseClipRegion": [0, 0, 400, 300], "clipOffset": [5, 6], "clipSoftness": [2, 3]}},
              {"type": "UIScrollView", "fields": {"movement": "Vertical", "momentumAmount": 20, "restrictWithinPanel": false}}],
             "children": [
              {"name": "Button", "components": [
                {"type": "UISprite", "fields": {"spriteName": "ball_1", "depth": 4, "width": 120, "height": 60,
                  "pivot": "TopLeft", "color": [1, 0, 0], "fillAmount": 0.25, "type": "Filled",
                  "fillDirection": "Horizontal", "invert": true, "drawRegion": [0, 0, 0.5, 1],
                  "autoResizeBoxCollider": true}},
                {"type": "BoxCollider"},
                {"type": "UIButton", "fields": {"isEnabled": false}},
                {"type": "TweenScale", "fields": {"from": [1, 1, 1], "to": [2, 2, 2], "duration": 0.5, "delay": 0.1,
                  "style": "PingPong", "method": "EaseOut", "enabled": false}}]},
              {"name": "Label", "components": [
                {"type": "UILabel", "fields": {"text": "Hello", "fontSize": 24, "alpha": 0.25,
                  "effectStyle": "Outline", "effectColor": [0, 0, 1, 1]}}]},
              {"name": "Grid", "components": [
                {"type": "UIGrid", "fields": {"arrangement": "Vertical", "cellWidth": 50, "cellHeight": 40,
                  "maxPerLine": 3, "sorting": "Alphabetic", "hideInactive": false}},
                {"type": "UICenterOnChild", "fields": {"springStrength": 4}}]},
              {"name": "Input", "components": [
                {"type": "UIInput", "fields": {"validation": "Float", "characterLimit": 4, "label": "Shown"}},
                {"type": "UIToggle", "fields": {"group": 2, "startsActive": true}}],
               "children": [{"name": "Shown", "components": [{"type": "UILabel"}]}]},
              {"name": "Picture", "components": [
                {"type": "UITexture", "fields": {"texture": "Pictures/Logo"}},
                {"type": "TweenAlpha", "fields": {"from": 0, "to": 0.5, "style": "Loop"}}]}]}]})");
        Resources::SetRoots({folder_.Path()});
    }
    void TearDown() override {
        Resources::ResetForTests();
        EngineTest::TearDown();
    }
    // As a fixture member the folder outlives TearDown, so the root is dropped before its files go
    // away.
    TempFolder folder_;
};

TEST_F(UIToolsTest, ObjectTemplatesCarryTheToolkitsComponentsWithTheirFields) {
    UITools::RegisterComponents();  // again: idempotent
    auto tmpl = Resources::Load<GameObjectTemplate>("Prefabs/Page");
    ASSERT_NE(nullptr, tmpl);
    // Started before Instantiate, since bad fields are reported while the components are being
    // built; this page must give no warning.
    LogCapture log;
    GameObject* page = tmpl->Instantiate();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0, log.Count(LogType::Warning)) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    // The components need a frame to start, and the collider checks further down depend on that
    // having happened.
    StepFrames(1);
    Transform* t = page->transform();
    ASSERT_NE(nullptr, page->GetComponent<UIRoot>());

    auto* camera = t->Find("Camera")->gameObject()->GetComponent<Camera>();
    auto* routing = t->Find("Camera")->gameObject()->GetComponent<UICamera>();
    ASSERT_NE(nullptr, routing);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera, routing->camera());
    EXPECT_FLOAT_EQ(20.0f, routing->dragThreshold);
    EXPECT_EQ(5, routing->eventReceiverMask);

    auto* panel = t->Find("Panel")->gameObject()->GetComponent<UIPanel>();
    EXPECT_EQ(3, panel->depth());
    EXPECT_FLOAT_EQ(0.5f, panel->alpha);
    EXPECT_EQ(UIPanel::Clipping::SoftClip, panel->clipping);
    EXPECT_FLOAT_EQ(400.0f, panel->baseClipRegion.z);
    EXPECT_FLOAT_EQ(6.0f, panel->clipOffset.y);
    EXPECT_FLOAT_EQ(3.0f, panel->clipSoftness.y);
    auto* scroll = panel->GetComponent<UIScrollView>();
    EXPECT_EQ(UIScrollView::Movement::Vertical, scroll->movement);
    EXPECT_FLOAT_EQ(20.0f, scroll->momentumAmount);
    EXPECT_FALSE(scroll->restrictWithinPanel);

    GameObject* button = t->Find("Panel/Button")->gameObject();
    auto* sprite = button->GetComponent<UISprite>();
    EXPECT_EQ("ball_1", sprite->spriteName);
    EXPECT_EQ(4, sprite->depth());
    EXPECT_EQ(120, sprite->width());
    EXPECT_EQ(60, sprite->height());
    EXPECT_EQ(UIPivot::TopLeft, sprite->pivot);
    // The template's colour has three numbers: green is its 0, and the alpha it leaves out reads
    // as 1.
    EXPECT_FLOAT_EQ(0.0f, sprite->color().g);
    EXPECT_FLOAT_EQ(1.0f, sprite->alpha());
    EXPECT_FLOAT_EQ(0.25f, sprite->fillAmount());
    EXPECT_EQ(UIBasicSprite::Type::Filled, sprite->type);
    EXPECT_EQ(UIBasicSprite::FillDirection::Horizontal, sprite->fillDirection);
    EXPECT_TRUE(sprite->invert);
    EXPECT_FLOAT_EQ(0.5f, sprite->drawRegion.z);
    auto* box = button->GetComponent<BoxCollider>();
    // A 120 by 60 widget with its pivot at the top left reaches right and down from its origin, so
    // its middle lies at 120 / 2 = 60 and -60 / 2 = -30.
    EXPECT_FLOAT_EQ(120.0f, box->size.x);  // fitted to the widget when it starts
    EXPECT_FLOAT_EQ(60.0f, box->center.x);
    EXPECT_FLOAT_EQ(-30.0f, box->center.y);
    EXPECT_FALSE(button->GetComponent<UIButton>()->isEnabled());
    auto* scale = button->GetComponent<TweenScale>();
    EXPECT_FLOAT_EQ(2.0f, scale->to.y);
    EXPECT_FLOAT_EQ(0.5f, scale->duration);
    EXPECT_FLOAT_EQ(0.1f, scale->delay);
    EXPECT_EQ(UITweener::Style::PingPong, scale->style);
    EXPECT_EQ(UITweener::Method::EaseOut, scale->method);
    EXPECT_FALSE(scale->enabled());

    auto* label = t->Find("Panel/Label")->gameObject()->GetComponent<UILabel>();
    EXPECT_EQ("Hello", label->text);
    EXPECT_EQ(24, label->fontSize);
    EXPECT_FLOAT_EQ(0.25f, label->alpha());
    // 0.25 of its own times 0.5 from the enclosing panel gives 0.125, while alpha() leaves the
    // panel out.
    EXPECT_FLOAT_EQ(0.125f, label->finalAlpha());  // with the panel's
    EXPECT_EQ(UILabel::Effect::Outline, label->effectStyle);
    EXPECT_FLOAT_EQ(1.0f, label->effectColor.b);

    GameObject* gridObject = t->Find("Panel/Grid")->gameObject();
    auto* grid = gridObject->GetComponent<UIGrid>();
    EXPECT_EQ(UIGrid::Arrangement::Vertical, grid->arrangement);
    EXPECT_EQ(UIGrid::Sorting::Alphabetic, grid->sorting);
    EXPECT_FLOAT_EQ(40.0f, grid->cellHeight);
    EXPECT_EQ(3, grid->maxPerLine);
    EXPECT_FALSE(grid->hideInactive);
    EXPECT_FLOAT_EQ(4.0f, gridObject->GetComponent<UICenterOnChild>()->springStrength);

    GameObject* input = t->Find("Panel/Input")->gameObject();
    auto* field = input->GetComponent<UIInput>();
    EXPECT_EQ(UIInput::Validation::Float, field->validation);
    EXPECT_EQ(4, field->characterLimit);
    // Four characters, exactly the characterLimit, and a valid Float, so the text goes in whole.
    // It must then show in the child named by the template's label field, which proves that the
    // name was resolved to that child's UILabel.
    field->Insert("1.25");
    EXPECT_EQ("1.25", t->Find("Panel/Input/Shown")->gameObject()->GetComponent<UILabel>()->text);  // its template label
    auto* toggle = input->GetComponent<UIToggle>();
    EXPECT_EQ(2, toggle->group);
    EXPECT_TRUE(toggle->value());

    GameObject* picture = t->Find("Panel/Picture")->gameObject();
    auto* texture = picture->GetComponent<UITexture>();
    // The template gives a path only; the picture must have been loaded as well, which its width
    // of 32 confirms.
    ASSERT_NE(nullptr, texture->mainTexture);
    EXPECT_EQ("Pictures/Logo", texture->texturePath);
    EXPECT_EQ(32, texture->mainTexture->width());
    auto* fade = picture->GetComponent<TweenAlpha>();
    EXPECT_FLOAT_EQ(0.5f, fade->to);
    EXPECT_EQ(UITweener::Style::Loop, fade->style);
    // The template says nothing about enabled for this tween, so it keeps the default of being on,
    // unlike the scale tween above.
    EXPECT_TRUE(fade->enabled());
}

// Switching an object on also switches on its children, but only when all of them are off by their
// own flags; the same rule then applies to the children just switched on. If even one child is on,
// the children keep their flags.
TEST_F(UIToolsTest, SwitchingOnAlsoSwitchesOnChildrenThatAreAllOff) {
    GameObject* top = GameObject::Create("Icon_Show");
    auto child = [](GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    };
    GameObject* allOff = child(top, "AllOff");
    GameObject* a = child(allOff, "a");
    GameObject* b = child(allOff, "b");
    GameObject* grandchild = child(a, "grandchild");
    GameObject* mixed = child(top, "Mixed");
    GameObject* on = child(mixed, "on");
    GameObject* off = child(mixed, "off");
    // These flags are each object's own, so grandchild would stay hidden if only its parent a were
    // switched on. Mixed keeps one child on and one off.
    for (GameObject* go : {a, b, grandchild, off}) {
        go->SetActive(false);
    }
    top->SetActive(false);
    allOff->SetActive(false);

    UITools::SetActive(top, true);
    EXPECT_TRUE(top->activeSelf());
    EXPECT_FALSE(allOff->activeSelf());  // one child of top (Mixed) is on: its children are left as they are
    // Both children of allOff are off, so both go on; a has the single child grandchild, also off,
    // so that follows. They count as active in the hierarchy because top was switched on first.
    UITools::SetActive(allOff, true);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeInHierarchy());  // and so on down
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    UITools::SetActive(top, false);
    EXPECT_FALSE(top->activeSelf());
    EXPECT_TRUE(allOff->activeSelf());  // switching off touches the object only
    // A null object is accepted and ignored.
    UITools::SetActive(nullptr, true);
}

// Two of the three fields are bad: Middle is no pivot name, and two numbers do not make a colour.
// Each costs one warning and leaves its own default, while the width after them is still applied.
TEST_F(UIToolsTest, AMalformedFieldIsReportedAndLeavesTheDefault) {
    WriteBytes(folder_ / "Prefabs/Bad.json", R"({"type": "GameObject", "name": "Bad", "components": [
        {"type": "UISprite", "fields": {"pivot": "Middle", "color": [1, 0], "width": 50}}]})");
    // The file is new since SetUp, so Resources is reset and given its root again; the load then
    // leans on nothing remembered from before.
    Resources::ResetForTests();
    Resources::SetRoots({folder_.Path()});
    auto tmpl = Resources::Load<GameObjectTemplate>("Prefabs/Bad");
    ASSERT_NE(nullptr, tmpl);
    LogCapture log;
    GameObject* bad = tmpl->Instantiate();
    ASSERT_NE(nullptr, bad);
    EXPECT_EQ(2, log.Count(LogType::Warning));
    auto* sprite = bad->GetComponent<UISprite>();
    EXPECT_EQ(UIPivot::Center, sprite->pivot);
    // Green stays at the default 1 and does not take the 0 of the short array, so a bad colour is
    // not applied in part.
    EXPECT_FLOAT_EQ(1.0f, sprite->color().g);
    EXPECT_EQ(50, sprite->width());
}

}  // namespace
}  // namespace engine
