/*
 * Builds and runs the modal card dialog for one player, redrawing it from the current subject
 * whenever the player, tab or a history choice changes. The constructor lays out the widgets once,
 * Open takes over the subject and sets the lists, and DisplayPlayer then fills the header, the
 * statistics grids and whatever the current tab needs. The player is reached through player(),
 * which yields either a slot of the loaded sides or the subject's own detached record. The header
 * must be drawn before the grids, because it sets the club colours they use, and the grids before
 * the history, which reads them.
 */
#include "team/ui/PlayerCardWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/records/ScheduleFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GenericPhoto.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"
#include "season/GameHighlights.h"
#include "team/card/CardGameLogs.h"
#include "team/card/CardHeader.h"
#include "team/card/CardHistory.h"
#include "team/card/CardPlayingTime.h"
#include "team/card/CardReport.h"
#include "team/ui/PlayerBaseYearDialog.h"
#include "team/ui/PlayerCardDialogs.h"

namespace team::ui {

namespace {

// The season a player without a base year is taken from.
constexpr int kNoBaseYear = 2011;

using platform::qt::fromRecordText;

// The card's size in pixels: wide enough for the statistics grids' headings.
constexpr int kDesignWidth = 1260;
// Width and height are a wish rather than a guarantee: the constructor passes them through
// FitToScreen before resizing.
constexpr int kDesignHeight = 840;
// The ratings and player list column at the right.
constexpr int kRightColumn = 170;
// The statistics tab's width in twips that the grids are laid out for.
constexpr double kTabTwips = 12300;
// Used with the ratings column alone: displayGrids multiplies that column's width by 14220 / 1995,
// about 7.13, before handing it to SetGrids.
constexpr double kWindowTwips = 14220;

// Clicks on a label: the card's photo and injury status act as buttons.
class ClickFilter : public QObject {
public:
    // The parent owns the filter, so callers create it with new and keep no pointer. Passing the
    // watched label as parent makes both go away together.
    ClickFilter(QObject* parent, std::function<void()> act) : QObject(parent), act_(std::move(act)) {}
    // Acts on the release of whichever mouse button was pressed, then hands the event to the base
    // class, which does not consume it, so the label still gets its normal handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) act_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> act_;
};

}  // namespace

// The league and program are kept as references and the game as a pointer, so all three must
// outlive the window. The game may be null; code that reads it tests for that first. Nothing about
// a player is shown here: that waits for Open.
PlayerCardWindow::PlayerCardWindow(core::League& league, core::Program& program, const engine::Game* game,
                                   PlayerCardHooks hooks, QWidget* parent)
    : QDialog(parent), league_(league), program_(program), game_(game), hooks_(std::move(hooks)) {
    setObjectName("HKPLAYERCARD");
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    outer->addLayout(left, 1);
    outer->addLayout(right, 0);

    // Header: banner, photo and the labels around it.
    PLAYERLabel = new QLabel(this);
    PLAYERLabel->setObjectName("PLAYERLabel");
    QFont banner = PLAYERLabel->font();
    banner.setFamily("Arial");
    banner.setPointSize(16);
    banner.setBold(true);
    PLAYERLabel->setFont(banner);
    PLAYERLabel->setAutoFillBackground(true);
    // The banner stands in a border of the club's third colour.
    PlayerBorder = new QFrame(this);
    PlayerBorder->setObjectName("PlayerBorder");
    PlayerBorder->setFrameStyle(QFrame::Box | QFrame::Plain);
    PlayerBorder->setLineWidth(2);
    auto* borderLayout = new QVBoxLayout(PlayerBorder);
    borderLayout->setContentsMargins(2, 2, 2, 2);
    borderLayout->addWidget(PLAYERLabel);
    left->addWidget(PlayerBorder);
    auto* header = new QHBoxLayout;
    left->addLayout(header);
    PlayerImage = new QLabel(this);
    PlayerImage->setFixedSize(94, 127);
    PlayerImage->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Pictures of other sizes are stretched to the label, which lets displayHeader set the label's
    // width by the league's ratio and supply a generic picture at twice the size.
    PlayerImage->setScaledContents(true);
    PlayerImage->installEventFilter(new ClickFilter(PlayerImage, [this] { onPlayerImageClicked(); }));
    header->addWidget(PlayerImage);
    auto* column1 = new QVBoxLayout;
    auto* column2 = new QVBoxLayout;
    auto* column3 = new QVBoxLayout;
    header->addLayout(column1);
    header->addLayout(column2);
    header->addLayout(column3);
    const auto label = [this](QVBoxLayout* column) {
        auto* l = new QLabel(this);
        column->addWidget(l);
        return l;
    };
    YearLabel = label(column1);
    AgeLabel = label(column1);
    HeightWeightLabel = label(column1);
    OriginalTeamLabel = label(column1);
    column1->addStretch();
    PositionLabel = label(column2);
    NicknameLabel = label(column2);
    auto* pictures = new QHBoxLayout;
    column2->addLayout(pictures);
    TeamImage = new QLabel(this);
    TeamImage->setObjectName("TeamImage");
    // The uniform labels use indexes 1 and 2, so index 0 is not filled here and loops over them
    // must start at 1.
    for (std::size_t k : {std::size_t{1}, std::size_t{2}}) {
        UniformImage[k] = new QLabel(this);
        UniformImage[k]->setObjectName(k == 1 ? "UniformImage1" : "UniformImage2");
        UniformImage[k]->setFixedSize(48, 67);
    }
    TeamImage->setFixedSize(67, 67);
    // The order of this list is the order on screen: first uniform, logo, second uniform.
    for (QLabel* l : {UniformImage[1], TeamImage, UniformImage[2]}) {
        l->setScaledContents(true);
        pictures->addWidget(l);
    }
    pictures->addStretch();
    LeagueRankLabel = new QLabel(this);
    LeagueRankLabel->setObjectName("LeagueRankLabel");
    // Stays hidden until displayHeader finds a rank line for the player.
    LeagueRankLabel->hide();
    column2->addWidget(LeagueRankLabel, 0, Qt::AlignHCenter);
    GoalieConseqLabel = label(column2);
    EstMinutesLabel = label(column2);
    column2->addStretch();
    EnforcerLabel = label(column3);
    EnforcerLabel->setText(" Enforcer! ");
    CollegeLabel = label(column3);
    SalaryLabel = label(column3);
    InjuryLabel = label(column3);
    InjuryLabel->setObjectName("InjuryLabel");
    InjuryLabel->installEventFilter(new ClickFilter(InjuryLabel, [this] { onInjuryLabelClicked(); }));
    YearLabel->installEventFilter(new ClickFilter(YearLabel, [this] { onYearLabelClicked(); }));
    InjuryHistoryCommand = new QPushButton("Injury History", this);
    // Hidden at first; displayHeader shows it when the player has entries to list.
    InjuryHistoryCommand->hide();
    column3->addWidget(InjuryHistoryCommand);
    column3->addStretch();

    Statsgrid = new platform::qt::GridView(this);
    Statsgrid->setObjectName("Statsgrid");
    Statsgrid->setFixedHeight(112);
    left->addWidget(Statsgrid);

    Tabs = new QTabWidget(this);
    Tabs->setObjectName("SSTab1");
    left->addWidget(Tabs, 1);
    // The order in which the tabs are added matters, since DisplayPlayer chooses its work by tab
    // index: 0 for the statistics, 1 for the game logs, 2 for usage and 3 for history. Inserting
    // or moving a tab means changing that switch and the test that shows the report button.
    buildStatsTab();
    auto* logs = new QWidget;
    auto* logLayout = new QVBoxLayout(logs);
    viewPrintGameLogsButton = new QPushButton("View/Print Game Logs", logs);
    logLayout->addWidget(viewPrintGameLogsButton, 0, Qt::AlignLeft);
    GameLogGrid = new platform::qt::GridView(logs);
    GameLogGrid->setObjectName("GameLogGrid");
    logLayout->addWidget(GameLogGrid, 1);
    // The page was created without a parent; adding it to the tab widget gives it one, and with it
    // an owner.
    Tabs->addTab(logs, "Game Logs");
    buildUsageTab();
    buildHistoryTab();

    RatingsGrid = new platform::qt::GridView(this);
    RatingsGrid->setObjectName("RatingsGrid");
    RatingsGrid->setFixedWidth(kRightColumn);
    right->addWidget(RatingsGrid, 2);
    PlayerList = new QListWidget(this);
    PlayerList->setFixedWidth(kRightColumn);
    right->addWidget(PlayerList, 1);
    ViewPrintPlayerReportCommand = new QPushButton("View/Print Player Report", this);
    InternetCommand = new QPushButton("Internet", this);
    okButton = new QPushButton("&Ok", this);
    for (QPushButton* b : {ViewPrintPlayerReportCommand, InternetCommand, okButton}) right->addWidget(b);

    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(viewPrintGameLogsButton, &QPushButton::clicked, this, [this] { onViewPrintGameLogsClicked(); });
    connect(InternetCommand, &QPushButton::clicked, this, [this] { onInternetClicked(); });
    connect(ViewPrintPlayerReportCommand, &QPushButton::clicked, this,
            [this] { onViewPrintPlayerReportClicked(); });
    connect(InjuryHistoryCommand, &QPushButton::clicked, this, [this] { onInjuryHistoryClicked(); });
    // The list row is passed on as an index into the subject's rowSlots, so the list must keep the
    // order in which Open filled it.
    connect(PlayerList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onPlayerListClicked(PlayerList->row(item)); });
    // Connected after the tabs have been added, because adding the first page to an empty tab
    // widget already emits currentChanged. Connected earlier, that signal would reach
    // DisplayPlayer before the remaining widgets exist.
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int tab) { onTabChanged(tab); });
    // Row 0 holds the headings. A click below it opens a box score, while a press on it sorts the
    // log, so the two handlers divide the grid between them and do not both act on one row.
    connect(GameLogGrid, &platform::qt::GridView::cellClicked, this, [this](int row, int) {
        if (row > 0) onGameLogGridClicked(row);
    });
    connect(GameLogGrid, &platform::qt::GridView::cellPressed, this,
            [this](int row, int col, Qt::MouseButton b) {
                if (row == 0 && (b == Qt::LeftButton || b == Qt::RightButton))
                    onHeaderGridPressed(col, b == Qt::LeftButton);
            });

    resize(platform::qt::FitToScreen(QSize(kDesignWidth, kDesignHeight)));
}

