// The game window's play-by-play: the panel of the play's lines with their icons, the goal lamp,
// the spotlight cards of a play, and the log of the game's plays kept on show.
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "engine/game/StoredFlags.h"
#include "gamescreen/GameScreenSideGrids.h"
#include "gamescreen/cards/MouseOverCard.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "gamescreen/ui/LineupMouseOverPanel.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "gamescreen/ui/PlayBoxCover.h"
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

// Play-by-play lines the window keeps on show, the newest last.
constexpr std::size_t kPlayLogLines = 400;
// Rows 0..20 of the panel take the play's font family.
constexpr std::size_t kPbpFamilyRows = 20;
constexpr int kRefereeHeight = 120;  // pixels
constexpr int kFlickerMs = 753;

}  // namespace

QWidget* GameWindow::buildPbpPanel(QWidget* parent) {
    // The header line stands over the rows; the clock keeps to its right end.
    auto* box = new QWidget(parent);
    box->setObjectName("PbpPanelBox");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    PbpHeader = namedLabel("PbpHeader", {}, box);
    ExtraPbpHeader = namedLabel("ExtraPbpHeader", {}, box);
    header->addWidget(PbpHeader, 1);
    header->addWidget(ExtraPbpHeader, 0, Qt::AlignRight);
    column->addLayout(header);
    auto* area = new QScrollArea(box);
    column->addWidget(area, 1);
    area->setObjectName("PbpPanelArea");
    area->setWidgetResizable(true);
    auto* panel = new QWidget(area);
    panel->setObjectName("PbpPanel");
    panel->setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (std::size_t i = 0; i < PbpLabel.size(); ++i) {
        auto* row = new QHBoxLayout;
        PbpLabel[i] = namedLabel(QString("PbpLabel_%1").arg(i), {}, panel);
        PbpIconLabel[i] = namedLabel(QString("PbpIconLabel_%1").arg(i), {}, panel);
        PbpIconLabel[i]->setAlignment(Qt::AlignCenter);
        PbpIconLabel[i]->setMinimumWidth(28);
        PbpLabel[i]->hide();
        PbpIconLabel[i]->hide();
        row->addWidget(PbpLabel[i], 1);
        row->addWidget(PbpIconLabel[i], 0);
        rows->addLayout(row);
    }
    PbpStatLabel = namedLabel("PbpStatLabel", {}, panel);
    PbpStatLabel->hide();
    rows->addWidget(PbpStatLabel, 0, Qt::AlignLeft);
    PlayerReturnLabel = namedLabel("PlayerReturnLabel", {}, panel);
    PlayerReturnLabel->hide();
    rows->addWidget(PlayerReturnLabel, 0, Qt::AlignLeft);
    rows->addStretch(1);
    area->setWidget(panel);

    // The lamp frames the rink and lets every click through to it.
    GoalLamp = namedLabel("GoalLamp", {}, IcePicture);
    GoalLamp->setAttribute(Qt::WA_TransparentForMouseEvents);
    GoalLamp->setStyleSheet("border: 7px solid rgb(255, 0, 0); background: transparent;");
    GoalLamp->hide();
    LightsOutPicture = namedLabel("LightsOutPicture", {}, IcePicture);
    LightsOutPicture->setStyleSheet("background-color: black;");
    LightsOutPicture->hide();
    // The referee stands half as wide as he is tall; his picture runs a little past the box.
    PenaltyCalledPicture = namedLabel("PenaltyCalledPicture", {}, IcePicture->parentWidget());
    PenaltyCalledPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    PenaltyCalledPicture->setFixedSize(kRefereeHeight / 2, kRefereeHeight);
    HockeyRefImage = namedLabel("HockeyRefImage", {}, PenaltyCalledPicture);
    HockeyRefImage->setGeometry(0, 0, PenaltyCalledPicture->width() + 10, PenaltyCalledPicture->height() + 5);
    HockeyRefImage->setPixmap(
        platform::qt::RefereePicture(HockeyRefImage->width(), HockeyRefImage->height()));
    PenaltyCalledPicture->hide();
    TurnoverIcon = namedLabel("TurnoverIcon", {}, IcePicture);
    TurnoverIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    TurnoverIcon->hide();
    LineChangePendingLabel = namedLabel("LineChangePendingLabel", {}, IcePicture);
    LineChangePendingLabel->hide();
    return box;
}

