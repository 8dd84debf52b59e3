#include "ReachShare.h"
#include "ReachSteps.h"

#include <cstdio>
#include <map>
#include <optional>

#include "WorldPlay.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/GameObject.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelInfo.h"
#include "startup/HeadlessRun.h"

namespace reach {
namespace {

constexpr const char* kPage = "ShareViewModule";
constexpr const char* kResult = "ResultNormalViewModule";

// What the share card says of the level: its title picture, or its name with or without crowns.
enum class Card { Title, NameAndCrowns, Name };

constexpr const char* kCardNames[] = {"the title picture", "the name and crowns", "the name alone"};

std::optional<Card> CardShown() {
    const bool title = ShownActive(kPage, "levelname");
    const bool name = ShownActive(kPage, "name");
    const bool crowns = ShownActive(kPage, "CrownContainer");
    if (title && !name && !crowns) {
        return Card::Title;
    }
    if (!title && name) {
        return crowns ? Card::NameAndCrowns : Card::Name;
    }
    return std::nullopt;
}

// The first level past the first ten with crowns (or without).
int32_t LevelPastTen(bool crowns) {
    for (int32_t level = 11; level <= bench::kWorlds; ++level) {
        if (game::LevelInfo::HasCrowns(level) == crowns) {
            return level;
        }
    }
    return 0;
}

// The result page's share button, waited for as the result pages come in (the fragments of the
// walls passed confirmed, the level's information closed on the way).
engine::GameObject* ShareButton(game::HeadlessRun& run, const Watch& watch) {
    for (int32_t wait = 0; wait < 20; ++wait) {
        engine::GameObject* button = Shown(kResult, "btn_share");
        if (!TapShown(run, "ReceiveUnlockLevelFragViewModule", "btn_confirm") &&
            !TapShown(run, "LevelInformationFlowViewModule", "close") && button != nullptr && Touchable(*button)) {
            return button;
        }
        Step(run, watch, 0.5f);
    }
    return nullptr;
}

}  // namespace

void ShareResults(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    std::map<Card, std::string> seen;  // each card, with the level and score it showed
    std::vector<Card> wanted;
    int32_t framesOpen = 0;
    const std::pair<int32_t, Card> levels[] = {
        {1, Card::Title}, {LevelPastTen(true), Card::NameAndCrowns}, {LevelPastTen(false), Card::Name}};
    for (const auto& [level, card] : levels) {
        if (level == 0) {
            continue;  // the content has no such level
        }
        wanted.push_back(card);
        PlayRun(run, watch, {level, 1.0f, false, false, false, false}, problems);
        engine::GameObject* button = ShareButton(run, watch);
        if (button == nullptr) {
            problems.push_back("reach: level " + std::to_string(level) + "'s result page showed no share button to tap");
            bench::ReturnToMenu(run);
            continue;
        }
        const size_t shared = engine::ShareSheet::Shared().size();
        // Open for a frame or two: the card is captured at the end of the frame it opens in and
        // the page closes at the end of the next.
        const auto whileOpen = [&] {
            watch.frame();
            if (!Views().IsViewOpen(kPage)) {
                return;
            }
            ++framesOpen;
            watch.look();
            const std::optional<Card> shown = CardShown();
            if (shown != card) {
                problems.push_back("reach: level " + std::to_string(level) + "'s share page showed " +
                                   (shown ? kCardNames[static_cast<int32_t>(*shown)] : "no card it has") +
                                   ", where it should show " + kCardNames[static_cast<int32_t>(card)]);
                return;
            }
            seen.emplace(card, "level " + std::to_string(level) + ", " + ShownText(kPage, "currentscore", "no score"));
        };
        const Watch sampling{whileOpen, watch.look, nullptr};
        FingerTap(run, sampling, *button);
        for (int32_t frame = 0; frame < run.FramesFor(6.0f) && Views().IsViewOpen(kPage); ++frame) {
            run.StepFrame();
            whileOpen();
        }
        if (engine::ShareSheet::Shared().size() == shared) {
            problems.push_back("reach: level " + std::to_string(level) + "'s share page handed nothing to the share sheet");
        }
        Step(run, watch, 0.5f);
        bench::ReturnToMenu(run);
    }
    std::string shown;
    for (const auto& [card, where] : seen) {
        shown += std::string(shown.empty() ? " " : "; ") + kCardNames[static_cast<int32_t>(card)] + " (" + where + ")";
    }
    std::printf("reach: the share page, open %d frames, showed%s\n", framesOpen, shown.c_str());
    for (const Card card : wanted) {
        if (!seen.contains(card)) {
            problems.push_back(std::string("reach: the share page never showed a card with ") +
                               kCardNames[static_cast<int32_t>(card)]);
        }
    }
}

}  // namespace reach
