/*
 * Turns the live engine state into a finished-game record, has the season code lay out its short
 * box score as text, and caps the lines for the panel.
 */
#include "gamescreen/panels/BoxScorePanel.h"

#include "season/BoxScoreText.h"
#include "season/GamePosting.h"

namespace gamescreen {

std::vector<std::string> CapPanelLines(std::vector<std::string> lines) {
    if (lines.size() > kBoxPanelMaxLines) {
        lines[kBoxPanelMaxLines - 1] = lines.back();
        lines.resize(kBoxPanelMaxLines);
    }
    return lines;
}

std::vector<std::string> MouseOverBoxLines(const engine::Game& game, const core::League& league,
                                           const std::string& seasonMonthName) {
    season::FinishedGame state;
    season::TakeEngineState(game, state);
    state.GameYear = league.CalendarYear;
    season::BoxScoreLayout layout;
    layout.Short = true;
    season::BoxScoreInput box = season::BoxScoreInputOf(league, game.Sides, state, layout, seasonMonthName);
    box.GameOver = game.flow.GameOver;
    return CapPanelLines(season::BuildBoxScoreText(box));
}

}  // namespace gamescreen
