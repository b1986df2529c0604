// The game window's play box: the play-call pictures and their commands, the line-change row,
// the shootout rounds, the turn of the deciding side, and the shooter's panel on the rink.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <span>
#include <utility>

#include "engine/game/StoredFlags.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/panels/CoachPanel.h"
#include "gamescreen/panels/ShootoutPanel.h"
#include "gamescreen/panels/ShootoutShooterList.h"
#include "gamescreen/rink/RinkPictureChoice.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "gamescreen/ui/LineupMouseOverPanel.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "gamescreen/ui/PlayBoxCover.h"
#include "gamescreen/ui/RinkPicture.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"

namespace gamescreen::ui {

namespace {

using platform::qt::colourStyle;
using platform::qt::fromRecordText;

// The title label of a situation picture, by the form's name for it.
QString PlayCallTitleName(const QString& picture) {
    static const std::map<QString, QString> kTitles = {
        {"BalancedPlayCallPicture", "SelectHowToProceed"}, {"PowerPlayPlayCallPicture", "PowerPlayCallLabel"},
        {"ShortHandPlayCallPicture", "ShorthandedLabel"},  {"PenaltyShotPlayCallPicture", "PenaltyShotLabel"},
        {"EmptyNetPlayCallPicture", "EmptyNetLabel"},      {"RushPlayCallPicture", "RushLabel"},
        {"OffensePlayCallPicture", "OffenseZoneLabel"}};
    const auto it = kTitles.find(picture);
    return it != kTitles.end() ? it->second : picture + "Label";
}

}  // namespace

QWidget* GameWindow::buildPlayBox() {
    auto* box = new QWidget;
    box->setObjectName("PlayBoxPicture");
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);

    PowerPlayStatPicture = new QWidget(box);
    PowerPlayStatPicture->setObjectName("PowerPlayStatPicture");
    auto* stat = new QVBoxLayout(PowerPlayStatPicture);
    stat->setContentsMargins(0, 0, 0, 0);
    stat->setSpacing(0);
    for (std::size_t i = 0; i < 2; ++i) {
        PowerPlayStatPictureLabel[i] =
            namedLabel(QString("PowerPlayStatPictureLabel%1").arg(i), {}, PowerPlayStatPicture);
        stat->addWidget(PowerPlayStatPictureLabel[i]);
    }
    PowerPlayStatPicture->hide();
    v->addWidget(PowerPlayStatPicture);

    auto* frame = new QWidget(box);
    frame->setObjectName("PlayCallFrame");
    HidePicture = new PlayBoxCover(frame);
    auto* panels = new QHBoxLayout(frame);
    panels->setContentsMargins(0, 0, 0, 0);
    auto panel = [&](const QString& name, const QString& title) {
        auto* w = new QWidget(frame);
        w->setObjectName(name);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(2, 2, 2, 2);
        if (!title.isEmpty()) l->addWidget(namedLabel(PlayCallTitleName(name), title, w));
        panels->addWidget(w);
        w->hide();
        return w;
    };
    auto click = [this](QPushButton* b, PlayCallPanelKind kind, int option) {
        connect(b, &QPushButton::clicked, this, [this, kind, option] {
            playCallPressed(kind, option);
            emit playCallClicked(kind, option);
        });
    };
    // Options 1.. of a panel, one a button named `name` and the option, or by `names` where each
    // has a name of its own; `captions` where the panel gives them their text here.
    auto options = [&](auto& commands, const char* name, QWidget* picture, PlayCallPanelKind kind,
                       std::initializer_list<const char*> captions = {},
                       std::initializer_list<const char*> names = {}) {
        for (std::size_t i = 1; i < commands.size(); ++i) {
            QPushButton*& b = commands[i];
            b = namedButton(
                i <= names.size() ? QString(names.begin()[i - 1]) : QString("%1%2").arg(name).arg(i),
                picture);
            if (i <= captions.size()) b->setText(captions.begin()[i - 1]);
            picture->layout()->addWidget(b);
            click(b, kind, static_cast<int>(i));
        }
    };