int GameWindow::PbpPanelRowsFit() const {
    const int sizeIndex = sources_.setup != nullptr ? sources_.setup->PbpFontSizeChoice : 2;
    return PbpPanelRows(platform::qt::pixelsToTwips(playBox_->height()),
                        platform::qt::pixelsToTwips(PbpHeader->sizeHint().height()),
                        PbpLabelHeight(PbpFontSize(sizeIndex)));
}

void GameWindow::ShowPlayStart(const PlayPresentation& play) {
    // The last row shown, if it is the pause row that ended the play before, goes.
    for (std::size_t i = PbpLabel.size(); i-- > 0;) {
        if (!PbpLabel[i]->isVisibleTo(PbpLabel[i]->parentWidget())) continue;
        if (PbpLabel[i]->text().trimmed() == QStringLiteral("..")) PbpLabel[i]->hide();
        break;
    }
    TurnoverIcon->hide();
    TurnoverIcon->raise();
    HidePlayCallPictures();
    if (cards_ != nullptr && cards_->lineupPanel() != nullptr) cards_->lineupPanel()->hide();
    SetControlShapeRed();
    PlayPotentialLabel->hide();
    LinePotentialLabel->hide();
    QFont font = PlayCallLabel->font();
    font.setFamily(QStringLiteral("Arial"));
    PlayCallLabel->setFont(font);
    PlayCallLabel->setStyleSheet(colourStyle(platform::colours::White, platform::colours::Black));
    PlayCallLabel->setText(fromRecordText(std::string(kPbpBanner)));
    HidePicture->cover(*TeamLabel[1], *TeamLabel[2]);
    PbpHeader->setText(fromRecordText(play.header));
    // The board's clock: the play's own shows with the board's once the play has been shown.
    ExtraPbpHeader->setText(ClockLabel->text().trimmed() + "   ");
}

void GameWindow::ClearPbpPanel() {
    HideSpotlights();
    for (std::size_t i = 0; i < PbpLabel.size(); ++i) {
        PbpLabel[i]->hide();
        PbpIconLabel[i]->hide();
    }
    PbpStatLabel->hide();
    PlayerReturnLabel->hide();
}

void GameWindow::ShowPresentedLine(const PresentedLine& line, core::Dice& dice) {
    if (line.scoreboardFlicker) {
        QWidget* board = findChild<QWidget*>("ScoreboardPicture");
        const bool white = dice.RollDie(2) == 1;
        if (white && board != nullptr) {
            board->setStyleSheet("#ScoreboardPicture { background-color: white; } QLabel { color: white; }");
            QTimer::singleShot(kFlickerMs, board, [board] {
                board->setStyleSheet(
                    "#ScoreboardPicture { background-color: #101418; } QLabel { color: white; }");
            });
        }
        for (std::size_t side = 1; side <= 2; ++side)
            ScoreLabel[side]->setText(QString::number(dice.RollDie(99)));
        const int minutes = dice.RollDie(99);
        const QString clock = QString("%1:%2").arg(minutes).arg(dice.RollDie(99));
        ClockLabel->setText(clock);
        ExtraPbpHeader->setText(clock);
    }
    ShowPresentedLine(line);
}

