// The game window's scoreboard: the team names in their fonts and colours, the logos and the
// uniforms held for the photos, the score, shots, period and clock, the power play and the
// penalty clocks.
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>

#include "engine/game/StoredFlags.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/panels/PenaltyClocks.h"
#include "gamescreen/panels/ScoreboardLook.h"
#include "gamescreen/rink/TeamPictures.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkPicture.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/StockPictures.h"
#include "platform/qt/Twips.h"

namespace gamescreen::ui {

namespace {

using platform::qt::colourStyle;
using platform::qt::fromRecordText;
using platform::qt::toQColor;

}  // namespace

void GameWindow::paintPenaltyClocks(const engine::Game& game) {
    for (int side = 1; side <= 2; ++side) {
        const std::vector<std::string> captions = PenaltyClockCaptions(game, side);
        for (int k = 1; k <= kPenaltyClocksPerSide; ++k) {
            QLabel* label = PenaltyBoxLabel[static_cast<std::size_t>(k + 10 * (side - 1))];
            const bool shown = static_cast<std::size_t>(k) <= captions.size();
            if (shown) label->setText(fromRecordText(captions[static_cast<std::size_t>(k - 1)]));
            label->setVisible(shown);
        }
    }
}

void GameWindow::buildScoreboard(QWidget* parent) {
    auto* board = new QWidget(parent);
    board->setObjectName("ScoreboardPicture");
    board->setAutoFillBackground(true);
    board->setStyleSheet("#ScoreboardPicture { background-color: #101418; } QLabel { color: white; }");
    auto* row = new QGridLayout(board);
    QFont big = board->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        TeamLabel[i] = namedLabel(QString("TeamLabel%1").arg(side), {}, board);
        TeamLabel[i]->setFont(big);
        TeamLabel[i]->setMargin(4);
        // A click on a team's name opens its roster.
        TeamLabel[i]->setCursor(Qt::PointingHandCursor);
        TeamLabel[i]->installEventFilter(this);
        ScoreLabel[i] = namedLabel(QString("ScoreLabel%1").arg(side), "0", board);
        ScoreLabel[i]->setFont(big);
        ShotsLabel[i] = namedLabel(QString("ShotsLabel%1").arg(side), {}, board);
        PowerPlayLabel[i] = namedLabel(QString("PowerPlayLabel%1").arg(side), " Power Play ", board);
        PowerPlayLabel[i]->setStyleSheet("background-color: #c01818; color: white;");
        PowerPlayLabel[i]->hide();
    }
    PowerPlayShotsLabel = namedLabel("PowerPlayShotsLabel", {}, board);
    PowerPlayShotsLabel->hide();
    for (int side = 1; side <= 2; ++side)
        for (int k = 1; k <= kPenaltyClocksPerSide; ++k) {
            const int index = k + 10 * (side - 1);
            QLabel*& label = PenaltyBoxLabel[static_cast<std::size_t>(index)];
            label = namedLabel(QString("PenaltyBoxLabel%1").arg(index), {}, board);
            label->setStyleSheet("background-color: black; color: white;");
            label->hide();
        }
    PeriodLabel = namedLabel("PeriodLabel", {}, board);
    ClockLabel = namedLabel("ClockLabel", {}, board);
    ClockLabel->setFont(big);
    IceQualityLabel = namedLabel("IceQualityLabel", {}, board);
    IceStatusLabel = namedLabel("IceStatusLabel", {}, board);
    IntimidationLabel = namedLabel("IntimidationLabel", {}, board);
    IntimidationLabel->setStyleSheet("background-color: #f0c020; color: black;");
    IntimidationLabel->hide();
    ControlShape = namedLabel("ControlShape", {}, board);
    ControlShape->setFixedSize(14, 14);
    ControlShape->setStyleSheet("background-color: #00ff00;");
    // Shown only between two machines; its place is kept so the clock row never moves.
    QSizePolicy keepPlace = ControlShape->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    ControlShape->setSizePolicy(keepPlace);
    ControlShape->hide();
    for (QLabel* l : {PeriodLabel, ClockLabel, IceQualityLabel, IceStatusLabel})
        l->setAlignment(Qt::AlignCenter);