    BalancedPlayCallPicture = panel("BalancedPlayCallPicture", "Select how to proceed:");
    options(OffenseCommand, "OffenseCommand", BalancedPlayCallPicture, PlayCallPanelKind::Balanced);
    PowerPlayPlayCallPicture = panel("PowerPlayPlayCallPicture", "Power Play");
    options(PowerPlayCommand, "PowerPlayCommand", PowerPlayPlayCallPicture, PlayCallPanelKind::PowerPlay);
    ShortHandPlayCallPicture = panel("ShortHandPlayCallPicture", "Shorthanded");
    options(ShortHandCommand, "ShortHandCommand", ShortHandPlayCallPicture, PlayCallPanelKind::ShortHanded);
    PenaltyShotPlayCallPicture = panel("PenaltyShotPlayCallPicture", "Penalty Shot");
    PenaltyShotPlayerLabel = namedLabel("PenaltyShotPlayerLabel", {}, PenaltyShotPlayCallPicture);
    PenaltyShotPlayCallPicture->layout()->addWidget(PenaltyShotPlayerLabel);
    PenaltyShotCommand = namedButton("PenaltyShotCommand", PenaltyShotPlayCallPicture);
    PenaltyShotPlayCallPicture->layout()->addWidget(PenaltyShotCommand);
    click(PenaltyShotCommand, PlayCallPanelKind::PenaltyShot, 1);
    ShootOutPlayCallPicture = panel("ShootOutPlayCallPicture", {});
    ShootOutRoundLabel = namedLabel("ShootOutRoundLabel", {}, ShootOutPlayCallPicture);
    ShootOutPlayCallPicture->layout()->addWidget(ShootOutRoundLabel);
    ShootOutList = new QComboBox(ShootOutPlayCallPicture);
    ShootOutList->setObjectName("ShootOutList");
    ShootOutPlayCallPicture->layout()->addWidget(ShootOutList);
    connect(ShootOutList, &QComboBox::activated, this,
            [this](int row) { emit shootoutShooterChosen(ShootOutList->itemData(row).toInt()); });
    // The result of an attempt entered by hand, over the shoot button.
    auto* entryList = new QListWidget(ShootOutPlayCallPicture);
    entryList->setObjectName("ManualEntryList99");
    ShootOutPlayCallPicture->layout()->addWidget(entryList);
    ShootOutCommand = namedButton("ShootOutCommand", ShootOutPlayCallPicture);
    ShootOutPlayCallPicture->layout()->addWidget(ShootOutCommand);
    click(ShootOutCommand, PlayCallPanelKind::Shootout, 1);
    EmptyNetPlayCallPicture = panel("EmptyNetPlayCallPicture", "* Opponent Empty Net *");
    options(EmptyNetCommand, "EmptyNetCommand", EmptyNetPlayCallPicture, PlayCallPanelKind::EmptyNet, {},
            {"EmptyNetShootCommand", "EmptyNetAdvanceCommand", "EmptyNetClearCommand"});
    RushPlayCallPicture = panel("RushPlayCallPicture", "Rush!");
    options(RushCommand, "RushCommand", RushPlayCallPicture, PlayCallPanelKind::Rush,
            {"1-Rush", "2-Setup", "3-Clear"}, {"RushCommand", "RushSetupCommand", "RushClearCommand"});
    ShooterPlayCallPicture = panel("ShooterPlayCallPicture", "Shooter");
    options(ShooterCommand, "ShooterCommand", ShooterPlayCallPicture, PlayCallPanelKind::Shooter,
            {"1-Shoot", "2-Penetrate", "3-Pass", "4-Clear"},
            {"ShootCommand", "PenetrateCommand", "PassCommand", "PassSafeCommand"});
    OffensePlayCallPicture = panel("OffensePlayCallPicture", "Offensive Zone");
    PlayCallList = new QListWidget(OffensePlayCallPicture);
    PlayCallList->setObjectName("PlayCallList");
    PlayCallList->setFocusPolicy(Qt::NoFocus);
    PlayCallList->setMaximumHeight(110);
    // The rows are laid out in columns of characters: a fixed-width font keeps them aligned.
    QFont rows(QStringLiteral("Consolas"));
    rows.setStyleHint(QFont::TypeWriter);
    rows.setFixedPitch(true);
    PlayCallList->setFont(rows);
    OffensePlayCallPicture->layout()->addWidget(PlayCallList);
    connect(PlayCallList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        playCallPressed(PlayCallPanelKind::Offense, item->data(Qt::UserRole).toInt());
        emit playCallClicked(PlayCallPanelKind::Offense, item->data(Qt::UserRole).toInt());
    });
    auto* zoneRow = new QHBoxLayout;
    const std::array<const char*, 5> zoneCaptions = {"7-Shoot", "8-Pass/Cycle", "9-Dump", "0-Retreat",
                                                     "Continue"};
    const std::array<const char*, 5> zoneNames = {"OffensePlayCallShootCommand", "OffensePlayCallPassCommand",
                                                  "OffensePlayCallClearCommand", "RetreatCommand",
                                                  "ContinueOffenseZoneCommand"};
    for (int i = 7; i <= 11; ++i) {
        auto*& b = OffenseZoneCommand[static_cast<std::size_t>(i)];
        b = namedButton(zoneNames[static_cast<std::size_t>(i - 7)], OffensePlayCallPicture);
        b->setText(zoneCaptions[static_cast<std::size_t>(i - 7)]);
        zoneRow->addWidget(b);
        click(b, PlayCallPanelKind::Offense, i);
    }
    static_cast<QVBoxLayout*>(OffensePlayCallPicture->layout())->addLayout(zoneRow);
    for (QWidget* w : {BalancedPlayCallPicture, PowerPlayPlayCallPicture, ShortHandPlayCallPicture,
                       PenaltyShotPlayCallPicture, ShootOutPlayCallPicture, EmptyNetPlayCallPicture,
                       RushPlayCallPicture, ShooterPlayCallPicture, OffensePlayCallPicture})
        static_cast<QVBoxLayout*>(w->layout())->addStretch();
    v->addWidget(frame, 1);

    FinalScoreLabel = namedLabel("FinalScoreLabel", {}, box);
    FinalScoreLabel->setAlignment(Qt::AlignCenter);
    QFont finalFont = FinalScoreLabel->font();
    finalFont.setPointSize(finalFont.pointSize() + 4);
    finalFont.setBold(true);
    FinalScoreLabel->setFont(finalFont);
    FinalScoreLabel->hide();
    v->addWidget(FinalScoreLabel);

    auto* lineChange = new QWidget(box);
    lineChange->setObjectName("LineCommandsRow");
    auto* lc = new QHBoxLayout(lineChange);
    lc->setContentsMargins(0, 0, 0, 0);
    LineChangeLabel = namedLabel("LineChangeLabel", {}, lineChange);
    LineChangeLabel->hide();
    TimeoutCommand = namedButton("TimeoutCommand", lineChange);
    TimeoutCommand->setText("Timeout");
    // The watched game's and the zoom stop's button stands on the rink, out of any layout.
    PauseCommand = namedButton("PauseCommand", IcePicture);
    PauseCommand->setText("Continue");
    PauseCommand->hide();
    // Replay stays within reach while the line-change row is away (a watched game).
    ReplayCommand = namedButton("ReplayCommand", box);
    ReplayCommand->setText("Replay");
    connect(ReplayCommand, &QPushButton::clicked, this, [this] { onReplayClicked(); });
    // "Strategy" and "PBP" stand beside it and wait as the play calls do.
    StrategyCommand = namedButton("StrategyCommand", box);
    StrategyCommand->setText("Strategy");
    SummaryCommand = namedButton("SummaryCommand", box);
    SummaryCommand->setText("PBP");
    connect(StrategyCommand, &QPushButton::clicked, this, [this] {
        if (!OtherMachineDecides() && !PauseCommand->isVisible()) emit strategyCommandClicked();
    });
    connect(SummaryCommand, &QPushButton::clicked, this, [this] {
        if (!OtherMachineDecides() && !PauseCommand->isVisible()) emit playByPlayReportChosen();
    });
    BoxCommand = namedButton("BoxCommand", box);
    BoxCommand->setText("Box");
    connect(BoxCommand, &QPushButton::clicked, this, [this] {
        if (!OtherMachineDecides() && !PauseCommand->isVisible()) emit boxCommandClicked();
    });
    PullGoalieCommand = namedButton("PullGoalieCommand", lineChange);
    PullGoalieCommand->setText("Goalie");
    connect(PauseCommand, &QPushButton::clicked, this, [this] { emit pauseClicked(); });
    connect(PullGoalieCommand, &QPushButton::clicked, this, [this] { emit goalieClicked(); });
    CPUCommand = namedButton("CPUCommand", lineChange);
    CPUCommand->setText("CPU");
    ContinueCommand = namedButton("ContinueCommand", lineChange);
    ContinueCommand->setText("Continue");
    ContinueCommand->hide();
    // The commands that answer a decision stand out in dark green: the computer's call, the
    // continue box's "Continue" (shown only while it takes the click) and the even-strength calls.
    // A command out of reach (the computer's call between the user's decisions) looks it.
    const QString active = QStringLiteral("QPushButton:enabled { %1 }")
                               .arg(colourStyle(platform::colours::Black, platform::Rgb(0, 192, 0)));
    for (QPushButton* b : {CPUCommand, ContinueCommand}) b->setStyleSheet(active);
    for (std::size_t i = 1; i < OffenseCommand.size(); ++i) OffenseCommand[i]->setStyleSheet(active);
    connect(CPUCommand, &QPushButton::clicked, this, [this] {
        playCallPressed(PlayCallPanelKind::Window, kCpuOption);
        emit playCallClicked(PlayCallPanelKind::Window, kCpuOption);
    });
    connect(ContinueCommand, &QPushButton::clicked, this, [this] {
        playCallPressed(PlayCallPanelKind::Window, kContinueOption);
        emit playCallClicked(PlayCallPanelKind::Window, kContinueOption);
    });
    connect(TimeoutCommand, &QPushButton::clicked, this,
            [this] { emit playCallClicked(PlayCallPanelKind::Window, kTimeoutOption); });
    LinePotentialLabel = namedLabel("LinePotentialLabel", {}, box);
    // Its row is kept while it is hidden: the line shows and goes from play to play, and the play
    // buttons above it must not move under the user's pointer when it does.
    QSizePolicy keepRow = LinePotentialLabel->sizePolicy();
    keepRow.setRetainSizeWhenHidden(true);
    LinePotentialLabel->setSizePolicy(keepRow);
    LinePotentialLabel->hide();
    v->addWidget(LinePotentialLabel);
    ShootOutGrid = namedGrid("ShootOutGrid");
    ShootOutGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShootOutGrid->setFixedHeight(3 * ShootOutGrid->verticalHeader()->defaultSectionSize() + 4);
    ShootOutGrid->hide();
    v->addWidget(ShootOutGrid);
    lc->addStretch();
    lc->addWidget(CPUCommand);
    lc->addWidget(PullGoalieCommand);
    lc->addWidget(TimeoutCommand);
    if (RollLinesCommand != nullptr) {
        lc->insertWidget(lc->indexOf(PullGoalieCommand), RollLinesCommand);
        lc->insertWidget(lc->indexOf(PullGoalieCommand) + 1, CancelLineChangesCommand);
    }
    v->addWidget(lineChange);
    auto* commands = new QHBoxLayout;
    // "Continue" of the continue box and the line-change note lead the row under the line
    // commands: the row above is full, and the play box keeps its width whichever decision it
    // shows.
    commands->addWidget(ContinueCommand);
    commands->addWidget(LineChangeLabel);
    commands->addStretch();
    commands->addWidget(StrategyCommand);
    commands->addWidget(SummaryCommand);
    commands->addWidget(ReplayCommand);
    commands->addWidget(BoxCommand);
    v->addLayout(commands);
    return box;
}

