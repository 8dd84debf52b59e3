/*
 * Checks where a recommendation grid puts its child cells by comparing exact local coordinates
 * after Reposition. Cells() hangs children under the fixture's grid, a test sets the grid's public
 * fields, and Reposition reads them, so the fields must be set before that call. With the advert
 * on, a column starts at -87.5 and the next cell lies 230 lower. The pivot then adds one common
 * offset, either to a cell's position or to the target of the spring it carries. Most expected
 * numbers are the plain column -87.5, -317.5, -417.5 plus such an offset.
 */
#include "pages/recommend/UIResultRecommendGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/ui/SpringPosition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using game::UIResultRecommendGrid;
using Pivot = UIResultRecommendGrid::Pivot;

class UIResultRecommendGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Emptying the scene first lets a test call SetUp again by hand and start with a new grid
        // and no old cells.
        engine::Engine::Reset();
        grid = engine::GameObject::Create("grid")->AddComponent<UIResultRecommendGrid>();
        grid->arrangement = engine::UIGrid::Arrangement::Vertical;
        grid->cellWidth = 200.0f;
        grid->cellHeight = 100.0f;
    }
    void TearDown() override { engine::Engine::Reset(); }

    std::vector<engine::Transform*> Cells(int32_t n) {
        std::vector<engine::Transform*> cells;
        for (int32_t i = 0; i < n; ++i) {
            auto* cell = engine::GameObject::Create("cell" + std::to_string(i))->transform();
            cell->SetParent(grid->transform(), false);
            cells.push_back(cell);
        }
        return cells;
    }
    std::vector<float> Ys(const std::vector<engine::Transform*>& cells) {
        std::vector<float> ys;
        for (auto* cell : cells) {
            ys.push_back(cell->localPosition().y);
        }
        return ys;
    }

    // Belongs to the scene, so it dangles after Engine::Reset until SetUp assigns a new one.
    UIResultRecommendGrid* grid = nullptr;
};

TEST_F(UIResultRecommendGridTest, TheNativeAdvertTakesTheFirstSlotAndPushesTheRestDown) {
    const auto cells = Cells(4);
    grid->Reposition();
    EXPECT_EQ(Ys(cells), (std::vector<float>{-87.5f, -317.5f, -417.5f, -517.5f}));
    for (auto* cell : cells) {
        EXPECT_EQ(cell->localPosition().x, 0.0f);
    }
    // Without the advert the column is evenly spaced by cellHeight, starting from 0.
    grid->mHasNativeAd = false;
    grid->Reposition();
    EXPECT_EQ(Ys(cells), (std::vector<float>{0.0f, -100.0f, -200.0f, -300.0f}));
}

TEST_F(UIResultRecommendGridTest, EveryColumnStartsWithTheAdvertSlot) {
    grid->maxPerLine = 3;
    const auto cells = Cells(7);
    grid->Reposition();
    for (int32_t i = 0; i < 7; ++i) {
        // Integer division gives the column: cells 0 to 2 lie at x 0, cells 3 to 5 at 200 and cell
        // 6 at 400.
        EXPECT_EQ(cells[i]->localPosition().x, 200.0f * static_cast<float>(i / 3)) << i;
        if (i % 3 == 0) {
            EXPECT_EQ(cells[i]->localPosition().y, -87.5f) << i;
        }
    }
}

TEST_F(UIResultRecommendGridTest, ThePivotShiftsTheLaidOutSet) {
    struct Case {
        Pivot pivot;
        int32_t cells;
        std::vector<float> ys;
    };
    // With several cells Top adds nothing, Bottom adds the depth of the last cell and Center half
    // of it: for three cells 417.5 / 2 = 208.75, so -87.5 becomes 121.25. A lone cell differs: Top
    // lowers it by 87.5, Center by 43.75 and Bottom by nothing.
    const Case cases[] = {{Pivot::Top, 1, {-175.0f}},
                          {Pivot::Center, 1, {-131.25f}},
                          {Pivot::Bottom, 1, {-87.5f}},
                          {Pivot::Center, 3, {121.25f, -108.75f, -208.75f}},
                          {Pivot::Top, 3, {-87.5f, -317.5f, -417.5f}},
                          {Pivot::Bottom, 2, {230.0f, 0.0f}}};
    for (const Case& c : cases) {
        // Each case needs an empty grid, otherwise the cells of the case before would be laid out
        // too.
        SetUp();
        grid->pivot = c.pivot;
        const auto cells = Cells(c.cells);
        grid->Reposition();
        EXPECT_EQ(Ys(cells), c.ys) << static_cast<int>(c.pivot) << " " << c.cells;
    }
}

