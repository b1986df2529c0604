// The autoplay window's game tiles: each tile's play, auto, box and coach commands, the box's
// mouse-over, and the team logos the tiles show.
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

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

void AutoplayWindow::buildMouseBox() {
    // Not in a layout: it lies over the side tabs while it shows.
    MouseBox = new QGroupBox(this);
    MouseBox->setObjectName("MouseBox");
    MouseBox->setAutoFillBackground(true);
    QPalette white = MouseBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    MouseBox->setPalette(white);
    auto* mouse = new QGridLayout(MouseBox);
    QFont bold = MouseBox->font();
    bold.setBold(true);
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        MouseImage[i] = new QLabel(MouseBox);
        MouseImage[i]->setObjectName(QString("MouseImage(%1)").arg(side));
        MouseImage[i]->setFixedSize(40, 40);
        MouseImage[i]->setScaledContents(true);
        MouseImage[i]->hide();
        QLabel* name = new QLabel(MouseBox);
        name->setObjectName(side == 1 ? "MouseVisitorLabel" : "MouseHomeLabel");
        name->setFont(bold);
        name->setAutoFillBackground(true);
        QLabel* record = new QLabel(MouseBox);
        record->setObjectName(side == 1 ? "MouseVisitorRecord" : "MouseHomeRecord");
        (side == 1 ? MouseVisitorLabel : MouseHomeLabel) = name;
        (side == 1 ? MouseVisitorRecord : MouseHomeRecord) = record;
        mouse->addWidget(MouseImage[i], side - 1, 0);
        mouse->addWidget(name, side - 1, 1);
        mouse->addWidget(record, side - 1, 2);
    }
    mouse->setColumnStretch(1, 1);
    GameBoxStatLabel = new QLabel(MouseBox);
    GameBoxStatLabel->setObjectName("GameBoxStatLabel");
    QFont fixed("Monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(std::max(8.0, font().pointSizeF() + 1));
    GameBoxStatLabel->setFont(fixed);
    GameBoxStatLabel->setTextFormat(Qt::RichText);
    GameBoxStatLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mouse->addWidget(GameBoxStatLabel, 2, 0, 1, 3);
    mouse->setRowStretch(3, 1);
    MouseBoxX = new QPushButton(" X ", MouseBox);
    MouseBoxX->setObjectName("MouseBoxX");
    mouse->addWidget(MouseBoxX, 4, 2, Qt::AlignRight | Qt::AlignBottom);
    MouseBox->hide();
    connect(MouseBoxX, &QPushButton::clicked, this, [this] { onMouseBoxXClicked(); });
    // The window hears the mouse over its background, where it hides the box.
    setMouseTracking(true);
}

void AutoplayWindow::placeMouseBox() {
    // Over the side tabs, a little taller than they are.
    const QRect tabs = SideTabs->geometry();
    MouseBox->setGeometry(tabs.left(), tabs.top(), tabs.width(), tabs.height() + 3);
    MouseBox->raise();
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
    const auto paint = [](QLabel* label, std::int32_t fore, std::int32_t back) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, platform::qt::toQColor(back));
        colours.setColor(QPalette::WindowText, platform::qt::toQColor(fore));
        label->setPalette(colours);
    };
    paint(MouseVisitorLabel, preview ? preview->visitorFore : 0, preview ? preview->visitorBack : 0xFFFFFF);
    paint(MouseHomeLabel, preview ? preview->homeFore : 0, preview ? preview->homeBack : 0xFFFFFF);
    for (int side = 1; side <= 2; ++side) {
        QLabel* image = MouseImage[static_cast<std::size_t>(side)];
        const QPixmap* logo =
            preview ? logoOf(side == 1 ? preview->visitorTeam : preview->homeTeam, LogoPlace::MouseBox)
                    : nullptr;
        image->setPixmap(logo ? *logo : QPixmap());
        image->setVisible(logo != nullptr);
    }
    // The table in the box's fixed font: blanks kept, the heading and the power-play line ruled.
    QString table;
    if (preview)
        for (const BoxPreviewLine& line : preview->lines) {
            const QString text = q(line.text).toHtmlEscaped();
            table += (line.underlined ? "<u>" + text + "</u>" : text) + "\n";
        }
    GameBoxStatLabel->setText(table.isEmpty() ? QString() : "<pre style=\"margin:0\">" + table + "</pre>");
    placeMouseBox();
    MouseBox->show();
}