void GameWindow::HidePlayCallPictures() {
    for (QWidget* w : {BalancedPlayCallPicture, PowerPlayPlayCallPicture, ShortHandPlayCallPicture,
                       PenaltyShotPlayCallPicture, ShootOutPlayCallPicture, EmptyNetPlayCallPicture,
                       RushPlayCallPicture, ShooterPlayCallPicture, OffensePlayCallPicture})
        w->hide();
}

void GameWindow::ShowContinueCommand() { ShowPauseCommand("Continue", platform::Rgb(0, 255, 0)); }

// The rounds of a shootout under the play box; a penalty shot, like a shootout attempt, leaves
// the computer, continue and timeout commands idle.
void GameWindow::paintShootout(const engine::Game& game) {
    const engine::Word s = game.flow.PlaySituation;
    const bool shootout = s == engine::Word::Shootout;
    // The continue command comes back with the next decision; the computer command with the
    // turn indicator, the timeout at the next faceoff.
    const bool shot = shootout || s == engine::Word::PenaltyShot;
    for (QPushButton* b : {CPUCommand, TimeoutCommand})
        if (shot) b->setEnabled(false);
    ContinueCommand->setEnabled(!shot);
    if (shootout) {
        fillGrid(ShootOutGrid, ShootoutGrid(game, sources_.league));
        PlayPotentialLabel->hide();
    }
    ShootOutGrid->setVisible(shootout);
    paintShootoutImages(game);
}

