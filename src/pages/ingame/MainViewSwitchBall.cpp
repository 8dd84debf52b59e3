// The ball-switch panel of the in-game overlay: the ball in use, a strip of ball icons that
// opens to the side with each ball's trial count or lock, and a red point raised once.
#include "ball/BallManager.h"
#include "engine/runtime/Parse.h"
#include "foundation/TransformUtils.h"
#include "level/LevelExternals.h"
#include "tables/ConfigTables.h"
#include "engine/ui/UITools.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "persistence/EncodeConfig.h"
#include "run/RunExternals.h"
#include "tables/BallTables.h"
#include "pages/ingame/MainViewModule.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

// The tween runs between these two widths, and ResetSwitchBallPanel sets the closed one directly.
constexpr int32_t kClosedWidth = 110;
constexpr int32_t kOpenWidth = 550;

// The panel's label and lock of each ball type that has them.
struct TrialMarks {
    BallType type;
    const char* label;
    const char* lock;
};
// A type without a row, such as DefaultBall, gets neither a count nor a lock. MummyBall uses the
// parts named Newestball.
constexpr TrialMarks kMarks[] = {
    {BallType::ShieldBall, "Label_shieldball_free", "shieldball_lock"},
    {BallType::Basketball, "Label_Basketball_free", "Basketball_lock"},
    {BallType::MummyBall, "Label_Newestball_free", "Newestball_lock"},
    {BallType::EyeBall, "Label_Eyeball_free", "Eyeball_lock"},
};

}  // namespace

// A tap on an icon of the closed strip just opens it. In the open strip it changes the ball and
// closes the strip, so the test has to come before the toggle.
void MainViewModule::SelectSwitchBall(BallType type) {
    if (m_switchPanelOpen) {
        BallManager::Get().ChangeUseSwitchBall(type);
    }
    ToggleSwitchBallPanel();
}

// The flag is flipped at the very end, so the branches above it still see the state before the
// tap.
void MainViewModule::ToggleSwitchBallPanel() {
    engine::TweenWidth* tween = m_switchWidth.Get();
    if (m_switchPanelOpen) {
        Show("Label_Newestball_free", false);
        Show("Newestball_lock", false);
        if (tween != nullptr) {
            tween->ResetToBeginning();
            tween->from = kOpenWidth;
            tween->to = kClosedWidth;
            tween->PlayForward();
        }
        Show("Icon_Show", false);
        if (tween != nullptr) {
            // The same tween serves both directions, and opening left FillSwitchBallPanel as its
            // end step. Without this empty handler the icons would reappear once the strip had
            // closed.
            tween->SetOnFinished([] {});
        }
    } else if (tween != nullptr) {
        tween->ResetToBeginning();
        tween->from = kClosedWidth;
        tween->to = kOpenWidth;
        tween->PlayForward();
        // The icons wait for the full width, so they do not appear outside a strip that is still
        // growing.
        tween->SetOnFinished([this] { FillSwitchBallPanel(); });
    } else {
        FillSwitchBallPanel();  // a panel without its tween opens at once
    }
    m_switchPanelOpen = !m_switchPanelOpen;
}

void MainViewModule::FillSwitchBallPanel() {
    Show("Icon_Show", true);
    BallManager& manager = BallManager::Get();
    for (const TrialMarks& marks : kMarks) {
        // A ball is on trial, locked or neither; for any other test result both marks are hidden.
        const BallTestType test = manager.IsCanTestBall(marks.type);
        const bool trial = test == BallTestType::CAN_TEST;
        const bool locked = test == BallTestType::NOT_TEST || test == BallTestType::NOT_TEST_MERGE;
        if (trial) {
            const BallRow* row = LevelExternals::Tables().GetBallsConfig().GetRow(static_cast<int32_t>(marks.type));
            int32_t used = 0;
            // The stored value counts trials used out of 3, so "1" gives "X2". A missing row or
            // unreadable text counts as none used and gives "X3".
            if (row == nullptr || !engine::TryParseInt(EncodeConfig::GetConfigUnecode(row->GetStateKey(), "0"), used)) {
                used = 0;
            }
            if (engine::GameObject* label = Child(marks.label)) {
                if (auto* text = TransformUtils::Component<engine::UILabel>(label)) {
                    text->text = std::string("X").append(std::to_string(3 - used));
                }
            }
        }
        Show(marks.label, trial);
        Show(marks.lock, locked);
    }
}

void MainViewModule::OnSwitchBallBackgroundClick() {
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                     RoleFragCollectDataModule::RoleFragOpenRequest(RoleFragOpenType::MainUI)));
    RunExternals::OpenView("RoleFragCollectViewModule");
    // The stored flag is cleared along with the sprite, or OnOpen would bring the red point back.
    EncodeConfig::SetConfigUnecode(Key::KEY_MAIN_VIEW_SHOW_RED, "0");
    Show("redpoint", false);
}

void MainViewModule::ShowCurrentBallIcon(int32_t ballType) {
    if (engine::UISprite* icon = m_ballIcon.Get()) {
        icon->spriteName = BallIconSprite ? BallIconSprite(ballType) : "ball_" + std::to_string(ballType);
    }
}

void MainViewModule::ShowSwitchBallRedPointOnce() {
    // Two flags work together: the first records that the point has been raised, so this branch
    // runs once, and the second keeps it visible over later opens until the strip's background is
    // clicked.
    if (EncodeConfig::GetConfigUnecode(Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, "0") == "0") {
        EncodeConfig::SetConfigUnecode(Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, "1");
        Show("redpoint", true);
        EncodeConfig::SetConfigUnecode(Key::KEY_MAIN_VIEW_SHOW_RED, "1");
        return;
    }
    Show("Toast", false);
}

// The strip back to closed at once, its icons hidden.
void MainViewModule::ResetSwitchBallPanel() {
    // OnOpen shows the default ball's icon again as the handle, except in a tower run.
    for (const char* name : {"Icon_basketball", "Icon_shieldball", "Icon_Defaultball", "Icon_Eyeball",
                             "Label_Newestball_free"}) {
        Show(name, false);
    }
    // The width is set without the tween, which may have been cut off halfway by the page closing.
    if (engine::UISprite* background = m_switchBackground.Get()) {
        background->SetWidth(kClosedWidth);
    }
    m_switchPanelOpen = false;
}

}  // namespace game