void GameWindow::ShowPresentedLine(const PresentedLine& line) {
    if (line.lightsOut) {
        // The arena stays dark for the rest of the game.
        LightsOutPicture->setGeometry(0, 0, static_cast<int>(1.3 * IcePicture->width()),
                                      static_cast<int>(1.3 * IcePicture->height()));
        LightsOutPicture->raise();
        LightsOutPicture->show();
    }
    PbpStatLabel->hide();
    PlayerReturnLabel->hide();
    if (line.line == 1) HideSpotlights();  // the last play's cards go when the next one starts
    if (line.scrolls) {
        // Every row moves up one; the icon of the row below goes with it.
        for (int r = 0; r < line.row; ++r) {
            const auto at = static_cast<std::size_t>(r);
            PbpLabel[at]->setText(PbpLabel[at + 1]->text());
            restyle(PbpLabel[at], PbpLabel[at + 1]->styleSheet());
            PbpLabel[at]->setVisible(PbpLabel[at + 1]->isVisibleTo(PbpLabel[at + 1]->parentWidget()));
            PbpIconLabel[at]->setText(PbpIconLabel[at + 1]->text());
            restyle(PbpIconLabel[at], PbpIconLabel[at + 1]->styleSheet());
            PbpIconLabel[at]->setToolTip(PbpIconLabel[at + 1]->toolTip());
            PbpIconLabel[at]->setVisible(
                PbpIconLabel[at + 1]->isVisibleTo(PbpIconLabel[at + 1]->parentWidget()));
            PbpIconLabel[at + 1]->hide();
        }
        // Rows below the last the panel now holds are an earlier play's, left from a taller panel.
        for (auto r = static_cast<std::size_t>(std::max(line.row, 0)) + 1; r < PbpLabel.size(); ++r) {
            PbpLabel[r]->hide();
            PbpIconLabel[r]->hide();
        }
    }
    const auto row = static_cast<std::size_t>(std::clamp(line.row, 0, static_cast<int>(PbpLabel.size()) - 1));
    // The last five rows keep the family they had; every row takes the size and weight.
    QFont font = PbpLabel[row]->font();
    if (row <= kPbpFamilyRows) font.setFamily(QString::fromUtf8(line.fontName));
    font.setPointSize(line.fontSize);
    font.setBold(line.bold);
    PbpLabel[row]->setFont(font);
    QFont iconFont = PbpIconLabel[row]->font();
    iconFont.setPointSize(line.fontSize);
    PbpIconLabel[row]->setFont(iconFont);
    restyle(PbpLabel[row], colourStyle(line.fore, line.back));
    PbpLabel[row]->setText(fromRecordText(line.text));
    PbpLabel[row]->show();
    ReplayList->addItem(PbpLabel[row]->text());
    logLine(line.text);
    if (line.icon) {
        QLabel* icon = PbpIconLabel[row];
        icon->setText(platform::qt::fromRecordText(line.icon->text));
        // An icon without a background of its own keeps the colours the label had.
        if (line.icon->back) restyle(icon, colourStyle(line.icon->fore, *line.icon->back));
        icon->setToolTip(platform::qt::fromRecordText(line.icon->tip));
        icon->show();
    }
    if (line.penaltyCalled) ShowPenaltyCalledPicture();
    if (line.penaltyPictureOff) PenaltyCalledPicture->hide();
    if (!line.flash.empty()) {
        // In the colours of the side without the puck, centred on the rink.
        const int side = line.flashSide == 1 ? 1 : 2;
        TurnoverIcon->setText(fromRecordText(line.flash));
        restyle(TurnoverIcon, TeamLabel[static_cast<std::size_t>(side)]->styleSheet());
        TurnoverIcon->setFont(TeamLabel[static_cast<std::size_t>(side)]->font());
        TurnoverIcon->adjustSize();
        TurnoverIcon->move(IcePicture->width() / 2 - TurnoverIcon->width() / 2,
                           IcePicture->height() / 2 - TurnoverIcon->height() / 2);
        TurnoverIcon->raise();
        TurnoverIcon->show();
    }
    if (!line.clockMark.empty()) {
        ClockLabel->setText(fromRecordText(line.clockMark));
        ClockLabel->repaint();
    }
    // The header repeats the clock the board shows: held from before the play, or a line's mark.
    ExtraPbpHeader->setText(ClockLabel->text());
    if (line.lampLit) {
        GoalLamp->setGeometry(IcePicture->rect());
        GoalLamp->raise();
        GoalLamp->show();
    }
    if (line.unitBack.side == 1 || line.unitBack.side == 2) showUnitBack(line.unitBack);
}

void GameWindow::showUnitBack(const PresentedLine::UnitBack& unit) {
    // The lineup otherwise keeps the skaters the play began with until its end: the side made
    // whole shows its full unit from the line that brings the skater back.
    QTableWidget* grid = TeamGrid[static_cast<std::size_t>(unit.side)];
    if (grid->columnCount() < 3) return;
    for (int p = 1; p <= 5 && p < grid->rowCount(); ++p) {
        const PresentedLine::UnitBackRow& row = unit.rows[static_cast<std::size_t>(p)];
        const bool nobody = row.slot < 1;
        const std::array<std::string, 3> cells =
            nobody ? std::array<std::string, 3>{screen::kDashes, screen::kDashes, screen::kDashes}
                   : std::array<std::string, 3>{screen::positionCode(sources_.words, p), row.name,
                                                screen::lineupEnergyText(row.energy)};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* item = grid->item(p, c);
            if (item == nullptr) grid->setItem(p, c, item = new QTableWidgetItem);
            item->setText(fromRecordText(cells[static_cast<std::size_t>(c)]));
        }
    }
}