// The home team's own rink once it loads; the stock rink otherwise. Loaded again only when the
// picture to show changes (a new game, the other orientation).
void GameWindow::paintRinkPicture(const engine::Game& game, int orientation) {
    const int home = game.Sides.SideTeam[2];
    std::optional<std::filesystem::path> path;
    if (home >= 1 && static_cast<std::size_t>(home) < sources_.league.Teams.size())
        path = HomeRinkPicture(sources_.league.Teams[static_cast<std::size_t>(home)], orientation,
                               sources_.rinksFolder);
    const std::filesystem::path wanted = path.value_or(std::filesystem::path());
    if (rinkPicturePath_ && *rinkPicturePath_ == wanted) return;
    rinkPicturePath_ = wanted;
    QPixmap picture;
    if (path) picture.load(QFile::decodeName(path->c_str()));
    IcePicture->setPicture(picture);
}

void GameWindow::buildPlayCallTeamImages() {
    // A small square beside the picture's title, no taller than the title: the picture keeps its
    // height with its team's picture or without, so nothing round the play box moves.
    auto image = [](const QString& name, QWidget* picture) {
        auto* label = new QLabel(picture);
        label->setObjectName(name);
        label->setScaledContents(true);
        auto* column = qobject_cast<QVBoxLayout*>(picture->layout());
        QLabel* title = picture->findChild<QLabel*>(PlayCallTitleName(picture->objectName()));
        const int side = title != nullptr ? title->sizeHint().height() : 2 * label->fontMetrics().height();
        label->setFixedSize(side, side);
        label->hide();
        const int at = column != nullptr && title != nullptr ? column->indexOf(title) : -1;
        if (at < 0) return label;
        column->removeWidget(title);
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(title, 1);
        column->insertLayout(at, row);
        return label;
    };
    BalancedImage = image("BalancedImage", BalancedPlayCallPicture);
    // The even-strength picture names whose call it is: the coach's.
    if (auto* row = qobject_cast<QHBoxLayout*>(BalancedImage->parentWidget()->layout()->itemAt(0)->layout()))
        row->insertWidget(1, namedLabel("CoachLabel", "Coach", BalancedPlayCallPicture));
    PowerPlayImage = image("PowerPlayImage", PowerPlayPlayCallPicture);
    ShortHandImage = image("ShortHandImage", ShortHandPlayCallPicture);
    OffenseZoneImage = image("OffenseZoneImage", OffensePlayCallPicture);
    EmptyNetImage = image("EmptyNetImage", EmptyNetPlayCallPicture);
    RushImage = image("RushImage", RushPlayCallPicture);
    PlayerShootBoxImage = image("PlayerShootBoxImage", ShooterPlayCallPicture);
}

void GameWindow::paintPlayCallTeamImages(int side) {
    const QLabel* team = TeamImage[static_cast<std::size_t>(side == 2 ? 2 : 1)];
    const QPixmap picture = team->isHidden() ? QPixmap() : team->pixmap();
    for (QLabel* image : {BalancedImage, PowerPlayImage, ShortHandImage, OffenseZoneImage, EmptyNetImage,
                          PlayerShootBoxImage, RushImage}) {
        image->setPixmap(picture);
        image->setVisible(!picture.isNull());
    }
}