    for (std::size_t side = 1; side <= 2; ++side) {
        TeamImage[side] = namedLabel(QString("TeamImage%1").arg(side), {}, board);
        TeamImage[side]->setFixedSize(40, 40);
        TeamImage[side]->setScaledContents(true);
        // Its place is kept while it is hidden: the board is as tall before the first picture
        // comes as after it, and nothing under the board moves when it does.
        QSizePolicy keep = TeamImage[side]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        TeamImage[side]->setSizePolicy(keep);
        TeamImage[side]->hide();
    }
    LeagueLogoImage = namedLabel("LeagueLogoImage", {}, board);
    LeagueLogoImage->setFixedSize(32, 32);
    LeagueLogoImage->setScaledContents(true);
    LeagueLogoImage->hide();
    for (std::size_t side = 1; side <= 2; ++side) {
        HiddenUniformImage[side] = namedLabel(QString("HiddenUniformImage%1").arg(side), {}, board);
        HiddenUniformImage[side]->setFixedHeight(40);
        HiddenUniformImage[side]->setScaledContents(true);
        HiddenUniformImage[side]->hide();
    }
    auto* visitorBox = new QHBoxLayout;
    visitorBox->addWidget(TeamImage[1]);
    visitorBox->addWidget(HiddenUniformImage[1]);
    visitorBox->addWidget(TeamLabel[1]);
    visitorBox->addWidget(IntimidationLabel);
    visitorBox->addWidget(ScoreLabel[1]);
    visitorBox->addStretch();
    auto* homeBox = new QHBoxLayout;
    homeBox->addStretch();
    homeBox->addWidget(ScoreLabel[2]);
    homeBox->addWidget(TeamLabel[2]);
    homeBox->addWidget(HiddenUniformImage[2]);
    homeBox->addWidget(TeamImage[2]);
    nameRows_ = {nullptr, visitorBox, homeBox};
    auto* middle = new QVBoxLayout;
    auto* clockRow = new QHBoxLayout;
    clockRow->addWidget(LeagueLogoImage);
    clockRow->addWidget(PeriodLabel);
    clockRow->addWidget(ClockLabel);
    clockRow->addWidget(ControlShape);
    middle->addLayout(clockRow);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(IceStatusLabel);
    statusRow->addWidget(IceQualityLabel);
    middle->addLayout(statusRow);
    row->addLayout(visitorBox, 0, 0);
    row->addLayout(middle, 0, 1, 2, 1);
    row->addLayout(homeBox, 0, 2);
    auto* visitorShots = new QHBoxLayout;
    visitorShots->addWidget(ShotsLabel[1]);
    visitorShots->addWidget(PowerPlayLabel[1]);
    visitorShots->addStretch();
    // The visitor's clocks grow leftwards from the game clock, the home side's rightwards.
    for (int k = kPenaltyClocksPerSide; k >= 1; --k)
        visitorShots->addWidget(PenaltyBoxLabel[static_cast<std::size_t>(k)]);
    auto* homeShots = new QHBoxLayout;
    for (int k = 1; k <= kPenaltyClocksPerSide; ++k)
        homeShots->addWidget(PenaltyBoxLabel[static_cast<std::size_t>(k + 10)]);
    homeShots->addStretch();
    homeShots->addWidget(PowerPlayShotsLabel);
    shotsRows_ = {nullptr, visitorShots, homeShots};
    homeShots->addWidget(PowerPlayLabel[2]);
    homeShots->addWidget(ShotsLabel[2]);
    row->addLayout(visitorShots, 1, 0);
    row->addLayout(homeShots, 1, 2);
    row->setColumnStretch(0, 1);
    row->setColumnStretch(2, 1);
}

void GameWindow::DisplayScoreboard(const engine::Game& game) {
    if (drawingHeld_) return;
    if (const auto m = modelOf(game)) {
        paintScoreboard(*m);
        // The play's end catches the penalty clocks and the Lineups tab up with the board.
        if (!BoardHeld()) {
            paintPenaltyClocks(game);
            if (m->fullRedraw)
                for (std::size_t side = 1; side <= 2; ++side) paintLineupGrids(m->sides[side], side);
        }
        // The names keep the board's look (nickname or city, team colours or white on black).
        paintScoreboardLook(game);
    }
}