PlayerCardWindow::~PlayerCardWindow() = default;

QLabel* PlayerCardWindow::captionLabel(const char* text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Lays out the first tab on a three-column grid in which captions and grids alternate by row. The
// advanced metrics grid sits alone in column 2 beside the shots, and the help frame later takes
// its position from it.
void PlayerCardWindow::buildStatsTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const auto view = [page](const char* name) {
        auto* v = new platform::qt::GridView(page);
        v->setObjectName(name);
        return v;
    };
    StatsGrid2 = view("StatsGrid2");
    STeamsGrid = view("STeamsGrid");
    PenaltiesGrid = view("PenaltiesGrid");
    ShotGrid = view("ShotGrid");
    GoalieGrid = view("GoalieGrid");
    OtherGrid = view("OtherGrid");
    OnIceMetricsGrid = view("OnIceMetricsGrid");
    grid->addWidget(captionLabel("Misc Stats", page), 0, 0, 1, 2);
    grid->addWidget(StatsGrid2, 1, 0, 1, 3);
    grid->addWidget(captionLabel("Special Teams", page), 2, 0);
    grid->addWidget(captionLabel("Penalties", page), 2, 1);
    grid->addWidget(STeamsGrid, 3, 0);
    grid->addWidget(PenaltiesGrid, 3, 1, 1, 2);
    grid->addWidget(captionLabel("Shots", page), 4, 0);
    auto* metricsCaption = new QHBoxLayout;
    metricsCaption->addWidget(captionLabel("Advanced (EV)", page));
    MetricsInfoLabel = new QLabel(" ? ", page);
    MetricsInfoLabel->setObjectName("MetricsInfoLabel");
    MetricsInfoLabel->setFrameShape(QFrame::Box);
    MetricsInfoLabel->setCursor(Qt::PointingHandCursor);
    // The label works as a button that opens the help frame built at the end of this method.
    MetricsInfoLabel->installEventFilter(
        new ClickFilter(MetricsInfoLabel, [this] { onMetricsInfoLabelClicked(); }));
    metricsCaption->addWidget(MetricsInfoLabel);
    metricsCaption->addStretch();
    grid->addLayout(metricsCaption, 4, 2);
    grid->addWidget(ShotGrid, 5, 0, 1, 2);
    grid->addWidget(OnIceMetricsGrid, 5, 2);
    grid->addWidget(captionLabel("Goalie", page), 6, 0);
    grid->addWidget(GoalieGrid, 7, 0, 1, 3);
    grid->addWidget(captionLabel("Other", page), 8, 0);
    grid->addWidget(OtherGrid, 9, 0, 1, 3);
    for (platform::qt::GridView* v : {StatsGrid2, STeamsGrid, PenaltiesGrid, GoalieGrid})
        v->setMinimumHeight(80);
    ShotGrid->setMinimumHeight(60);
    OnIceMetricsGrid->setMinimumHeight(150);
    OtherGrid->setMinimumHeight(44);
    // The page is wrapped so that it can scroll in a short window, since the minimum heights above
    // stop the grids from shrinking to fit.
    Tabs->addTab(platform::qt::ScrollWhenSmall(page), "Stats");
    buildMetricsFrame();
}

