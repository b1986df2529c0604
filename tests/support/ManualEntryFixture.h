#pragma once
// A sample-league game with the manual-entry panel switched on and a user whose answers, beeps
// and messages are recorded; its end posts into the sample league, as the game screen's does.
#include <string>
#include <vector>

#include "gamescreen/manualentry/ManualEntryPanel.h"
#include "platform/Text.h"
#include "season/PostingClockService.h"
#include "tests/gamescreen/SampleGame.h"

namespace pelvane::test {

struct ManualEntryGame : SampleGame {
    gamescreen::ManualEntryPanelState panel;
    gamescreen::ManualEntryUser user;
    int beeps = 0;
    std::vector<std::string> asked, told;
    bool answer = true;
    // The game's end posts it into the sample league, as the game screen's does.
    season::PostingClockService posting;
    engine::GameContext c = [this] {
        services.clock = &posting;
        return ctx();
    }();

    ManualEntryGame() {
        user.beep = [this] { ++beeps; };
        user.ask = [this](const std::string& q) {
            asked.push_back(q);
            return answer;
        };
        user.tell = [this](const std::string& t) { told.push_back(t); };
        gamescreen::SwitchManualEntry(panel, c);
    }
    // Puts the game in open play with side `puck` holding the puck, and rebuilds the panel.
    void openPlay(int puck = 1, engine::Word situation = engine::Word::NeutralZone) {
        game->flow.PlaySituation = situation;
        game->flow.PuckSide = puck;
        game->flow.DefendingSide = 3 - puck;
        gamescreen::BuildManualEntryPanel(panel, c);
    }
    void click(int list, int row) { gamescreen::ClickManualEntryList(panel, c, list, row, user); }
    std::string abbr(int side) { return team(side).Abbreviation; }
    std::string trimmedAbbr(int side) { return platform::TrimSpaces(team(side).Abbreviation); }
    std::string shortName(int side, int pos) {
        return platform::TrimSpaces(
            game->Sides
                .SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slotAt(side, pos))]
                .ShortName);
    }
};

}  // namespace pelvane::test