void AutoplayWindow::showGameStarting(int scheduleIndex) {
    const auto& games = session_.league.ScheduleGames;
    if (scheduleIndex < 1 || static_cast<std::size_t>(scheduleIndex) > games.size()) return;
    const core::GameRecord& g = games[static_cast<std::size_t>(scheduleIndex - 1)];
    Board->setButtonsEnabled(false);
    // A computer game played straight through, unfollowed, is not seen until it is posted, when
    // the board is drawn for its day anyway: one drawing a game.
    const bool unseen = g.CoachFlags[0] == "C" && g.CoachFlags[1] == "C" &&
                        autoplay_->ComputerGameSpeed == 0 && SideTabs->currentIndex() != 1;
    if (unseen) return;
    if (g.Month != BoardMonth || g.Day != BoardDay) {
        setBoardDate(g.Month, g.Day);
        DisplaySked();
    }
    int tile = -1;
    for (std::size_t t = 0; t < board_.tiles.size(); ++t)
        if (board_.tiles[t].scheduleIndex == scheduleIndex) tile = static_cast<int>(t);
    // A game past the board's last tile has none to mark.
    if (tile < 0) return;
    // Its row becomes the fourth row shown.
    const int row = tile / 3 + 1;
    if (row >= 5) {
        if (AutoPlayScroll->maximum() < row - 4) AutoPlayScroll->setMaximum(row - 4);
        AutoPlayScroll->setValue(row - 4);
    }
    Board->setTiles(board_.tiles, tile);
}

void AutoplayWindow::onMouseBoxXClicked() { MouseBox->hide(); }

void AutoplayWindow::DisplayLeagueLogo() {
    QPixmap logo;
    const std::string name = platform::TrimSpaces(session_.league.Rules.LeagueRules.LeagueLogoFile);
    const auto& folder = session_.program.Folders.LogoFolder;
    // The name is record text, the file on disk under its own spelling; a missing one stays so.
    std::error_code ec;
    if (!name.empty() && !folder.empty())
        if (const auto file = platform::joinRecordName(folder, name);
            file && std::filesystem::is_regular_file(*file, ec))
            logo.load(QFile::decodeName(file->c_str()));
    Board->setLeagueLogo(logo);
}

void AutoplayWindow::mouseMoveEvent(QMouseEvent* e) {
    if (MouseBox->isVisible()) MouseBox->hide();
    QDialog::mouseMoveEvent(e);
}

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

const QPixmap* AutoplayWindow::logoOf(int team, LogoPlace place) {
    const auto key = std::make_pair(team, place);
    auto it = logos_.find(key);
    if (it == logos_.end()) {
        QPixmap logo;
        const core::League& league = session_.league;
        if (team >= 1 && static_cast<std::size_t>(team) < league.Teams.size()) {
            const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(team)];
            const std::string name = platform::TrimSpaces(t.LogoFile);
            // The tiles take a bitmap, JPEG or GIF of more than 10 bytes; the live panel a metafile
            // too, of 50 bytes or more and a name of six characters at least; the mouse-over box
            // the same with a name of seven, and only for a team that has a name.
            platform::PhotoFileRule rule;
            switch (place) {
                case LogoPlace::Tile:
                    rule = {11, 0, platform::kRecordPictures};
                    break;
                case LogoPlace::LivePanel:
                    rule = {
                        50, 6,
                        platform::PictureKinds{{platform::PictureKind::Bitmap, platform::PictureKind::Jpeg,
                                                platform::PictureKind::Gif, platform::PictureKind::Metafile},
                                               platform::JpegEndings::LastFour}};
                    break;
                case LogoPlace::MouseBox:
                    rule = {50, 7, platform::kAllPictures};
                    break;
            }
            const auto& folder = session_.program.Folders.LogoFolder;
            const bool named = place != LogoPlace::MouseBox || !platform::TrimSpaces(t.City).empty();
            // Only a real picture file is read; a missing one is never created.
            if (named && !folder.empty())
                if (const auto file = platform::FindPhotoFile(folder, name, rule))
                    logo.load(QFile::decodeName(file->c_str()));
        }
        it = logos_.emplace(key, logo).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

}  // namespace season::ui