void GameWindow::paintPlayCall(const GameScreenModel& m) {
    const PlayCallPanel& p = m.playCall;
    auto buttons = [](std::span<QPushButton* const> widgets, std::span<const PlayCallButton> model) {
        for (std::size_t i = 1; i < widgets.size() && i < model.size(); ++i) {
            widgets[i]->setText(platform::qt::fromRecordText(model[i].caption));
            widgets[i]->setVisible(model[i].visible);
        }
    };
    buttons(OffenseCommand, p.offense);
    buttons(PowerPlayCommand, p.power);
    buttons(ShortHandCommand, p.shortHand);
    buttons(EmptyNetCommand, p.emptyNetButtons);
    for (std::size_t i = 1; i < EmptyNetCommand.size() && i < p.emptyNetButtons.size(); ++i)
        EmptyNetCommand[i]->setEnabled(p.emptyNetButtons[i].enabled);
    findChild<QLabel*>("PowerPlayCallLabel")->setText(platform::qt::fromRecordText(p.powerPlayTitle));
    findChild<QLabel*>("ShorthandedLabel")->setText(platform::qt::fromRecordText(p.shortHandedTitle));
    PenaltyShotCommand->setText(platform::qt::fromRecordText(p.penaltyShotButtons[1].caption));
    PenaltyShotPlayerLabel->setText(platform::qt::fromRecordText(p.penaltyShooter));
    ShootOutCommand->setText(platform::qt::fromRecordText(p.shootoutButtons[1].caption));
    QString round = platform::qt::fromRecordText(p.shootoutRoundCaption);
    ShootOutRoundLabel->setText(round.replace('\r', '\n'));
    const ColouredText& team = m.scoreboard.teams[static_cast<std::size_t>(p.side)];
    restyle(ShootOutRoundLabel, colourStyle(team.fore, team.back));

    // One picture at a time: the one the deciding side answers first.
    HidePlayCallPictures();
    switch (p.kind) {
        case PlayCallPanelKind::Balanced:
            BalancedPlayCallPicture->show();
            break;
        case PlayCallPanelKind::PowerPlay:
            PowerPlayPlayCallPicture->show();
            break;
        case PlayCallPanelKind::ShortHanded:
            ShortHandPlayCallPicture->show();
            break;
        case PlayCallPanelKind::PenaltyShot:
            PenaltyShotPlayCallPicture->show();
            break;
        case PlayCallPanelKind::Shootout:
            ShootOutPlayCallPicture->show();
            break;
        case PlayCallPanelKind::EmptyNet:
            EmptyNetPlayCallPicture->show();
            break;
        case PlayCallPanelKind::Rush:
        case PlayCallPanelKind::Shooter:
        case PlayCallPanelKind::Offense:
        case PlayCallPanelKind::Window:
        case PlayCallPanelKind::None:
            break;
    }

    const PowerPlayDisplay& pp = m.powerPlay;
    for (std::size_t i = 0; i < 2; ++i) setColoured(PowerPlayStatPictureLabel[i], pp.lines[i]);
    PowerPlayStatPicture->setVisible(pp.specialTeamsShown);

    LineChangeLabel->setText(m.lineChangeLabelShown ? "Line Changes" : "");
    LineChangeLabel->setStyleSheet({});  // the colours of a continue box's notice are gone
    LineChangeLabel->setVisible(m.lineChangeLabelShown);
    // The pending change stands centred over the rink, just above its bottom edge on the
    // horizontal rink, at its top on the upright one.
    LineChangePendingLabel->hide();
    if (!m.lineChangePending.text.empty()) {
        setColoured(LineChangePendingLabel, m.lineChangePending);
        LineChangePendingLabel->adjustSize();
        const QSize size = LineChangePendingLabel->size();
        const int top = m.rinkOrientation == 1
                            ? 0
                            : IcePicture->height() - size.height() - platform::qt::twipsToPixels(20);
        LineChangePendingLabel->move(IcePicture->width() / 2 - size.width() / 2, top);
        LineChangePendingLabel->raise();
        LineChangePendingLabel->show();
    }
    // The next decision's prompt waits, as the board does, for the play before it to be shown.
    heldLineChanges_.reset();  // the continue box, if one waited, has been answered
    if (lastGame_ != nullptr && promptWaits(*lastGame_))
        heldPrompt_ = m.playCallPrompt;
    else
        paintPlayCallPrompt(m.playCallPrompt);
    // In a shootout and a watched computer game the line and call commands are away; the row
    // stays for "Cards".
    for (QPushButton* b :
         {CPUCommand, PullGoalieCommand, TimeoutCommand, RollLinesCommand, CancelLineChangesCommand})
        if (b != nullptr) b->setVisible(m.lineChangeFrameShown);
    paintGameOver(m);
}