void GameWindow::SetControlShapeRed() { ControlShape->setStyleSheet("background-color: #ff0000;"); }

void GameWindow::ShowFinalClock(const engine::Game& game) {
    // The last play's lines come first; its end shows the final clock.
    if (!BoardHeld()) ClockLabel->setText(fromRecordText(FinalClockText(game)));
}

void GameWindow::ShowBoardFigures(const BoardFigures& f) {
    for (std::size_t side = 1; side <= 2; ++side) {
        ScoreLabel[side]->setText(fromRecordText(f.scores[side]));
        ShotsLabel[side]->setText(fromRecordText(f.shots[side]));
    }
    PeriodLabel->setText(fromRecordText(f.period));
    ClockLabel->setText(fromRecordText(f.clock));
}

void GameWindow::applyTeamFont(QWidget* label, const std::string& font) {
    static const QStringList families = QFontDatabase::families();
    QFont face = label->font();
    const QString family = platform::qt::fromRecordText(font);
    face.setFamily(families.contains(family, Qt::CaseInsensitive) ? family : QStringLiteral("Arial"));
    label->setFont(face);
}

// The name labels in the team fonts and the chosen colours; the other labels in the board's
// font. A team font this system does not have shows in "Arial".
void GameWindow::paintScoreboardLook(const engine::Game& game) {
    const ScoreboardLook look = BuildScoreboardLook(game, sources_.league, sources_.setup);
    for (std::size_t side = 1; side <= 2; ++side) {
        const ScoreboardSideLook& s = look.sides[side];
        if (s.name.text.empty()) continue;
        setColoured(TeamLabel[side], s.name);
        applyTeamFont(TeamLabel[side], s.nameFont);
        if (s.powerPlay) restyle(PowerPlayLabel[side], colourStyle(s.powerPlay->fore, s.powerPlay->back));
    }
    if (look.otherFont) {
        const QString family = platform::qt::fromRecordText(*look.otherFont);
        for (QLabel* l : {ClockLabel, IceStatusLabel, ShotsLabel[1], ShotsLabel[2], PowerPlayLabel[1],
                          PowerPlayLabel[2], PowerPlayShotsLabel}) {
            QFont font = l->font();
            font.setFamily(family);
            l->setFont(font);
        }
    }
}

// The logos are loaded again only when the picture to show changes. A league logo that does not
// load leaves its place empty; a team's leaves the stock skate picture in its place.
void GameWindow::paintTeamPictures(const engine::Game& game) {
    auto show = [this](std::size_t at, QLabel* label, const std::optional<std::filesystem::path>& path,
                       const QPixmap& fallback) {
        const bool shown = path.has_value() || !fallback.isNull();
        if (shownPictures_[at] == path && shown == label->isVisible()) return;
        shownPictures_[at] = path;
        QPixmap picture = fallback;
        if (path) {
            QPixmap logo;
            if (logo.load(QFile::decodeName(path->c_str()))) picture = logo;
        }
        label->setPixmap(picture);
        label->setVisible(!picture.isNull());
    };
    show(0, LeagueLogoImage, LeagueLogoPicture(sources_.league.Rules.LeagueRules, logoFolder), QPixmap());
    static const QPixmap skate = platform::qt::SkatePicture();
    for (std::size_t side = 1; side <= 2; ++side) {
        const int team = game.Sides.SideTeam[side];
        std::optional<std::filesystem::path> logo;
        if (team >= 1 && static_cast<std::size_t>(team) < sources_.league.Teams.size())
            logo = TeamLogoPicture(sources_.league.Teams[static_cast<std::size_t>(team)], logoFolder);
        show(side, TeamImage[side], logo, skate);
    }
}