void PlayerCardWindow::buildMetricsFrame() {
    // The help floats over the card, beside the metrics grid, until its " X " closes it.
    MetricsFrame = new QFrame(this);
    MetricsFrame->setObjectName("MetricsFrame");
    MetricsFrame->setFrameShape(QFrame::Box);
    MetricsFrame->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(MetricsFrame);
    layout->setSpacing(1);
    auto* top = new QHBoxLayout;
    top->addWidget(captionLabel(kMetricsHelpTitle, MetricsFrame));
    top->addStretch();
    MetricFrameX = new QLabel(" X ", MetricsFrame);
    MetricFrameX->setObjectName("MetricFrameX");
    MetricFrameX->setFrameShape(QFrame::Box);
    MetricFrameX->setCursor(Qt::PointingHandCursor);
    MetricFrameX->installEventFilter(new ClickFilter(MetricFrameX, [this] { onMetricFrameXClicked(); }));
    top->addWidget(MetricFrameX);
    layout->addLayout(top);
    // Headings and descriptions are appended in step, so the same index in both lists belongs to
    // the same metric.
    for (const MetricHelp& help : kMetricsHelp) {
        QLabel* heading = captionLabel(help.Heading, MetricsFrame);
        auto* description = new QLabel(help.Description, MetricsFrame);
        description->setWordWrap(true);
        MetricsLabel.push_back(heading);
        MetricDescriptionLabel.push_back(description);
        layout->addWidget(heading);
        layout->addWidget(description);
    }
    // The width has to be fixed before adjustSize: the descriptions wrap, so the frame's height
    // depends on how wide it is.
    MetricsFrame->setFixedWidth(380);
    MetricsFrame->adjustSize();
    MetricsFrame->hide();
}