void GameWindow::paintPlayCallPrompt(std::optional<PlayCallPrompt> prompt) {
    heldPrompt_.reset();  // `prompt` is a copy: it may be the held one
    if (prompt && prompt->text.empty()) {
        PlayCallLabel->clear();
        PlayCallLabel->setStyleSheet({});
    } else if (prompt) {
        setColoured(PlayCallLabel, *prompt);
        // The prompt and the even-strength picture's "Select how to proceed:" speak for the
        // deciding team in its own lettering.
        for (QLabel* label : {PlayCallLabel, findChild<QLabel*>("SelectHowToProceed")})
            if (label != nullptr) applyTeamFont(label, prompt->font);
        // The situation pictures' titles read in the deciding team's colours, as its prompt does.
        const QString sheet = colourStyle(prompt->fore, prompt->back);
        for (const char* name :
             {"SelectHowToProceed", "PowerPlayCallLabel", "ShorthandedLabel", "RushLabel", "OffenseZoneLabel",
              "EmptyNetLabel", "PenaltyShotLabel", "PenaltyShotPlayerLabel"})
            if (auto* title = findChild<QLabel*>(name)) restyle(title, sheet);
        // So does the potential line under it, but at the continue box: there the line is of the
        // attack that carries on, in the colours of the side that called it.
        const std::optional<ColouredText> attack =
            lastGame_ != nullptr ? LinePotentialLine(*lastGame_, sources_.league, prompt->text).colours
                                 : std::nullopt;
        restyle(LinePotentialLabel, attack ? colourStyle(attack->fore, attack->back) : sheet);
    }
}

bool GameWindow::promptWaits(const engine::Game& game) const {
    // A redraw from inside a decision (a faceoff's thrown-out centre, say) comes before the play
    // it leads to is queued: what it would prompt is not the next decision yet.
    return BoardHeld() || game.control.DecisionDepth > 0;
}

void GameWindow::ShowDecisionPrompt() {
    if (BoardHeld()) return;
    paintPlayCallPrompt(heldPrompt_);
    PlayPotentialLabel->setVisible(defendedByShown_);
    LinePotentialLabel->setVisible(linePotentialShown_);
    if (heldLineChanges_) paintContinueBoxLineChanges(*heldLineChanges_);
    // The header over the play-by-play catches up with the board's clock.
    ExtraPbpHeader->setText(ClockLabel->text().trimmed() + "   ");
    // The referee of the play's penalty leaves the rink to the decision, but while the penalty
    // is delayed: then he stays on through the decisions until play stops.
    if (lastGame_ != nullptr && lastGame_->box.DelayedPenaltyState != 0)
        ShowPenaltyCalledPicture();
    else
        PenaltyCalledPicture->hide();
}

void GameWindow::ShowHeldGameOverMessage() {
    if (!BoardHeld() && std::exchange(gameOverHeld_, false)) ShowGameOverMessage();
}

void GameWindow::paintGameOver(const GameScreenModel& m) {
    // After the final horn the cover lies over the play calls and nothing of the window's own
    // commands acts any more; every later redraw (a tab chosen, a window closed over the game)
    // keeps it so.
    const bool over = m.gameOver;
    if (over) {
        HidePlayCallPictures();
        HidePicture->cover(*TeamLabel[1], *TeamLabel[2]);
        ContinueCommand->hide();
        HidePauseCommand();
        CPUCommand->setEnabled(false);
        RollLinesCommand->setEnabled(false);
        CancelLineChangesCommand->setEnabled(false);
        // The last play still being shown keeps the board's clock over its lines.
        if (!BoardHeld()) ExtraPbpHeader->setText(fromRecordText(m.scoreboard.clock));
    }
    // Before the end "Goalie" follows the decision point (`ShowTurn`).
    if (over) PullGoalieCommand->setEnabled(false);
    if (cards_ != nullptr) cards_->cardsCommand()->setEnabled(!over);
}

