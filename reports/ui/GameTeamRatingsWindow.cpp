/*
 * Shows game ratings in a grid: each fill asks the stored callback for its inputs and replaces the
 * whole grid, using default inputs when no callback is set.
 */
#include "reports/ui/GameTeamRatingsWindow.h"

#include "platform/qt/GridView.h"

namespace reports::ui {

GameTeamRatingsWindow::GameTeamRatingsWindow(std::function<GameRatingsInputs()> inputs,
                                             std::array<std::string, 10> ratingWords, QWidget* parent)
    : OkGridWindow("HKGAMERATINGS", "Team Ratings", 420, 330, parent),
      inputs_(std::move(inputs)),
      words_(std::move(ratingWords)) {}

void GameTeamRatingsWindow::fill() {
    Grid->grid() = GameRatingsGrid(inputs_ ? inputs_() : GameRatingsInputs{}, words_);
}

}  // namespace reports::ui