void GameWindow::ShowPlayEnd(const PlayPresentation& play) {
    // The end of the game covers the play calls; any other play uncovers them. The log gets the
    // line that closes the play.
    if (play.coverPlayBox)
        HidePicture->cover(*TeamLabel[1], *TeamLabel[2]);
    else
        HidePicture->hide();
    logLine(kReplaySeparator);
    ReplayList->addItem(platform::qt::fromRecordText(kReplaySeparator));
    PlayerReturnLabel->setText(fromRecordText(play.returnNote));
    PlayerReturnLabel->setStyleSheet({});
    PlayerReturnLabel->setMinimumWidth(0);
    PlayerReturnLabel->setVisible(!play.returnNote.empty());
    if (play.resultWord.empty()) return;
    pbpStatBack_ = play.resultBack;
    restyle(PbpStatLabel, colourStyle(platform::colours::Black, play.resultBack));
    PbpStatLabel->setText(fromRecordText(play.resultWord));
    PbpStatLabel->show();
}

void GameWindow::HideGoalLamp() { GoalLamp->hide(); }

void GameWindow::HideTurnoverIcon() { TurnoverIcon->hide(); }

void GameWindow::ShowSpotlights(const engine::Game& game, const SpotlightShow& show) {
    HideSpotlights();
    static const core::WordTables stockWords = [] {
        core::WordTables w;
        const std::array<const char*, 7> codes = {"", "LW", "C", "RW", "D", "D", "G"};
        for (std::size_t i = 1; i < codes.size(); ++i) w.PositionCodes[i] = codes[i];
        return w;
    }();
    const core::WordTables& words = sources_.words ? *sources_.words : stockWords;
    const int orientation = IcePicture->orientation();
    const double W = platform::qt::pixelsToTwips(IcePicture->width());
    const double H = platform::qt::pixelsToTwips(IcePicture->height());
    // Every card is sized alike; its width places the cards side by side. A rink too narrow for
    // the row of cards shrinks them all, so none covers another.
    const double across = 0.73 * 0.97 * H * (static_cast<double>(show.choice.cards.size()) * 1.1) + 200;
    const double scale = orientation == 0 && across > W ? W / across : 1.0;
    const double w = 0.73 * (orientation == 0 ? 0.95 * H : 0.47 * H) * scale;
    for (std::size_t i = 0; i < show.choice.cards.size() && i < show.captions.size(); ++i) {
        const SpotlightCard& c = show.choice.cards[i];
        const auto k = static_cast<std::size_t>(c.card);
        if (k < 1 || k > 3) continue;
        if (!CardPicture[k]) {
            CardPicture[k] = new PlayerCardView(IcePicture);
            CardPicture[k]->setObjectName(QString("CardPicture%1").arg(c.card));
            // "X" clears the rink of every card, the marker card left up beneath them too.
            connect(CardPicture[k], &PlayerCardView::closeClicked, this, [this] {
                HideSpotlights();
                if (cards_ != nullptr) cards_->hideCard();
            });
        }
        const SpotlightPlace at = PlaceSpotlight(show.choice.layout, c.card, orientation, W, H, w);
        MouseOverPlacement place = PlaceMouseOverCard(orientation, c.card, W, H, H, 0, at.left, at.top);
        if (scale < 1.0) {
            place.W *= scale;
            place.H *= scale;
            place.top = H / 2 - place.H / 2;
            place.left = std::clamp(at.left, 100.0, std::max(100.0, W - place.W - 100));
        }
        MouseOverCardLook look = CardLookAt(place, shown_.scoreboard.teams[static_cast<std::size_t>(c.side)],
                                            sources_.photoFolder);
        look.closeButton = show.closeAfterMs == 0;
        PlayerCardFace face =
            MouseOverCardFace(game, sources_.league, words, {c.side, c.slot, c.position}, c.card, look);
        // The event takes the ratings' place on the badge; the last line is not shown.
        CardLine& badge = face.lines[4];
        badge.text = show.captions[i];
        face.lines[20].visible = false;
        face.badgeRect.width = 0.6 * face.W;
        face.badgeRect.height = 1.15 * badge.rect.height;
        face.badgeRect.left = badge.rect.left + badge.rect.width / 2 - face.badgeRect.width / 2;
        face.badgeRect.top = badge.rect.top + badge.rect.height / 2 - face.badgeRect.height / 2;
        if (c.event == SpotlightEvent::Goal && c.card == 1) {
            // The scorer's badge turns over: filled in the name line's back colour, its border
            // and text in the fore colour.
            face.badgeInverted = true;
            badge.style = CardLineStyle::TeamFore;
        }
        if (c.event == SpotlightEvent::GreatSave) {
            const CardLine& top = face.lines[0];
            // 0.8 of the name line's size; the card's labels are drawn at 0.7 of it.
            badge.fontScale = 0.8 / kCardLabelShare;
            badge.rect.width = 0.55 * face.W;
            badge.rect.left = top.rect.left + top.rect.width / 2 - badge.rect.width / 2;
        }
        PlayerCardView* card = CardPicture[k];
        card->setGeometry(platform::qt::twipsToPixels(place.left), platform::qt::twipsToPixels(place.top),
                          platform::qt::twipsToPixels(place.W), platform::qt::twipsToPixels(place.H));
        card->setFace(face);
        card->raise();
        card->show();
    }
    if (show.showTip && !cardTipShown_ && CardPicture[1] && CardPicture[1]->isVisible()) {
        cardTipShown_ = true;
        platform::qt::dialogs().message(this, kSpotlightTipText, kSpotlightTipTitle);
        if (cardTipSeen) cardTipSeen();
    }
    // Timed cards carry no "X": the hourglass tells the user the game goes on when they go.
    bool anyShown = false;
    for (std::size_t k = 1; k <= 3; ++k)
        anyShown = anyShown || (CardPicture[k] && CardPicture[k]->isVisible());
    if (show.closeAfterMs > 0 && anyShown) {
        setCursor(Qt::WaitCursor);
        spotlightWait_ = true;
    }
}

