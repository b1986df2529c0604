// The autoplay window's game tiles: each tile's play, auto, box and coach commands, the box's
// mouse-over, and the team logos the tiles show.
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

#include "core/league/LeagueRules.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "season/BoxScoreFile.h"
#include "season/EngineGamePlayer.h"
#include "season/PostingClockService.h"
#include "season/ui/AutoplayWindow.h"

namespace season::ui {

namespace {

using platform::qt::dialogs;

}  // namespace

int AutoplayWindow::tileGame(int tile) const {
    if (tile < 0 || tile >= static_cast<int>(board_.tiles.size())) return 0;
    return board_.tiles[static_cast<std::size_t>(tile)].scheduleIndex;
}

void AutoplayWindow::onGamePlayClicked(int tile) {
    const int game = tileGame(tile);
    if (game == 0) return;
    core::GameRecord& g = session_.league.ScheduleGames[static_cast<std::size_t>(game - 1)];
    if (g.Status == "P") return;
    g.Status = "N";
    // The user coaches a game chosen with Play.
    if (g.CoachFlags[0] == "C" && g.CoachFlags[1] == "C") g.CoachFlags = {"H", "H"};
    // One game, not a run: an earlier run's progress is not this game's.
    RunProgress->hide();
    autoplay_->PlayRequested(false);
    handle(autoplay_->PlayCommandChosen());
}

void AutoplayWindow::onGameAutoClicked(int tile) {
    const int game = tileGame(tile);
    if (game == 0) return;
    core::GameRecord& g = session_.league.ScheduleGames[static_cast<std::size_t>(game - 1)];
    if (g.Status == "P") return;
    g.Status = "N";
    RunProgress->hide();
    autoplay_->PlayRequested(true);
    handle(autoplay_->PlayCommandChosen());
    Board->setButtonsEnabled(true);
}

void AutoplayWindow::onGameBoxClicked(int tile) {
    const int game = tileGame(tile);
    if (game == 0) return;
    const std::string box =
        platform::TrimSpaces(session_.league.ScheduleGames[static_cast<std::size_t>(game - 1)].BoxFile);
    if (box.empty()) {
        dialogs().beep();
        return;
    }
    if (hooks_.ShowBoxScore) hooks_.ShowBoxScore(this, box);
}

void AutoplayWindow::onGameBoxMouseMoved(int tile) {
    const int game = tileGame(tile);
    if (game == 0 || (MouseBox->isVisible() && previewGame_ == game)) return;
    if (TickerCheck->isChecked()) return;
    previewGame_ = game;
    // A game whose box file is missing or short shows a blank box, never the previous game.
    const auto preview = BuildBoxPreview(session_.league, game);
    MouseVisitorLabel->setText(preview ? q(preview->visitorLabel) : QString());
    MouseHomeLabel->setText(preview ? q(preview->homeLabel) : QString());
    MouseVisitorRecord->setText(preview ? q(preview->visitorRecord) : QString());
    MouseHomeRecord->setText(preview ? q(preview->homeRecord) : QString());
    QStringList lines;
    if (preview)
        for (const std::string& line : preview->lines) lines << q(line);
    GameBoxStatLabel->setText(lines.join('\n'));
    MouseBox->show();
}

void AutoplayWindow::onMouseBoxXClicked() { MouseBox->hide(); }

void AutoplayWindow::onVisitorGameCoachClicked(int tile) { switchTileCoach(tile, 0); }

void AutoplayWindow::onHomeGameCoachClicked(int tile) { switchTileCoach(tile, 1); }

void AutoplayWindow::switchTileCoach(int tile, int side) {
    const int game = tileGame(tile);
    if (game == 0) return;
    // A played game's buttons are greyed: its coaches stay as it was played, and nothing is saved.
    if (!SwitchCoach(session_.league.ScheduleGames[static_cast<std::size_t>(game - 1)], side)) return;
    saveSchedule();
    DisplaySked();
}

const QPixmap* AutoplayWindow::logoOf(int team) {
    auto it = logos_.find(team);
    if (it == logos_.end()) {
        QPixmap logo;
        const core::League& league = session_.league;
        if (team >= 1 && static_cast<std::size_t>(team) < league.Teams.size()) {
            const std::string name =
                platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].LogoFile);
            const auto& folder = session_.program.Folders.LogoFolder;
            const bool picture = platform::IsPictureName(name, platform::kRecordPictures);
            // Only a real picture file is read; a missing one is never created.
            if (picture && !folder.empty() && platform::isBareFileName(name) &&
                platform::existsInFolder(folder, name)) {
                const QString path = QFile::decodeName(platform::findInFolder(folder, name).c_str());
                if (QFileInfo(path).size() > 10) logo.load(path);
            }
        }
        it = logos_.emplace(team, logo).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

}  // namespace season::ui