void PlayerCardWindow::buildHistoryTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* choices = new QHBoxLayout;
    EncyclopediaList = new QComboBox(page);
    HistorySeasons = new QComboBox(page);
    HistorySeasons->addItems({"All Seasons", "Previous Seasons"});
    EncyclopediaZlist = new QComboBox(page);
    EncyclopediaZlist->addItems({"Real History", "Replay History"});
    HistoryLabel = captionLabel("Replay History", page);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so Open
    // can preset these lists without running the handlers.
    connect(EncyclopediaZlist, qOverload<int>(&QComboBox::activated), this,
            [this](int item) { onEncyclopediaZlistClicked(item); });
    connect(HistorySeasons, qOverload<int>(&QComboBox::activated), this,
            [this](int item) { onHistorySeasonsClicked(item); });
    connect(EncyclopediaList, qOverload<int>(&QComboBox::activated), this,
            [this](int item) { onEncyclopediaListClicked(item); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{EncyclopediaList, HistorySeasons, EncyclopediaZlist, HistoryLabel})
        choices->addWidget(w);
    choices->addStretch();
    layout->addLayout(choices);
    HistoryGrid = new platform::qt::GridView(page);
    HistoryGrid->setObjectName("HistoryGrid");
    layout->addWidget(HistoryGrid, 1);
    Tabs->addTab(page, "History");
}

// Returns a reference, so changes made through it reach the loaded side, or the subject's own copy
// when the player is on no side. It depends on the current slot: fetch it again after a click in
// the player list.
core::PlayerRecord& PlayerCardWindow::player() {
    if (onSide())
        return subject_.sides
            ->SidePlayers[static_cast<std::size_t>(subject_.side)][static_cast<std::size_t>(subject_.slot)];
    return subject_.detached;
}

// Takes ownership of the subject and resets the lists before the first drawing. The player list is
// filled when the subject brings more than one row slot for a loaded side; otherwise it stays
// empty.
void PlayerCardWindow::Open(CardSubject subject) {
    subject_ = std::move(subject);
    PlayerList->clear();
    if (subject_.rowSlots.size() > 1 && onSide())
        for (int slot : subject_.rowSlots) {
            const core::PlayerRecord& p =
                subject_.sides
                    ->SidePlayers[static_cast<std::size_t>(subject_.side)][static_cast<std::size_t>(slot)];
            PlayerList->addItem(
                fromRecordText(platform::TrimSpaces(p.LastName) + ", " + platform::TrimSpaces(p.FirstName)));
        }
    // While this is set, the tab and list handlers return at once, so filling the lists neither
    // redraws the card nor saves the setup.
    loading_ = true;
    EncyclopediaList->clear();
    for (const std::string& name : subject_.encyclopediaNames)
        EncyclopediaList->addItem(fromRecordText(name));
    const int slot = program_.Settings.SetupData.EncyclopediaSlot;
    // The stored slot counts from 1 and the list from 0: slot 3 selects index 2. Slot 0, or one
    // beyond the names at hand, selects nothing.
    EncyclopediaList->setCurrentIndex(slot >= 1 && slot <= EncyclopediaList->count() ? slot - 1 : -1);
    HistorySeasons->setCurrentIndex(program_.Settings.SetupData.CardHistorySeasons == 1 ? 1 : 0);
    EncyclopediaZlist->setCurrentIndex(program_.Settings.SetupData.CardEncyclopediaKind == 1 ? 1 : 0);
    loading_ = false;
    DisplayPlayer();
}

// Replaces the view's own grid and repaints it. Later changes to the source grid do not show until
// this is called again.
void PlayerCardWindow::showGrid(platform::qt::GridView* view, const platform::Grid& grid) {
    view->grid() = grid;
    view->refresh();
}

// The single redraw path: opening, list clicks, tab changes and several dialogs all end here. It
// redoes the header and statistics each time, and the slower logs, usage and history when their
// tab is in front.
void PlayerCardWindow::DisplayPlayer() {
    // Slots 1 to 51 can be shown, although the header treats a slot above 50 as no roster player.
    // Other slots leave the card as it was.
    if (onSide() && (subject_.slot < 1 || subject_.slot > 51)) return;
    // Sets look_, the club's font and colours, which displayGrids copies into the grids. Swapping
    // the two calls would paint the grids in the previous player's club colours.
    displayHeader();
    displayGrids();
    // The report is made from the statistics grids, so its button appears with the first tab.
    ViewPrintPlayerReportCommand->setVisible(Tabs->currentIndex() == 0);
    if (subject_.DraftView) {
        // A prospect has no playing time, game log, usage or history of this league to show.
        EstimateToiLabel->setText("Estimated TOI: Not Available");
        UsagePage->setEnabled(false);
        // A grid of one row holds headings at most, so both tabs replace whatever the previously
        // shown player left there.
        showGrid(GameLogGrid, platform::Grid(1, 25, 1, 0));  // so the log prints as no games
        showGrid(HistoryGrid, platform::Grid(1, 20, 1, 0));
        return;
    }
    switch (Tabs->currentIndex()) {
        case 1:
            DisplayGameLogs();
            break;
        case 2:
            DisplayUsage();
            break;
        case 3:
            DisplayHistory();
            break;
        default:
            break;
    }
}

