#include "shell/ui/GameTeamsPick.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "shell/TeamRosterPreview.h"

namespace shell {

namespace {

using platform::qt::colourStyle;
using platform::qt::fromRecordText;
using platform::qt::toRecordText;

constexpr double kScreenHeightShare = 0.85;
constexpr double kDesignedWidthPerHeight = 1.45;

// An empty white picture, as before any pick.
void clearPickPicture(QLabel& picture) {
    picture.clear();
    picture.setStyleSheet(colourStyle(0, 0xFFFFFF));
}

// No team on the side: its name in white on red over an empty white picture.
void clearPickPreview(QLabel& label, QLabel& picture, int side) {
    label.setText(side == 1 ? "Visiting Team" : "Home Team");
    label.setStyleSheet(colourStyle(0xFFFFFF, 0x0000FF));
    clearPickPicture(picture);
}

void fillPickTeams(QComboBox* list, const core::TeamTable& teams) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const int t : ChooserTeamNumbers(teams)) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        std::string name = team.City.substr(0, 20);
        name.resize(20, ' ');
        list->addItem(fromRecordText(name), t);
    }
    // Nothing is picked until the user picks: a side without a team is refused at Play.
    list->setCurrentIndex(-1);
}

}  // namespace

GameTeamsPick::GameTeamsPick(GameStartContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), keep_(ctx.session.league) {
    setObjectName("HKGameTeams2008");
    const QString caption = platform::qt::fromRecordText(TeamChooserCaption(*ctx.state.game));
    setWindowTitle(caption);
    CaptionLabel = new QLabel(caption, this);
    VisitorList = new QComboBox(this);
    HomeList = new QComboBox(this);
    VisitorList->setObjectName("TeamList1");
    HomeList->setObjectName("TeamList2");
    fillPickTeams(VisitorList, ctx.session.league.Teams);
    fillPickTeams(HomeList, ctx.session.league.Teams);
    // The game's date: the calendar keeps the last month and day picked, in the league's season
    // (from January on its second year, as every date the chooser offers).
    MonthView = new QCalendarWidget(this);
    MonthView->setObjectName("MonthView");
    const engine::Game& g = *ctx.state.game;
    const int keptMonth = ctx.flags.CalendarDate[0];
    const QDate last(ChooserCalendarYear(ctx.session.league.Teams, keptMonth), keptMonth, g.start.GameDay);
    const ChooserDay league = LeagueChooserDate(ctx.session.league);
    MonthView->setSelectedDate(last.isValid() ? last : QDate(league.year, league.month, league.day));
    // A playoff game is played after the regular season: its day comes from the league's games.
    if (g.Sides.GameKind == "L" && g.Sides.PlayoffGame)
        if (const auto playoffs = PlayoffChooserDate(ctx.session.league))
            MonthView->setSelectedDate(QDate(playoffs->year, playoffs->month, playoffs->day));
    PlayCommand = new QPushButton("&Play", this);
    PlayCommand->setObjectName("PlayCommand");
    CancelCommand = new QPushButton("&Cancel", this);
    CancelCommand->setObjectName("CancelCommand");

    auto* form = new QFormLayout;
    auto* previews = new QHBoxLayout;
    const bool leagueGame = g.Sides.GameKind == "L";
    // An exhibition posts nothing, so the active league's tables go back as the form found them,
    // whatever folders its sides loaded from. A league game's teams all come from the league.
    if (g.Sides.GameKind == "E") keep_.keep();
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        TeamFrame[i] = new QGroupBox(side == 1 ? "Visiting Team" : "Home Team", this);
        TeamFrame[i]->setObjectName(side == 1 ? "Frame1" : "Frame3");
        TeamDir[i] = new QListWidget(TeamFrame[i]);
        TeamDir[i]->setObjectName("TeamDir" + QString::number(side));
        TeamDir[i]->setFixedHeight(TeamDir[i]->fontMetrics().height() * 7);
        // A league game's teams all come from the league folder: its lists are covered.
        TeamDir[i]->setVisible(!leagueGame);
        showFolderList(side, ctx.session.league.LeagueFolder);
        connect(
            TeamDir[i], &QListWidget::itemClicked, this, [this, side] { onTeamDirClicked(side); },
            Qt::QueuedConnection);
        TeamLabel[i] = new QLabel(this);
        TeamLabel[i]->setObjectName("TeamLabel" + QString::number(side));
        TeamLabel[i]->setTextFormat(Qt::PlainText);
        TeamRosterPicture[i] = new QLabel(this);
        TeamRosterPicture[i]->setObjectName("TeamRosterPicture" + QString::number(side));
        TeamRosterPicture[i]->setTextFormat(Qt::PlainText);
        TeamRosterPicture[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        TeamRosterPicture[i]->setAutoFillBackground(true);
        QFont fixed("Courier New");
        fixed.setStyleHint(QFont::TypeWriter);
        TeamRosterPicture[i]->setFont(fixed);
        // Room for a whole preview line from the start, so the two sides stand equally wide
        // whichever of them is picked first.
        TeamRosterPicture[i]->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(56, '0')));
        // On a small screen the preview scrolls rather than push Play below the screen's edge.
        auto* preview = new QScrollArea(TeamFrame[i]);
        preview->setObjectName("TeamRosterScroll" + QString::number(side));
        preview->setFrameShape(QFrame::NoFrame);
        preview->setWidgetResizable(true);
        preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        preview->setWidget(TeamRosterPicture[i]);
        preview->setMinimumWidth(TeamRosterPicture[i]->minimumWidth() +
                                 preview->verticalScrollBar()->sizeHint().width());
        auto* column = new QVBoxLayout(TeamFrame[i]);
        column->addWidget(TeamDir[i]);
        column->addWidget(teamList(side));
        column->addWidget(TeamLabel[i]);
        column->addWidget(preview, 1);
        previews->addWidget(TeamFrame[i], 1);
        clearPickPreview(*TeamLabel[i], *TeamRosterPicture[i], side);
    }
    form->addRow("Date:", MonthView);
    form->setAlignment(Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PlayCommand);
    buttons->addWidget(CancelCommand);
    // A scenario game starts where the user says: period, time left, score and puck.
    ScenarioFrame = new QGroupBox("Game Scenario", this);
    ScenarioFrame->setObjectName("ScenarioFrame");
    ScenarioPeriodList = new QComboBox(ScenarioFrame);
    const auto& periods = ctx.session.league.Rules.LeagueRules.PeriodFormat;
    for (const std::string& row : ScenarioPeriodRows(periods[0]))
        ScenarioPeriodList->addItem(platform::qt::fromRecordText(row));
    ScenarioMinutesText = new QLineEdit(QString::number(periods[1]), ScenarioFrame);
    ScenarioSecondsText = new QLineEdit("0", ScenarioFrame);
    ScenarioPointsText[1] = new QLineEdit("0", ScenarioFrame);
    ScenarioPointsText[2] = new QLineEdit("0", ScenarioFrame);
    ScenarioSituationList = new QComboBox(ScenarioFrame);
    ScenarioPeriodList->setObjectName("ScenarioPeriodList");
    ScenarioMinutesText->setObjectName("ScenarioMinutesText");
    ScenarioSecondsText->setObjectName("ScenarioSecondsText");
    ScenarioPointsText[1]->setObjectName("ScenarioPointsText1");
    ScenarioPointsText[2]->setObjectName("ScenarioPointsText2");
    ScenarioSituationList->setObjectName("ScenarioSituationList");
    ScenarioSituationList->addItems({"Faceoff", "Visitor Possession", "Home Possession"});
    auto* time = new QHBoxLayout;
    time->addWidget(ScenarioMinutesText);
    time->addWidget(new QLabel("Min", ScenarioFrame));
    time->addWidget(ScenarioSecondsText);
    time->addWidget(new QLabel("Sec", ScenarioFrame));
    auto* scenario = new QFormLayout(ScenarioFrame);
    scenario->addRow("Period", ScenarioPeriodList);
    scenario->addRow("Time", time);
    ScenarioPointsLabel[1] = new QLabel("Visitor Goals", ScenarioFrame);
    ScenarioPointsLabel[2] = new QLabel("Home Goals", ScenarioFrame);
    ScenarioPointsLabel[1]->setObjectName("ScenarioPointsLabel1");
    ScenarioPointsLabel[2]->setObjectName("ScenarioPointsLabel2");
    for (QLabel* label : {ScenarioPointsLabel[1], ScenarioPointsLabel[2]})
        label->setTextFormat(Qt::PlainText);
    scenario->addRow(ScenarioPointsLabel[1], ScenarioPointsText[1]);
    scenario->addRow(ScenarioPointsLabel[2], ScenarioPointsText[2]);
    scenario->addRow("Situation", ScenarioSituationList);
    ScenarioFrame->setVisible(ctx.state.game->start.ScenarioGame == 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CaptionLabel);
    LeagueGamePicture = new QFrame(this);
    LeagueGamePicture->setObjectName("LeagueGamePicture");
    LeagueGameLabel = new QLabel(fromRecordText(ChooserGameKindLabel(g)), LeagueGamePicture);
    LeagueGameLabel->setObjectName("LeagueGameLabel");
    LeagueGameLabel->setToolTip("All teams must come from the league folder.");
    LeagueGameLabel->setAlignment(Qt::AlignCenter);
    auto* leagueGameLayout = new QVBoxLayout(LeagueGamePicture);
    leagueGameLayout->setContentsMargins(0, 0, 0, 0);
    leagueGameLayout->addWidget(LeagueGameLabel);
    LeagueGamePicture->setVisible(leagueGame);
    layout->addWidget(LeagueGamePicture);
    layout->addLayout(previews, 1);
    // The date and the scenario side by side, which leaves the previews the height they need.
    auto* dateAndScenario = new QHBoxLayout;
    dateAndScenario->addLayout(form);
    dateAndScenario->addWidget(ScenarioFrame, 0, Qt::AlignTop);
    dateAndScenario->addStretch();
    layout->addLayout(dateAndScenario);
    layout->addLayout(buttons);
    // The form opens at 0.85 of the screen's height, as wide as its design keeps it for that.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const int height = static_cast<int>(screen->availableGeometry().height() * kScreenHeightShare);
        resize(static_cast<int>(height * kDesignedWidthPerHeight), height);
    }

    connect(VisitorList, &QComboBox::currentIndexChanged, this, [this] { onTeamListClicked(1); });
    connect(HomeList, &QComboBox::currentIndexChanged, this, [this] { onTeamListClicked(2); });
    connect(PlayCommand, &QPushButton::clicked, this, [this] { onPlayClicked(); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    // Any change of the date counts, by the keyboard as well as by a click.
    connect(MonthView, &QCalendarWidget::selectionChanged, this, [this] { onMonthViewClicked(); });
    // The sides open empty: no team of an earlier game is taken for this one.
    onTeamListClicked(1);
    onTeamListClicked(2);
    onMonthViewClicked();
}

void GameTeamsPick::onMonthViewClicked() {
    const QDate d = MonthView->selectedDate();
    ReadGameDate(ctx_, d.year(), d.month(), d.day());
}

void GameTeamsPick::onPlayClicked() {
    const int visitor = VisitorList->currentIndex() >= 0 ? VisitorList->currentData().toInt() : 0;
    const int home = HomeList->currentIndex() >= 0 ? HomeList->currentData().toInt() : 0;
    const SideFolders lists{{{}, SideFolder(1), SideFolder(2)}};
    if (const auto refusal = ChosenTeamsRefusal(ctx_, visitor, home, lists)) {
        platform::qt::dialogs().message(this, platform::qt::fromRecordText(*refusal),
                                        platform::qt::fromRecordText(*refusal));
        return;
    }
    if (ctx_.state.game->start.ScenarioGame == 1) {
        // Each box is read by its leading number ("2 goals" is 2, a box without one 0); the time
        // left is rounded as a whole, so "4.5" minutes is four and a half. A number too big for
        // the game's counts stands at half the largest they hold, room for the clock's and the
        // score's own sums.
        auto number = [](const QLineEdit* box) { return platform::LeadingNumber(toRecordText(box->text())); };
        auto whole = [](double x, int most) {
            const double bound = most;
            return static_cast<int>(platform::RoundHalfEven(std::clamp(x, -bound, bound)));
        };
        constexpr int kMost = std::numeric_limits<int>::max() / 2;
        GameScenario& sc = ctx_.flags.Scenario;
        sc.Period = ScenarioPeriodList->currentIndex() + 1;
        const int left = whole(number(ScenarioMinutesText) * 60 + number(ScenarioSecondsText), kMost);
        sc.Minutes = left / 60;
        sc.Seconds = left % 60;
        sc.VisitorGoals = whole(number(ScenarioPointsText[1]), kMost);
        sc.HomeGoals = whole(number(ScenarioPointsText[2]), kMost);
        sc.Start = static_cast<ScenarioStart>(std::clamp(ScenarioSituationList->currentIndex(), 0, 2));
    }
    ctx_.state.SetGameInProgress(true);
    hide();
    SideFolders folders;
    for (int side = 1; side <= 2; ++side) folders[static_cast<std::size_t>(side)] = loadFolder(side);
    try {
        outcome_ = PlayChosenTeams(ctx_, visitor, home, folders);
    } catch (const platform::FileError& e) {
        // A team that cannot be read is no game: nothing was shown or played.
        ctx_.windows.Notes({e.what()});
        ctx_.state.SetGameInProgress(false);
        outcome_ = WindowOutcome::Closed;
    }
    // The game is over and nothing of another league may stay in the active one's tables.
    keep_.restore();
    // The year is the chooser's alone: later games take theirs from the schedule or the bracket.
    ctx_.flags.GameYear = 0;
    accept();
}

void GameTeamsPick::onCancelClicked() {
    ctx_.state.SetGameInProgress(false);
    keep_.restore();
    outcome_ = WindowOutcome::Closed;
    reject();
}

void GameTeamsPick::showFolderList(int side, const std::filesystem::path& folder) {
    const auto i = static_cast<std::size_t>(side);
    const FolderListRows list = FolderListRowsAt(folder);
    folders_[i] = list.Rows[list.Own].Folder;
    const QSignalBlocker quiet(TeamDir[i]);
    TeamDir[i]->clear();
    for (const FolderListRow& row : list.Rows) {
        auto* item = new QListWidgetItem(platform::qt::fromProgramText(row.Text), TeamDir[i]);
        item->setData(Qt::UserRole, platform::qt::fromProgramText(row.Folder.string()));
    }
    TeamDir[i]->setCurrentRow(static_cast<int>(list.Own));
}

std::filesystem::path GameTeamsPick::loadFolder(int side) {
    const std::filesystem::path& folder = folders_[static_cast<std::size_t>(side)];
    if (SameFolder(folder, ctx_.session.league.LeagueFolder)) return {};
    keep_.keep();
    return folder;
}

void GameTeamsPick::onTeamDirClicked(int side) {
    const auto i = static_cast<std::size_t>(side);
    const QListWidgetItem* item = TeamDir[i]->currentItem();
    if (!item) return;
    const std::filesystem::path folder = platform::qt::toProgramText(item->data(Qt::UserRole).toString());
    showFolderList(side, folder);
    // Another folder's list starts with no team picked: the side's label says so again.
    clearPickPreview(*TeamLabel[i], *TeamRosterPicture[i], side);
    // The active league lists its teams as they stand; another folder's are read from its files,
    // apart from the league's.
    std::optional<core::TeamTable> read;
    if (!SameFolder(folder, ctx_.session.league.LeagueFolder)) {
        try {
            read = FolderTeamTable(folder, ctx_.session.program.Era);
        } catch (const platform::FileError& e) {
            ctx_.windows.Notes({e.what()});
        }
        if (!read) read.emplace();
    }
    fillPickTeams(teamList(side), read ? *read : keep_.Teams());
    onTeamListClicked(side);
}

void GameTeamsPick::onTeamListClicked(int side) {
    engine::Game& g = *ctx_.state.game;
    const auto i = static_cast<std::size_t>(side);
    // A team being picked is no game yet: Play marks it in progress again.
    ctx_.state.SetGameInProgress(false);
    clearPickPicture(*TeamRosterPicture[i]);
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    QComboBox* list = teamList(side);
    const int team = list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
    g.Sides.SideTeam[i] = static_cast<std::int16_t>(team);
    const core::TeamTable& teams = ctx_.session.league.Teams;
    // A row with no team only empties the side: its label and the scenario rows stay as they
    // were, and Play refuses the side until a team is picked.
    if (team == 0) return;
    bool loaded = false;
    if (team >= 1 && static_cast<std::size_t>(team) < teams.size()) {
        try {
            const std::vector<std::string> notes = LoadChosenTeam(ctx_, side, team, loadFolder(side));
            if (!notes.empty()) ctx_.windows.Notes(notes);
            loaded = true;
        } catch (const platform::FileError& e) {
            ctx_.windows.Notes({e.what()});
            g.Sides.SideTeam[i] = 0;
        }
    }
    if (!loaded) {
        clearPickPreview(*TeamLabel[i], *TeamRosterPicture[i], side);
    } else {
        const TeamRosterPreview preview = TeamRosterPreviewOf(teams[static_cast<std::size_t>(team)], team,
                                                              g.Sides, side, g.Sides.GameKind == "L");
        TeamLabel[i]->setText(fromRecordText(preview.Label));
        TeamLabel[i]->setStyleSheet(colourStyle(preview.LabelFore, preview.LabelBack));
        QStringList lines;
        for (const std::string& line : preview.Lines) lines << fromRecordText(line);
        TeamRosterPicture[i]->setText(lines.join('\n'));
        TeamRosterPicture[i]->setStyleSheet(colourStyle(preview.LabelBack, preview.LabelFore));
    }
    // The scenario's goals and possession name the teams as their labels do.
    ScenarioPointsLabel[i]->setText(loaded ? TeamLabel[i]->text()
                                           : QString(side == 1 ? "Visitor Goals" : "Home Goals"));
    ScenarioPointsLabel[i]->setStyleSheet(loaded ? TeamLabel[i]->styleSheet() : QString());
    ScenarioSituationList->clear();
    for (const std::string& row :
         ScenarioSituationRows(toRecordText(TeamLabel[1]->text()), toRecordText(TeamLabel[2]->text())))
        ScenarioSituationList->addItem(fromRecordText(row));
    ScenarioSituationList->setCurrentIndex(0);
}

}  // namespace shell