void GameWindow::ShowTurn(const engine::Game& game, bool humanTurn) {
    const bool over = game.flow.GameOver;
    // "Goalie" takes the user's click at his own decisions; while the computer's decision stands
    // on the screen (a watched game paused, a zoom's stop) only where a goalie may be changed
    // without breaking into an attack. A network client follows the host's decision points, the
    // user's own among them, and keeps it open.
    const bool displayed = game.modes.ZoomTarget == engine::Word::None && !game.modes.FastMode;
    if (game.start.NetClient)
        PullGoalieCommand->setEnabled(!over);
    else if (displayed || over)
        PullGoalieCommand->setEnabled(
            GoalieCommandOpen(game, humanTurn, sources_.league.Rules.LeagueRules.PeriodFormat[1]));
    // The computer's shooter waits for the press of the other side's human: only the continue
    // panel answers it.
    const bool shooterWaits = showShootoutContinue(game);
    if (shooterWaits) humanTurn = false;
    // In a network game the machine whose side decides shows the decision uncovered; the other
    // shows the other machine's turn, its play box covered and its indicator red.
    if (const int local = game.start.NetLocalSide; local > 0 && !over) {
        if (game.flow.PuckSide == local || shooterWaits) {
            HidePicture->hide();
        } else {
            humanTurn = false;
            HidePicture->cover(*TeamLabel[1], *TeamLabel[2]);
        }
    }
    const PlayCallPanelKind panel =
        humanTurn ? HumanPanelOf(game, shown_.playCall.kind) : PlayCallPanelKind::None;
    RushPlayCallPicture->setVisible(panel == PlayCallPanelKind::Rush);
    RushCommand[2]->setEnabled(RushSetupAllowed(game));
    ShooterPlayCallPicture->setVisible(panel == PlayCallPanelKind::Shooter);
    ShooterCommand[3]->setEnabled(game.control.ShooterPassAllowed);
    OffensePlayCallPicture->setVisible(panel == PlayCallPanelKind::Offense);
    if (panel == PlayCallPanelKind::Offense) {
        // The rows the engine built for this decision, one per attacking position, with the
        // puck holder's row selected.
        PlayCallList->clear();
        const engine::ParticipantState& rows = game.participants;
        const int rowCount =
            std::clamp(rows.PlayCallLineCount, 0, static_cast<int>(rows.PlayCallLines.size()));
        for (int row = 0; row < rowCount; ++row) {
            auto* item = new QListWidgetItem(
                fromRecordText(rows.PlayCallLines[static_cast<std::size_t>(row)]), PlayCallList);
            item->setData(Qt::UserRole, row + 1);
        }
        if (rows.PlayCallListSelected >= 0 && rows.PlayCallListSelected < rowCount)
            PlayCallList->setCurrentRow(rows.PlayCallListSelected);
        // After a line change in the zone the side may only dump the puck.
        const bool changed = game.flow.LineChangeMade;
        PlayCallList->setEnabled(!changed);
        const engine::ControlState& allowed = game.control;
        OffenseZoneCommand[7]->setEnabled(!changed && allowed.ShootAllowed);
        OffenseZoneCommand[7]->setText(fromRecordText(OffenseShootCaption(game)));
        OffenseZoneCommand[7]->setToolTip(fromRecordText(OffenseShootToolTip(game)));
        OffenseZoneCommand[8]->setEnabled(!changed && allowed.PassAllowed);
        OffenseZoneCommand[9]->setEnabled(allowed.ClearAllowed);
        OffenseZoneCommand[10]->setEnabled(!changed && allowed.RetreatAllowed);
        // A league that leaves the zone's calls to the computer offers only "Continue".
        const bool calls = allowed.ZoneCallsOffered;
        PlayCallList->setVisible(calls);
        for (int i = 7; i <= 10; ++i) OffenseZoneCommand[static_cast<std::size_t>(i)]->setVisible(calls);
        OffenseZoneCommand[11]->setVisible(!calls);
    }
    if (panel == PlayCallPanelKind::Shootout) {
        const QSignalBlocker blockList(ShootOutList);
        ShootOutList->clear();
        const ShootoutListView list = FillShootoutList(game);
        for (const ShootoutListRow& row : list.rows)
            ShootOutList->addItem(fromRecordText(row.text), row.slot);
        // The box names the proposed shooter, whether or not he is one of the rows.
        ShootOutList->setPlaceholderText(fromRecordText(list.proposedText));
        ShootOutList->setCurrentIndex(ShootOutList->findData(game.ice.ActingSlot));
    }
    // The model's picture stays only while a human answers it, and only when the decision is
    // the situation's own (a rush, say, has its own calls).
    if (!humanTurn || over || panel != shown_.playCall.kind)
        for (QWidget* w : {BalancedPlayCallPicture, PowerPlayPlayCallPicture, ShortHandPlayCallPicture,
                           PenaltyShotPlayCallPicture, ShootOutPlayCallPicture, EmptyNetPlayCallPicture})
            w->hide();
    // The coach tab offers the deciding human side's units.
    const int side = game.flow.PuckSide;
    const bool coaching = humanTurn && !over && side >= 1 && side <= 2;
    ForwardLineList->clear();
    DefencePairList->clear();
    if (coaching) {
        // With manual entry up, "Ln-" may have turned the line lists to either side.
        const int linesSide =
            manualEntryPanel != nullptr ? ManualEntryLinesSide(manualEntryPanel->state, game) : side;
        const auto lines = ForwardLineCaptions(game, linesSide);
        for (int u = 1; u <= 4; ++u)
            (new QListWidgetItem(fromRecordText(lines[static_cast<std::size_t>(u)]), ForwardLineList))
                ->setData(Qt::UserRole, u);
        const auto pairs = DefencePairCaptions(game, linesSide);
        for (int u = 1; u <= 3; ++u)
            (new QListWidgetItem(fromRecordText(pairs[static_cast<std::size_t>(u)]), DefencePairList))
                ->setData(Qt::UserRole, u);
        const QSignalBlocker b0(AutoLinesCheck[0]), b1(AutoLinesCheck[1]);
        AutoLinesCheck[0]->setChecked(game.tactics.AutoLinesAlways[static_cast<std::size_t>(side)] != 0);
        AutoLinesCheck[1]->setChecked(game.tactics.AutoLinesAtFaceoffs[static_cast<std::size_t>(side)] != 0);
    }
    for (QCheckBox* c : AutoLinesCheck) c->setEnabled(coaching);
    // The line-change frame shows the lines of the side they are changed for; between the
    // user's turns it keeps what it showed and takes no clicks.
    const bool manualLines = manualEntryPanel != nullptr && manualEntryPanel->state.visible;
    const int linesSide = LinesWorkSide(game, manualLines ? manualEntryPanel->state.ManualEntrySide : 0);
    const bool linesOpen = !over && (coaching || (manualLines && game.modes.ManualEntry));
    const std::array<int, 3> decision{game.flow.PlayNumber, static_cast<int>(game.flow.PlaySituation),
                                      game.flow.PuckSide};
    if (decision != linesDecision_) {
        linesDecision_ = decision;
        linesRedrawn_ = false;
    }
    if (linesOpen) ShowLinesFrame(BuildLinesFrame(game, sources_.league, linesSide, linesRedrawn_));
    linesOpen_ = linesOpen;
    LinesFrame->setEnabled(linesOpen && !ClickToShootShown());
    // A shootout has no lines to change: its panel shows the shooters instead.
    LinesFrame->setVisible(!game.modes.WatchingComputerGame &&
                           game.flow.PlaySituation != engine::Word::Shootout);
    if (coaching) {
        // The panel's own loading stores nothing.
        const StrategyView v = StrategyViewOf(game, side);
        const QSignalBlocker a(AggressivenessScroll), f(ForecheckScroll), d(DefDepthScroll),
            c(ChangesApplyCheck);
        AggressivenessScroll->setValue(v.aggressiveness);
        ForecheckScroll->setValue(v.forecheck);
        DefDepthScroll->setValue(v.depth);
        ChangesApplyCheck->setChecked(v.shiftOnly);
        const QSignalBlocker os(OffenseSystemList), oz(OffenseZoneScroll);
        if (v.offenseSystem < 0) OffenseSystemList->clearSelection();
        OffenseSystemList->setCurrentRow(v.offenseSystem);
        OffenseZoneScroll->setValue(v.zoneEntry);
        ForecheckLabel->setText(platform::qt::fromRecordText(v.forecheckLabel));
        const int other = 3 - side;
        const int own = game.ice.SkatersOnIce[static_cast<std::size_t>(side)];
        const int theirs = game.ice.SkatersOnIce[static_cast<std::size_t>(other)];
        CoachTabStrengthLabel->setText(own > theirs   ? " Power Play "
                                       : own < theirs ? " Penalty Kill "
                                                      : " Even Strength ");
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{AggressivenessScroll, ForecheckScroll, DefDepthScroll,
                                         ChangesApplyCheck, OffenseSystemList, OffenseZoneScroll})
        w->setEnabled(coaching);
    const bool continueBox = humanTurn && game.flow.PlaySituation == engine::Word::ContinueBox;
    ContinueCommand->setVisible(continueBox);
    // A shootout or penalty-shot attempt is the user's own to take: "CPU" idles there, as its key does.
    const bool attempt = game.flow.PlaySituation == engine::Word::Shootout ||
                         game.flow.PlaySituation == engine::Word::PenaltyShot;
    CPUCommand->setEnabled(humanTurn && !over && !attempt);
    restyle(ControlShape, humanTurn && !over ? "background-color: #00ff00;" : "background-color: #ff0000;");
    // Whose turn it is tells only between two machines; on one the panel itself shows it.
    ControlShape->setVisible(game.start.NetLocalSide > 0 || game.start.NetHost || game.start.NetClient);
    // The final score waits, as the board does, for the last play to be shown.
    const bool finalShown = over && !BoardHeld();
    if (finalShown) {
        FinalScoreLabel->setText(fromRecordText(FinalScoreText(game, sources_.league)));
        const std::array<int, 3> scores = ShownSideScores(game);
        ScoreLabel[1]->setText(QString::number(scores[1]));
        ScoreLabel[2]->setText(QString::number(scores[2]));
    }
    FinalScoreLabel->setVisible(finalShown);
}