void PlayerCardWindow::displayHeader() {
    core::PlayerRecord& p = player();
    const core::League& league = league_;
    // Injury status and stamina start at zero and get real values below when a live game supplies
    // them.
    CardHeaderInputs in{league, subject_.CurrentTeam, onSide() && subject_.slot <= 50, gameInProgress(), 0,
                        0,      subject_.DraftView};
    if (onSide()) {
        const auto side = static_cast<std::size_t>(subject_.side),
                   slot = static_cast<std::size_t>(subject_.slot);
        // The player may be on a loaded side with no game running, so both tests are needed before
        // the game's arrays are read. Energy is rounded to the nearest whole number: 87.6 becomes
        // 88.
        if (game_ != nullptr && gameInProgress()) {
            in.GameInjuryStatus = game_->injury.GameInjuryStatus[side][slot];
            in.Stamina = static_cast<int>(std::lround(game_->energy.PlayerEnergy[side][slot]));
        }
    }
    const CardHeaderTexts h = FillCardHeader(p, in);
    setWindowTitle(fromRecordText(h.Caption));
    const std::string ranks = CardLeagueRankLine(p, subject_.ranks, program_.Settings.Words);
    LeagueRankLabel->setText(fromRecordText(ranks));
    LeagueRankLabel->setVisible(!ranks.empty());
    // Kept in the records' own encoding for the reports, which take plain strings and not the
    // label's converted text.
    playerLabelText_ = h.PlayerLabel;
    PLAYERLabel->setText(fromRecordText(h.PlayerLabel));
    NicknameLabel->setText(fromRecordText(h.NicknameLabel));
    PositionLabel->setText(fromRecordText(h.PositionLabel));
    YearLabel->setText(fromRecordText(h.YearLabel));
    // The year is changed only over the roster window, which saves it with the team.
    YearLabel->setToolTip(rosterOpen() ? " Click to change player year. " : "");
    AgeLabel->setText(fromRecordText(h.AgeLabel));
    HeightWeightLabel->setText(fromRecordText(h.HeightWeightLabel));
    OriginalTeamLabel->setText(fromRecordText(h.OriginalTeamLabel));
    SalaryLabel->setText(fromRecordText(h.SalaryLabel));
    CollegeLabel->setText(fromRecordText(h.CollegeLabel));
    GoalieConseqLabel->setText(fromRecordText(h.GoalieConseqLabel));
    EnforcerLabel->setVisible(h.EnforcerShown);
    InternetCommand->setText(platform::qt::recordCaption(h.InternetCommand));
    InjuryLabel->setText(fromRecordText(h.InjuryLabel));
    InjuryLabel->setToolTip(fromRecordText(h.InjuryToolTip));
    // The red background wins when both flags are set; with neither, the empty sheet clears the
    // style left by the previous player.
    InjuryLabel->setStyleSheet(h.InjuryRedBack   ? "background: red; color: white; border: 1px solid black;"
                               : h.InjuryRedText ? "color: red;"
                                                 : "");

    // The club's font and colours on the banner; the grids' fixed cells take them too.
    const int team = CardDisplayTeam(subject_.CurrentTeam);
    look_ = CardClubLookOf(league_, subject_.CurrentTeam);
    QFont bannerFont = PLAYERLabel->font();
    bannerFont.setFamily(fromRecordText(look_.Font));
    PLAYERLabel->setFont(bannerFont);
    QPalette pal = PLAYERLabel->palette();
    pal.setColor(QPalette::Window, platform::qt::toQColor(look_.Back));
    pal.setColor(QPalette::WindowText, platform::qt::toQColor(look_.Fore));
    PLAYERLabel->setPalette(pal);
    // The nickname and the photo's frame take the banner's background; the border the third colour.
    const auto frameColour = [](QWidget* w, platform::Colour colour) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, platform::qt::toQColor(colour));
        w->setPalette(p);
    };
    frameColour(NicknameLabel, look_.Back);
    frameColour(PlayerImage, look_.Back);
    frameColour(PlayerBorder, look_.Border);

    // The injury history button: only a roster player with entries for his team. A missing
    // history file reads as empty and is not made here.
    InjuryHistoryCommand->setVisible(
        onSide() && subject_.slot <= 50 && !teamAbbreviation().empty() &&
        HasInjuryHistory(injuryHistoryFile(), p.FirstName, p.LastName, teamAbbreviation()));

    // The photo by its stored name; a player without a usable one gets the generic picture
    // of his position.
    const auto photo = platform::FindPhotoFile(program_.Folders.PhotoFolder, p.PhotoName);
    QPixmap picture;
    // A photo counts as usable when a file is found and it also loads, so a damaged file falls
    // back to the generic picture like a missing one. The order of the test matters, since photo
    // is empty when nothing was found.
    const bool generic = !photo || !picture.load(QFile::decodeName(photo->c_str()));
    if (generic) {
        // Drawn at twice the label's size and scaled down by the label, which keeps the edges
        // smoother. The first time this is 188 by 254 for a label of 94 by 127.
        picture = QPixmap(PlayerImage->size() * 2);
        // The painter lives inside this block so that it has finished with the picture before the
        // label receives it.
        QPainter painter(&picture);
        platform::qt::PaintGenericPhoto(painter, QRectF(picture.rect()),
                                        static_cast<platform::qt::GenericPhotoKind>(h.GenericPhoto));
    }
    PlayerImage->setPixmap(picture);
    PlayerImage->setProperty("genericPhoto", generic);

    // The photo and the uniforms keep their heights and take the league's height-to-width ratio;
    // the logo is square.
    const double heightToWidth = league_.Rules.ImageScale > 0 ? league_.Rules.ImageScale : 1.5;
    // With a ratio of 1.5 the height of 127 gives 84.67, so the photo is 85 wide. A ratio of zero
    // or less is replaced by 1.5, which also avoids a division by zero.
    PlayerImage->setFixedWidth(static_cast<int>(std::lround(PlayerImage->height() / heightToWidth)));
    // Uses the logo's height of 67, which the uniforms share: at a ratio of 1.5 they become 45
    // wide.
    for (std::size_t k : {std::size_t{1}, std::size_t{2}})
        UniformImage[k]->setFixedWidth(static_cast<int>(std::lround(TeamImage->height() / heightToWidth)));

    // The club's logo and its two uniforms; each stays hidden without a usable picture.
    const auto showPicture = [](QLabel* label, const std::optional<std::filesystem::path>& file) {
        QPixmap picture;
        const bool shown = file && picture.load(QFile::decodeName(file->c_str()));
        // An empty picture is set on failure too, so the last club's picture does not remain in
        // the hidden label.
        label->setPixmap(picture);
        label->setVisible(shown);
    };
    // Null when the team number lies outside 1 to 288 or beyond the loaded teams; the logo and
    // uniforms are then hidden.
    const core::TeamRecord* club =
        team >= 1 && team <= 288 && static_cast<std::size_t>(team) < league_.Teams.size()
            ? &league_.Teams[static_cast<std::size_t>(team)]
            : nullptr;
    showPicture(TeamImage, club ? platform::FindPhotoFile(program_.Folders.LogoFolder, club->LogoFile)
                                : std::optional<std::filesystem::path>{});
    // The labels count from 1 and the club's file names from 0, so label 1 shows UniformFiles[0].
    for (std::size_t k : {std::size_t{1}, std::size_t{2}})
        showPicture(UniformImage[k],
                    club ? CardUniformFile(program_.Folders.UniformsFolder, club->UniformFiles[k - 1])
                         : std::optional<std::filesystem::path>{});

    // Estimated minutes and the real minutes per game.
    const core::StatBlockRecord& real = p.stats(1);
    // The cast keeps the fraction: 1010 whole minutes in 50 games show as 20.2. A player without
    // games shows 0.0 and is not divided by zero.
    RealToiLabel->setText(fromRecordText(
        "Real TOI: " +
        platform::FormatNumber(real.GamesPlayed > 0
                                   ? static_cast<double>(WholeMinutes(real.IceSeconds)) / real.GamesPlayed
                                   : 0.0,
                               "#0.0")));
    // The era-adjusted minutes of the loaded player; a card of no roster slot keeps the caption.
    if (subject_.sides != nullptr && (subject_.side == 1 || subject_.side == 2) && subject_.slot >= 1 &&
        subject_.slot <= 50) {
        // A base year of zero means none is set, and the fallback year then selects the era's
        // number of games.
        const int year = p.BaseYear == 0 ? kNoBaseYear : p.BaseYear;
        EstMinutesLabel->setText(fromRecordText(
            CardEstMinutesText(subject_.sides->IceMinutesPerGame[1][static_cast<std::size_t>(subject_.side)]
                                                                [static_cast<std::size_t>(subject_.slot)],
                               program_.Era.forYear(year).ProGames)));
    }
}