// Each side's uniform, held for the on-ice photos. A picture that passes the file tests but will
// not decode leaves the holder with what it held before.
void GameWindow::paintUniformHolders(const engine::Game& game) {
    if (game.modes.FastMode) return;
    const double scale = sources_.league.Rules.ImageScale > 0 ? sources_.league.Rules.ImageScale : 1.5;
    for (std::size_t side = 1; side <= 2; ++side) {
        QLabel* holder = HiddenUniformImage[side];
        holder->hide();
        uniformHeld_[side] = false;
        holder->setFixedWidth(static_cast<int>(std::lround(holder->height() / scale)));
        const int team = game.Sides.SideTeam[side];
        if (uniformFolder.empty() || team < 1 ||
            static_cast<std::size_t>(team) >= sources_.league.Teams.size())
            continue;
        const std::optional<std::filesystem::path> file = UniformPicture(
            sources_.league.Teams[static_cast<std::size_t>(team)], static_cast<int>(side), uniformFolder);
        if (!file) continue;
        if (uniformFiles_[side] != *file) {
            QPixmap picture;
            if (picture.load(QFile::decodeName(file->c_str()))) {
                holder->setPixmap(picture);
                uniformFiles_[side] = *file;
            }
        }
        uniformHeld_[side] = true;
        // With the vertical rink the holder serves the photos without being seen.
        holder->setVisible(shown_.rinkOrientation == 0);
    }
}

void GameWindow::paintScoreboard(const GameScreenModel& m) {
    const Scoreboard& s = m.scoreboard;
    const bool held = BoardHeld();
    for (std::size_t side = 1; side <= 2; ++side) {
        setColoured(TeamLabel[side], s.teams[side]);
        if (!held) {
            ScoreLabel[side]->setText(platform::qt::fromRecordText(s.scores[side]));
            ShotsLabel[side]->setText(platform::qt::fromRecordText(s.shots[side]));
        }
        // A man advantage the play brought shows with the next decision, once its lines are read.
        if (!held) PowerPlayLabel[side]->setVisible(m.powerPlay.side == static_cast<int>(side));
    }
    if (const int p = m.powerPlay.side; !held && (p == 1 || p == 2)) {
        // Right of the visitor's power-play label, left of the home side's.
        QHBoxLayout* row = shotsRows_[static_cast<std::size_t>(p)];
        QHBoxLayout* other = shotsRows_[static_cast<std::size_t>(3 - p)];
        if (row->indexOf(PowerPlayShotsLabel) < 0) {
            other->removeWidget(PowerPlayShotsLabel);
            const int at = row->indexOf(PowerPlayLabel[static_cast<std::size_t>(p)]);
            row->insertWidget(p == 1 ? at + 1 : at, PowerPlayShotsLabel);
        }
    }
    if (!held) {
        PowerPlayShotsLabel->setText(platform::qt::fromRecordText(m.powerPlay.shotsText));
        PowerPlayShotsLabel->setVisible(m.powerPlay.side != 0);
        PeriodLabel->setText(platform::qt::fromRecordText(s.period));
        ClockLabel->setText(platform::qt::fromRecordText(s.clock));
        IceStatusLabel->setText(platform::qt::fromRecordText(s.strength));
        restyle(IceStatusLabel, QStringLiteral("color: %1;").arg(toQColor(s.strengthColour).name()));
    }
    IceQualityLabel->setText(platform::qt::fromRecordText(s.iceQuality));
    if (const int side = s.intimidationSide; s.intimidationShown && (side == 1 || side == 2)) {
        // At the right end of the visitor's name, or just left of the home side's.
        QHBoxLayout* row = nameRows_[static_cast<std::size_t>(side)];
        QHBoxLayout* other = nameRows_[static_cast<std::size_t>(3 - side)];
        if (row->indexOf(IntimidationLabel) < 0) {
            other->removeWidget(IntimidationLabel);
            const int at = row->indexOf(TeamLabel[static_cast<std::size_t>(side)]);
            row->insertWidget(side == 1 ? at + 1 : at, IntimidationLabel);
        }
    }
    IntimidationLabel->setText(platform::qt::fromRecordText(s.intimidationText));
    IntimidationLabel->setToolTip(fromRecordText(s.intimidationTip));
    IntimidationLabel->setVisible(s.intimidationShown);
}

}  // namespace gamescreen::ui