TEST_F(UIResultRecommendGridTest, CellSnapRoundsToTheNearestCellHalvesToEven) {
    grid->cellSnap = true;
    grid->cellWidth = 100.0f;
    const auto cells = Cells(3);
    // In cells these are 2.5, 3.5 and -2.5, which round to the even neighbours 2, 4 and -2.
    // Rounding halves away from zero would give 300 for the first.
    const float xs[] = {250.0f, 350.0f, -250.0f};
    for (int32_t i = 0; i < 3; ++i) {
        cells[i]->SetLocalPosition(engine::Vector3{xs[i], 0.0f, 4.0f});
    }
    grid->Reposition();
    EXPECT_EQ(cells[0]->localPosition().x, 200.0f);
    EXPECT_EQ(cells[1]->localPosition().x, 400.0f);
    EXPECT_EQ(cells[2]->localPosition().x, -200.0f);
    EXPECT_EQ(cells[0]->localPosition().z, 4.0f);
    // A zero width leaves x as it is, since there is no cell size to divide by.
    grid->cellWidth = 0.0f;
    cells[0]->SetLocalPosition(engine::Vector3{250.0f, 0.0f, 0.0f});
    grid->Reposition();
    EXPECT_EQ(cells[0]->localPosition().x, 250.0f);
}

TEST_F(UIResultRecommendGridTest, HiddenChildrenAreMovedByThePivotToo) {
    grid->pivot = Pivot::Center;
    const auto cells = Cells(2);
    cells[1]->gameObject()->SetActive(false);  // left out of the list, still shifted
    cells[1]->SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    grid->Reposition();
    // Only the visible cell is counted, so the lone-cell offset of -43.75 applies: -87.5 - 43.75
    // for it, and 0 - 43.75 for the hidden one.
    EXPECT_EQ(cells[0]->localPosition().y, -131.25f);
    EXPECT_EQ(cells[1]->localPosition().y, -43.75f);
    grid->mHasNativeAd = false;
    grid->arrangement = engine::UIGrid::Arrangement::Horizontal;
    grid->pivot = Pivot::TopLeft;
    grid->Reposition();
    EXPECT_EQ(cells[0]->localPosition().x, 0.0f);
    EXPECT_EQ(cells[0]->localPosition().y, 0.0f);
}

TEST_F(UIResultRecommendGridTest, SmoothlyTheCellsSpringToWhereTheyWouldBePlaced) {
    engine::Application::SetIsPlaying(true);
    grid->pivot = Pivot::Center;
    grid->animateSmoothly = true;
    const auto cells = Cells(3);
    grid->Reposition();
    EXPECT_EQ(Ys(cells), (std::vector<float>{0.0f, 0.0f, 0.0f}));  // not moved yet
    const std::vector<float> targets = {121.25f, -108.75f, -208.75f};
    for (int32_t i = 0; i < 3; ++i) {
        auto* spring = cells[i]->gameObject()->GetComponent<engine::SpringPosition>();
        ASSERT_NE(spring, nullptr);
        EXPECT_EQ(spring->target.y, targets[i]);
        EXPECT_TRUE(spring->ignoreTimeScale);
    }
    // Four seconds of frames let the springs settle exactly on their targets.
    for (int32_t frame = 0; frame < 120; ++frame) {
        engine::Engine::Step(1.0f / 30.0f);
    }
    EXPECT_EQ(Ys(cells), targets);
    // Placed at once later, a cell that kept its spring has the pivot's offset on its target.
    grid->animateSmoothly = false;
    grid->Reposition();
    // The pivot's 208.75 goes to the spring's target alone, so the cell itself stays at the
    // unshifted -87.5.
    EXPECT_EQ(cells[0]->localPosition().y, -87.5f);
    EXPECT_EQ(cells[0]->gameObject()->GetComponent<engine::SpringPosition>()->target.y, 121.25f + 208.75f);
    engine::Application::SetIsPlaying(false);
}

}  // namespace