void PlayerCardWindow::displayGrids() {
    core::PlayerRecord& p = player();
    // The game kind is read after the test for a running game, so sides is left alone when no game
    // is in progress.
    CardContext in{league_,
                   CardDisplayTeam(subject_.CurrentTeam),
                   gameInProgress(),
                   gameInProgress() && subject_.sides->GameKind == "L",
                   0,
                   {}};
    // Ice time of the current game stays zero for a detached player or when no game is running.
    if (onSide() && game_ != nullptr && in.GameInProgress)
        in.GameIceSeconds = game_->energy.GameIceSeconds[static_cast<std::size_t>(subject_.side)]
                                                        [static_cast<std::size_t>(subject_.slot)];
    // Career totals need both the career data and the league's rule. The season choice on the
    // History tab counts here as well, which is why changing it redraws the statistics grids.
    if (subject_.career != nullptr && league_.Rules.LeagueRules.DisplayCareerStats == 1)
        in.career = GatherCareerTotals(p, *subject_.career, HistorySeasons->currentIndex() == 1);
    // The grids fill the width the window gives them (less the ratings column), as their
    // proportions were designed; the ratings grid fills its own column.
    const double tabTwips =
        std::max(kTabTwips, static_cast<double>(platform::qt::pixelsToTwips(width() - kRightColumn - 40)));
    // The grids are laid out before they are filled. At the design width of 1260 the tab gets 1260
    // - 170 - 40 = 1050 pixels, converted to twips, and a narrower window does not go below
    // kTabTwips.
    SetGrids(grids_, tabTwips,
             static_cast<double>(platform::qt::pixelsToTwips(kRightColumn - 4)) * kWindowTwips / 1995);
    FillCardGrids(grids_, p, in);
    // The club's colours on the fixed cells of the statistics grids, and behind their cells.
    for (platform::Grid* g :
         {&grids_.ShotGrid, &grids_.Statsgrid, &grids_.StatsGrid2, &grids_.STeamsGrid, &grids_.PenaltiesGrid,
          &grids_.OtherGrid, &grids_.RatingsGrid, &grids_.GoalieGrid, &grids_.OnIceMetricsGrid}) {
        // Colours are set after filling and before showGrid, because the views receive the grids
        // as they stand at that moment.
        g->foreColorFixed = look_.Fore;
        g->backColorFixed = look_.Back;
        g->backColorBkg = look_.Back;
    }
    showGrid(Statsgrid, grids_.Statsgrid);
    showGrid(RatingsGrid, grids_.RatingsGrid);
    showGrid(StatsGrid2, grids_.StatsGrid2);
    showGrid(STeamsGrid, grids_.STeamsGrid);
    showGrid(PenaltiesGrid, grids_.PenaltiesGrid);
    showGrid(ShotGrid, grids_.ShotGrid);
    showGrid(GoalieGrid, grids_.GoalieGrid);
    showGrid(OtherGrid, grids_.OtherGrid);
    showGrid(OnIceMetricsGrid, grids_.OnIceMetricsGrid);
}