void GameWindow::HideLineupPopUp() {
    if (cards_ != nullptr && cards_->lineupPanel() != nullptr) cards_->lineupPanel()->hide();
}

void GameWindow::playCallPressed(PlayCallPanelKind kind, int option) {
    using Kind = PlayCallPanelKind;
    // The play's spotlight cards go once a team or skater call, or the continue box's
    // "Continue", is pressed; the shooter's pass puts them away even when the press is refused.
    const bool pass = kind == Kind::Shooter && option == 3;
    const bool cpu = kind == Kind::Window && option == kCpuOption;
    const bool continuing = kind == Kind::Window && option == kContinueOption;
    const bool cards = kind == Kind::Balanced || kind == Kind::PowerPlay || kind == Kind::ShortHanded ||
                       kind == Kind::Shooter || kind == Kind::PenaltyShot ||
                       (kind == Kind::EmptyNet && option == 3) ||
                       (kind == Kind::Offense && option >= 1 && option <= 9) || cpu || continuing;
    if (!cards) return;
    if (!pass && (OtherMachineDecides() || PauseCommand->isVisible())) return;
    // "CPU" on a network machine is for its own side's decision only.
    if (cpu && lastGame_ != nullptr && lastGame_->start.NetLocalSide > 0 &&
        lastGame_->flow.PuckSide != lastGame_->start.NetLocalSide)
        return;
    HideSpotlights();
    // The dump also puts the lineup pop-up away.
    if (kind == Kind::Offense && option == 9) HideLineupPopUp();
}

}  // namespace gamescreen::ui