void GameWindow::HideSpotlights() {
    for (std::size_t k = 1; k <= 3; ++k)
        if (CardPicture[k]) CardPicture[k]->hide();
    if (std::exchange(spotlightWait_, false)) unsetCursor();
}

void GameWindow::RedrawFirstPbpLabel(const engine::Game&) {
    if (drawingHeld_) return;
    // The log takes a play's lines as the panel shows them, never from the engine's buffer: the
    // buffer holds the whole play, its result included, before its first line has been read.
    paintPlayByPlay();
}

void GameWindow::logLine(const std::string& text) {
    // The log keeps the lines once the engine clears them, so the user reads what happened while
    // deciding.
    playLog_.emplace_back(platform::TrimSpacesView(text));
    std::size_t dropped = 0;
    if (playLog_.size() > kPlayLogLines) {
        dropped = playLog_.size() - kPlayLogLines;
        playLog_.erase(playLog_.begin(), playLog_.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    if (!playLogOnPanel_) {
        paintPlayByPlay();
        return;
    }
    // The panel holds the log: the new line joins it and the oldest leave, instead of the whole
    // log being written again at every line.
    playLogWriting_ = true;
    PlayByPlay->appendPlainText(fromRecordText(playLog_.back()));
    if (dropped > 0) {
        QTextCursor oldest(PlayByPlay->document());
        oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, static_cast<int>(dropped));
        oldest.removeSelectedText();
    }
    playLogWriting_ = false;
    PlayByPlay->verticalScrollBar()->setValue(PlayByPlay->verticalScrollBar()->maximum());
}

void GameWindow::ClearPlayLog() {
    playLog_.clear();
    PlayByPlay->clear();
}

void GameWindow::paintPlayByPlay() {
    // Every redraw of the window comes here; the panel is written again only when something
    // other than the log changed it since.
    if (!playLogOnPanel_) {
        QStringList lines;
        for (const std::string& line : playLog_) lines << fromRecordText(line);
        playLogWriting_ = true;
        PlayByPlay->setPlainText(lines.join('\n'));
        playLogWriting_ = false;
        playLogOnPanel_ = true;
    }
    PlayByPlay->verticalScrollBar()->setValue(PlayByPlay->verticalScrollBar()->maximum());
}

void GameWindow::ShowPenaltyCalledPicture() {
    const QRect ice = IcePicture->geometry();
    const int w = PenaltyCalledPicture->width(), h = PenaltyCalledPicture->height();
    if (IcePicture->orientation() == 0)
        PenaltyCalledPicture->move(ice.left() + ice.width() / 2 - w / 2,
                                   ice.top() + ice.height() - h - platform::qt::twipsToPixels(80));
    else
        PenaltyCalledPicture->move(PlayCallLabel->x(), PlayCallLabel->y() - h);
    PenaltyCalledPicture->show();
    PenaltyCalledPicture->raise();
    PenaltyCalledPicture->repaint();
}

}  // namespace gamescreen::ui