// Rebuilds the log from the league's files on each call, so an order the user chose by sorting is
// lost on the next redraw.
void PlayerCardWindow::DisplayGameLogs() {
    GameLogInputs in{
        league_, program_.SeasonMonthNames, CardDisplayTeam(subject_.CurrentTeam), gameInProgress(), {}, {}};
    // During a game the list of played games and the loader stay empty, and no scores are read
    // from the league folder.
    if (!in.GameInProgress) {
        in.playedGames = core::LoadScores(league_.LeagueFolder);
        const std::filesystem::path folder = league_.LeagueFolder;
        // The folder is captured by value, so the loader does not refer back to a local variable
        // or to the window.
        in.loadGame = [folder](const std::string& name) { return season::LoadBoxScoreFile(folder, name); };
    }
    // Override cursors form a stack, so this call must be matched by the restore below or the
    // waiting cursor would stay.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    showGrid(GameLogGrid, BuildGameLogs(player(), in,
                                        std::max(12030.0, static_cast<double>(platform::qt::pixelsToTwips(
                                                              width() - kRightColumn - 60)))));
    QGuiApplication::restoreOverrideCursor();
}

void PlayerCardWindow::DisplayHistory() {
    // The list's index becomes the builder's kind: index 0, Real History, gives 1 and index 1,
    // Replay History, gives 2.
    const int kind = EncyclopediaZlist->currentIndex() == 1 ? 2 : 1;
    const CardHistory h = BuildCardHistory(
        player(), {league_, subject_.career, kind, HistorySeasons->currentIndex() == 1}, grids_);
    HistoryLabel->setText(fromRecordText(h.label));
    showGrid(HistoryGrid, h.grid);
}

void PlayerCardWindow::onOkClicked() { accept(); }

void PlayerCardWindow::onEncyclopediaListClicked(int item) {
    // Ten entries at most can be chosen. The hook is given a number counting from 1, so the first
    // entry passes 1, matching the stored slot that Open reads.
    if (loading_ || item < 0 || item > 9) return;
    if (hooks_.ChooseEncyclopedia) hooks_.ChooseEncyclopedia(item + 1);
    DisplayPlayer();
}

void PlayerCardWindow::onHistorySeasonsClicked(int item) {
    if (loading_) return;
    // The setting is written before the hook runs so that the saved setup contains the new choice.
    program_.Settings.SetupData.CardHistorySeasons = static_cast<std::uint8_t>(item == 1 ? 1 : 0);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    DisplayPlayer();
}

void PlayerCardWindow::onEncyclopediaZlistClicked(int item) {
    if (loading_) return;
    program_.Settings.SetupData.CardEncyclopediaKind = static_cast<std::uint8_t>(item == 1 ? 1 : 0);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    DisplayPlayer();
}

void PlayerCardWindow::onViewPrintGameLogsClicked() {
    // Works from the grid on the Game Logs tab and does not rebuild it. No lines means no games,
    // which brings up a message in place of a report.
    const std::vector<std::string> lines = GameLogReportLines(GameLogGrid->grid(), playerLabelText_);
    if (lines.empty()) return platform::qt::dialogs().message(this, kNoGamesPlayed, kNoGamesPlayed);
    if (hooks_.ShowReport) hooks_.ShowReport(this, "GAMELOGS", lines);
}

// Opens the box score of the clicked game. Headings, rows past the end and clicks during a game do
// nothing.
void PlayerCardWindow::onGameLogGridClicked(int row) {
    const platform::Grid& log = GameLogGrid->grid();
    if (row <= 0 || row >= log.rows() || gameInProgress()) return;
    // The last column carries the game's place in the scores file, counted from 1, so a row still
    // finds its game after sorting. A value of 12 opens played[11].
    const auto index = static_cast<std::size_t>(platform::LeadingNumber(log.text(row, log.cols() - 1)));
    const std::vector<core::GameRecord> played = core::LoadScores(league_.LeagueFolder);
    // The scores were read again just now, so the number is checked against the present list
    // before it is used as an index.
    if (index < 1 || index > played.size()) return;
    if (hooks_.ShowBoxScore) hooks_.ShowBoxScore(this, platform::TrimSpaces(played[index - 1].BoxFile));
}

void PlayerCardWindow::onHeaderGridPressed(int col, bool leftButton) {
    // Sorts the view's own grid in place, so it has to be repainted afterwards. The flag tells the
    // left button from the right one.
    SortGameLogs(GameLogGrid->grid(), col, leftButton);
    GameLogGrid->refresh();
}

void PlayerCardWindow::onPlayerListClicked(int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= subject_.rowSlots.size()) return;
    subject_.slot = subject_.rowSlots[static_cast<std::size_t>(item)];
    // When the card was opened over a roster, its selection follows the player picked here.
    if (subject_.roster != nullptr) subject_.roster->SelectedSlot = subject_.slot;
    DisplayPlayer();
}

void PlayerCardWindow::onInternetClicked() {
    const std::string address = CardWebSearchAddress(WebSearchBase, player());
    // An empty address skips the browser, and both failures lead to the same message.
    if (address.empty() || !platform::qt::openWebPage(this, address))
        platform::qt::dialogs().message(this, "Unable To Find Find Page!", "Unable To Find Find Page!");
}

void PlayerCardWindow::onViewPrintPlayerReportClicked() {
    if (hooks_.ShowReport)
        hooks_.ShowReport(this, "PLAYERREPORT",
                          PlayerReportLines(YearLabel->text().toStdString(), playerLabelText_,
                                            PositionLabel->text().toStdString(), grids_));
}

// Reads the whole file on each call, and displayHeader may call it with each redraw. A file that
// cannot be opened gives an empty list, which callers treat as no history.
std::vector<std::string> PlayerCardWindow::injuryHistoryFile() const {
    std::vector<std::string> lines;
    // The game adds to the file under whatever spelling the league has it.
    std::ifstream in(platform::findInFolder(league_.LeagueFolder, season::kInjuryHistoryFileName));
    for (std::string line; std::getline(in, line);) {
        // Lines ending in CR and LF would otherwise keep the CR on systems that do not translate
        // it, and it would become part of the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Returns an empty text for a team number outside the loaded teams; displayHeader then hides the
// injury history button.
std::string PlayerCardWindow::teamAbbreviation() const {
    const int team = CardDisplayTeam(subject_.CurrentTeam);
    if (team < 1 || team > 288 || static_cast<std::size_t>(team) >= league_.Teams.size()) return {};
    return league_.Teams[static_cast<std::size_t>(team)].Abbreviation;
}

void PlayerCardWindow::onInjuryHistoryClicked() {
    const core::PlayerRecord& p = player();
    if (hooks_.ShowReport)
        hooks_.ShowReport(this, "INJURIES",
                          InjuryHistoryLines(league_.Rules.LeagueRules.LeagueName, injuryHistoryFile(),
                                             p.FirstName, p.LastName, teamAbbreviation()));
}

// Ignores clicks on an empty label, refuses with a message during a game, and does nothing for a
// player on no loaded side. Whatever way the dialog is closed, the card is drawn again.
void PlayerCardWindow::onInjuryLabelClicked() {
    if (InjuryLabel->text().isEmpty()) return;
    if (gameInProgress()) {
        const QString text = "You may not reset an injury during a game!";
        return platform::qt::dialogs().message(this, text, text);
    }
    if (!onSide()) return;
    InjuryResetDialog reset(player(), program_.SeasonMonthNames, this);
    reset.exec();
    DisplayPlayer();
}

void PlayerCardWindow::onYearLabelClicked() {
    // Needs an open roster as well as a loaded side, the same condition on which a photo can be
    // assigned.
    if (subject_.roster == nullptr || !onSide()) return;
    PlayerBaseYearDialog years(player(), this);
    years.exec();
    DisplayPlayer();
}

void PlayerCardWindow::onPlayerImageClicked() {
    // Photos are assigned to the team the roster window has loaded, and saved with it.
    if (subject_.roster == nullptr || !onSide()) return;
    PhotoAssignmentDialog photos(player(), program_.Folders.PhotoFolder, this);
    photos.exec();
}

void PlayerCardWindow::onTabChanged(int) {
    // DisplayPlayer fills the logs, usage and history for the front tab alone, so each switch has
    // to redraw to bring the new tab up to date.
    if (!loading_) DisplayPlayer();
}

void PlayerCardWindow::onMetricsInfoLabelClicked() {
    // Right edge just left of the metrics grid, centred on the tabs' height.
    const QPoint gridLeft = OnIceMetricsGrid->mapTo(this, QPoint(0, 0));
    const QPoint tabs = Tabs->mapTo(this, QPoint(0, 0));
    // Both positions are mapped to the card because the grid is nested in the tab's page while the
    // frame belongs to the card itself.
    const int top = tabs.y() + Tabs->height() / 2 - MetricsFrame->height() / 2;
    // With the grid starting at 700, the frame of 380 lands at 700 - 380 - 2 = 318, and it does
    // not go past the left edge. The inner max keeps the clamp's upper bound from falling below
    // zero when the frame is taller than the card; the top is then 0.
    MetricsFrame->move(std::max(0, gridLeft.x() - MetricsFrame->width() - 2),
                       std::clamp(top, 0, std::max(0, height() - MetricsFrame->height())));
    // Widgets created after the frame, such as the ratings grid, lie above it until it is raised.
    MetricsFrame->raise();
    MetricsFrame->show();
}

void PlayerCardWindow::onMetricFrameXClicked() { MetricsFrame->hide(); }

// Shows the card modally and returns when it is closed. The window is a local object, so the hooks
// and the subject are moved into it and end with it, while the session's league and program are
// used in place.
void OpenPlayerCard(core::Session& session, const engine::Game* game, PlayerCardHooks hooks, QWidget* parent,
                    CardSubject subject) {
    PlayerCardWindow card(session.league, session.program, game, std::move(hooks), parent);
    card.Open(std::move(subject));
    card.exec();
}

}  // namespace team::ui
