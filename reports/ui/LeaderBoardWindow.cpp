/*
 * Ranks the players for the current tab and paints the main and secondary lists on fixed labels.
 * The user's choices live in the session's setup record, while board carries the kind and division
 * in use and the lists last built. Handlers store a choice, call SaveSetup and, where the lists
 * depend on it, redraw through DisplayLeadersByTab. The constructor already loads the setup and
 * draws, so the object works without being shown; showing it runs onActivated. Both report
 * routines work from the same board.
 */
#include "reports/ui/LeaderBoardWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>

#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "reports/ReportFile.h"

namespace reports::ui {

namespace {

constexpr int kBoardDesignWidth = 1200;
constexpr int kBoardDesignHeight = 680;
constexpr int kLineHeight = 16;
constexpr int kShownMainLines = 35;
constexpr int kLabelsPerCategory = 6;
// Kept in LeaderBoardLists[1] to tell that LeaderBoardLists[0] holds a division choice of this
// window.
constexpr std::uint8_t kDivisionSetMarker = 99;
constexpr int kWebKind = 2;  // the leaders page ranks the replayed season

using platform::qt::fromRecordText;

QPushButton* boardButton(const char* name, const char* caption, QWidget* parent, QRect at) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setGeometry(at);
    return b;
}
QComboBox* boardCombo(const char* name, QWidget* parent, QRect at, bool editable = false) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    c->setGeometry(at);
    return c;
}
QLabel* label(const QString& text, QWidget* parent, QRect at) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    return l;
}
// The lines are aligned with spaces, so they need a fixed-pitch font; the TypeWriter hint asks for
// one where Courier New is not installed.
QFont courier() {
    QFont f("Courier New");
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}
using platform::qt::toRecordText;

}  // namespace

// Every control is created before the load step at the end, because the handlers called there
// already write to the labels and read the tabs.
LeaderBoardWindow::LeaderBoardWindow(core::Session& session, const core::PlayerTable& players,
                                     LeaderBoardHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), players_(players), hooks_(std::move(hooks)) {
    setObjectName("HKLEADERBOARD");
    setWindowTitle("Pelvane Hockey Leader Boards");
    if (parent) setWindowIcon(parent->windowIcon());
    // The controls sit at fixed coordinates of a 1200 by 680 design, without a layout: the board
    // ends at x 990 and the side frames start at 1000.
    resize(platform::qt::FitToScreen(QSize(kBoardDesignWidth, kBoardDesignHeight)));

    Tabs = new QTabBar(this);
    Tabs->setObjectName("SSTab1");
    const QSignalBlocker blockTabs(Tabs);
    Tabs->setGeometry(10, 8, 970, 28);
    for (const char* caption : kLeaderBoardTabCaptions) Tabs->addTab(caption);
    LeaderPicture = new QWidget(this);
    LeaderPicture->setObjectName("LeaderPicture");
    LeaderPicture->setGeometry(10, 40, 980, 630);
    LeaderPicture->setAutoFillBackground(true);
    for (int i = 0; i <= 50; ++i) {
        QLabel* l = label({}, LeaderPicture, QRect(4, 4 + kLineHeight * i, 400, kLineHeight));
        l->setFont(courier());
        l->setAutoFillBackground(true);
        // Label 0 is the heading, so labels 0 to 35 show (the heading and 35 players) and 36 to 50
        // stay hidden.
        l->setVisible(i <= kShownMainLines);
        MainLeaderLabel[static_cast<std::size_t>(i)] = l;
    }
    // Two columns of 36 labels, in blocks of six with 4 extra pixels between blocks. Label 43 is
    // row 7 of the second column: x is 700 and y is 4 + 112 + 4 = 120.
    for (int i = 0; i < 72; ++i) {
        const int row = i % 36;
        const int x = i < 36 ? 420 : 700;
        QLabel* l =
            label({}, LeaderPicture, QRect(x, 4 + kLineHeight * row + 4 * (row / 6), 270, kLineHeight));
        l->setFont(courier());
        l->setAutoFillBackground(true);
        SecLabel[static_cast<std::size_t>(i)] = l;
    }
    // These two labels stay hidden and only carry the tab's caption and column heading as text.
    tabCaptionLabel = label({}, this, QRect(0, 0, 0, 0));
    tabCaptionLabel->hide();
    columnHeadingLabel = label({}, this, QRect(0, 0, 0, 0));
    columnHeadingLabel->hide();

    divisionFrame = new QGroupBox("Division", this);
    divisionFrame->setObjectName("Frame4");
    divisionFrame->setGeometry(1000, 8, 190, 230);
    ConferenceList = boardCombo("ConferenceList", divisionFrame, QRect(8, 22, 174, 26));
    LeaderZlist = boardCombo("LeaderZlist", divisionFrame, QRect(8, 54, 174, 26));
    label("Highlight Team", divisionFrame, QRect(8, 86, 174, 18));
    HighlightList = boardCombo("HighlightList", divisionFrame, QRect(8, 106, 174, 26), true);
    HighlightList->setToolTip("Click to change highlighted team");
    refreshButton = boardButton("Command6", "Refresh", divisionFrame, QRect(8, 150, 174, 30));
    exitButton = boardButton("Command2", "E&xit ", divisionFrame, QRect(8, 188, 174, 30));

    customReportFrame = new QGroupBox("Custom Report", this);
    customReportFrame->setObjectName("Frame1");
    customReportFrame->setGeometry(1000, 246, 190, 424);
    // The boxes are counted from 1 and slot 0 stays null, so box i belongs to tab i - 1. The text
    // "Basic" is replaced by the tab's caption in the load step.
    for (int i = 1; i <= kLeaderBoardTabs; ++i) {
        auto* c = new QCheckBox("Basic", customReportFrame);
        c->setObjectName(QString("LeaderCheck%1").arg(i));
        c->setGeometry(8, 20 + 22 * (i - 1), 174, 20);
        LeaderCheck[static_cast<std::size_t>(i)] = c;
    }
    selectAllButton =
        boardButton("Command4", "Select &All Categories", customReportFrame, QRect(8, 220, 174, 26));
    clearChoicesButton = boardButton("Command5", "&Clear Choices", customReportFrame, QRect(8, 250, 174, 26));
    label("Primary Leaders", customReportFrame, QRect(8, 282, 174, 18));
    PrimaryList = boardCombo("PrimaryList", customReportFrame, QRect(8, 300, 174, 26));
    label("Secondary Leaders", customReportFrame, QRect(8, 330, 174, 18));
    SecondaryList = boardCombo("SecondaryList", customReportFrame, QRect(8, 348, 174, 26));
    VIEWCommand = boardButton("VIEWCommand", "Build/View Report", customReportFrame, QRect(8, 384, 174, 30));

    connect(refreshButton, &QPushButton::clicked, this, [this] { onRefreshClicked(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });
    connect(selectAllButton, &QPushButton::clicked, this, [this] { onSelectAllClicked(); });
    connect(clearChoicesButton, &QPushButton::clicked, this, [this] { onClearChoicesClicked(); });
    connect(VIEWCommand, &QPushButton::clicked, this, [this] { onViewClicked(); });
    // activated is emitted for a choice by the user, not for setCurrentIndex. Code that sets an
    // entry therefore has to call the handler itself, as the load step and onActivated do.
    connect(ConferenceList, &QComboBox::activated, this, [this](int e) { onConferenceListClicked(e); });
    connect(LeaderZlist, &QComboBox::activated, this, [this](int e) { onLeaderZlistClicked(e); });
    connect(PrimaryList, &QComboBox::activated, this, [this](int e) { onPrimaryListClicked(e); });
    connect(SecondaryList, &QComboBox::activated, this, [this](int e) { onSecondaryListClicked(e); });
    connect(HighlightList, &QComboBox::activated, this, [this](int) { DisplayLeadersByTab(); });
    // Unlike activated, this signal also follows changes made by code. Typing stores and saves the
    // first three characters at each change, but the lines are recoloured only at the next redraw.
    connect(HighlightList, &QComboBox::editTextChanged, this, [this](const QString& text) {
        setup().LeaderHighlight = toRecordText(text).substr(0, 3);
        if (hooks_.SaveSetup) hooks_.SaveSetup();
    });
    connect(Tabs, &QTabBar::currentChanged, this, [this](int) { onTabChanged(); });

    // The load step.
    if (hooks_.LoadSetup) hooks_.LoadSetup();
    for (int i = 1; i <= kLeaderBoardTabs; ++i)
        LeaderCheck[static_cast<std::size_t>(i)]->setText(Tabs->tabText(i - 1));
    // The entry numbers are what the setup stores. Primary runs from 0 (Top 5) to 10 (All);
    // secondary has "None" in front, so there Top 5 is 1 and All is 11.
    for (int n = 5; n <= 50; n += 5) PrimaryList->addItem(QString("Top %1").arg(n));
    PrimaryList->addItem("All");
    SecondaryList->addItem("None");
    for (int n = 5; n <= 50; n += 5) SecondaryList->addItem(QString("Top %1").arg(n));
    SecondaryList->addItem("All");
    LeaderZlist->addItems({"Real Statistics", "Replay Statistics"});
    core::SetupRecord& s = setup();
    // Kind 1 is real and 2 is replay; another stored value falls back to 1. The list counts from
    // 0, hence the - 1 below.
    board.LoopControl = s.LeadersStatKind == 1 || s.LeadersStatKind == 2 ? s.LeadersStatKind : 1;
    LeaderZlist->setCurrentIndex(board.LoopControl - 1);
    onLeaderZlistClicked(board.LoopControl - 1);
    ConferenceList->addItem("All Teams");
    // Entry 0 means all teams, so division k sits at entry k + 1 and stored values run from 0 to
    // 24.
    for (int k = 0; k < 24; ++k)
        ConferenceList->addItem(
            "Division:" +
            fromRecordText(session_.league.Rules.LeagueRules.DivisionNames[static_cast<std::size_t>(k)]));
    // Without the marker the stored number is not taken as a division: a pair of 7 and 0 becomes 0
    // and 99, while 7 and 99 is kept as entry 7.
    if (s.LeaderBoardLists[1] != kDivisionSetMarker) {
        s.LeaderBoardLists[1] = kDivisionSetMarker;
        s.LeaderBoardLists[0] = 0;
    }
    if (s.LeaderBoardLists[0] > 24) s.LeaderBoardLists[0] = 0;
    ConferenceList->setCurrentIndex(s.LeaderBoardLists[0]);
    onConferenceListClicked(s.LeaderBoardLists[0]);
}

// Returns the session's own record, not a copy. A change is seen at once by other users of the
// session, but is handed on for saving only through the SaveSetup hook.
core::SetupRecord& LeaderBoardWindow::setup() { return session_.program.Settings.SetupData; }

void LeaderBoardWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    onActivated();
}

// Brings the controls back in line with the setup at each show, since the record may have changed
// while the window was hidden. Stored entries outside their list are replaced first.
void LeaderBoardWindow::onActivated() {
    core::SetupRecord& s = setup();
    board.LoopControl = s.LeadersStatKind;
    {
        // clear, addItem and setEditText would otherwise fire editTextChanged, and each half-built
        // state would be stored and saved as the highlighted team.
        const QSignalBlocker block(HighlightList);
        HighlightList->clear();
        HighlightList->addItem("-----");
        // Slot 0 of Teams is passed over and at most 288 teams are read; only active ones are
        // offered.
        for (std::size_t t = 1; t < session_.league.Teams.size() && t <= 288; ++t)
            if (session_.league.Teams[t].Active == 1)
                HighlightList->addItem(fromRecordText(session_.league.Teams[t].Abbreviation));
        HighlightList->setEditText("---");
    }
    if (s.LeaderBoardLists[0] > 24) s.LeaderBoardLists[0] = 0;
    ConferenceList->setCurrentIndex(s.LeaderBoardLists[0]);
    onConferenceListClicked(s.LeaderBoardLists[0]);
    // The handler above may have loaded the setup again through its hook, and s refers to that
    // same record, so these are the fresh values. The fallbacks are Top 5 for the secondary lists
    // and Top 15 for the primary.
    if (s.LeaderSecondary > 11) s.LeaderSecondary = 1;
    if (s.LeaderPrimary > 10) s.LeaderPrimary = 2;
    PrimaryList->setCurrentIndex(s.LeaderPrimary);
    onPrimaryListClicked(s.LeaderPrimary);
    SecondaryList->setCurrentIndex(s.LeaderSecondary);
    onSecondaryListClicked(s.LeaderSecondary);
}

// Colours the label when code is the team named in HighlightList. Both sides are trimmed and put
// in upper case, so "tor " matches "TOR". An empty choice colours nothing, and neither does a code
// found in no team.
void LeaderBoardWindow::highlight(QLabel* l, const std::string& code) {
    const std::string wanted =
        platform::AsciiUpper(platform::TrimSpaces(toRecordText(HighlightList->currentText())));
    if (wanted.empty() || platform::AsciiUpper(platform::TrimSpaces(code)) != wanted) return;
    // Runs from the highest slot down and stops at the first match, so the later team wins if two
    // share an abbreviation. The unsigned counter ends at 0, which is not a team slot here.
    for (std::size_t t = 288; t >= 1; --t) {
        if (t >= session_.league.Teams.size()) continue;
        const core::TeamRecord& team = session_.league.Teams[t];
        if (platform::AsciiUpper(platform::TrimSpaces(team.Abbreviation)) == wanted) {
            l->setStyleSheet(platform::qt::colourStyle(team.HomeForeColor, team.HomeBackColor));
            return;
        }
    }
}

// Rebuilds everything on the board from the current tab, board and highlight choice. Text and
// colours of the previous tab are reset first, because shorter lists leave labels unwritten and
// highlight() only ever adds colour.
void LeaderBoardWindow::DisplayLeadersByTab() {
    for (QLabel* l : MainLeaderLabel) {
        l->clear();
        l->setStyleSheet("color: #000000; background-color: #ffffff;");
    }
    setup().LeaderHighlight = toRecordText(HighlightList->currentText()).substr(0, 3);
    // The code is kept at exactly three characters, padded with spaces: "AB" is stored as "AB ".
    setup().LeaderHighlight.resize(3, ' ');
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    // The tab's caption is the key for the sort, and the headings and lists read below are taken
    // from board after this call. Changing a caption changes what is asked for.
    SortOptionMain(board, players_, platform::qt::toRecordText(Tabs->tabText(Tabs->currentIndex())));
    tabCaptionLabel->setText(platform::qt::fromRecordText(board.Label3));
    columnHeadingLabel->setText(platform::qt::fromRecordText(board.Label4));
    for (QLabel* l : SecLabel) l->clear();
    // The caption is cut or padded to 18 characters, so the column headings of Label4 start at the
    // same place on every tab.
    std::string caption = board.Label3.substr(0, 18);
    caption.resize(18, ' ');
    QLabel* heading = MainLeaderLabel[0];
    heading->setText(fromRecordText("     " + caption + board.Label4 + " "));
    QFont f = courier();
    f.setBold(true);
    f.setUnderline(true);
    heading->setFont(f);
    // Player g goes to label g + 1, below the heading; entries past the 35 visible lines are not
    // drawn.
    for (std::size_t g = 0; g < board.List1.size() && g < kShownMainLines; ++g) {
        QLabel* l = MainLeaderLabel[g + 1];
        l->setText(fromRecordText(board.List1[g]));
        // The team code is taken from columns 18 to 20 of the line. A line under 21 characters
        // passes an empty code and stays plain.
        highlight(l, board.List1[g].size() >= 21 ? board.List1[g].substr(18, 3) : std::string());
    }
    for (QLabel* l : SecLabel) l->setStyleSheet("color: #000000; background-color: #ffffff;");
    std::size_t next = 0;
    // Loops over a copy, because board is handed to SortOptionSec inside the loop and a change to
    // List3 there would upset the iteration.
    const std::vector<std::string> categories = board.List3;
    for (const auto& category : categories) {
        if (next >= SecLabel.size()) break;
        SortOptionSec(board, players_, category);
        SecLabel[next]->setText(platform::qt::fromRecordText(category));
        SecLabel[next]->setFont(f);
        ++next;
        // Each category takes six labels, its heading and five lines. The continue still advances
        // next, so a category with two players leaves three blanks and the following one starts on
        // its own block. Headings thus fall on the same labels each time and the bold font needs
        // no reset; 72 labels hold 12 categories.
        for (std::size_t g = 0; g < 5 && next < SecLabel.size(); ++g, ++next) {
            if (g >= board.List2.size()) continue;
            const std::string line = platform::TrimSpaces(board.List2[g]);
            SecLabel[next]->setText(fromRecordText(line));
            // Here the code is at columns 15 to 17, counted after the line has been trimmed.
            highlight(SecLabel[next], line.size() >= 18 ? line.substr(15, 3) : std::string());
        }
    }
}

// Takes the kind from the list again before redrawing: entry 0 gives kind 1, entry 1 gives kind 2.
void LeaderBoardWindow::onRefreshClicked() {
    board.LoopControl = LeaderZlist->currentIndex() + 1;
    setup().LeadersStatKind = static_cast<std::uint8_t>(board.LoopControl);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    DisplayLeadersByTab();
}

void LeaderBoardWindow::onExitClicked() {
    std::string code = toRecordText(HighlightList->currentText()).substr(0, 3);
    code.resize(3, ' ');
    setup().LeaderHighlight = code;
    // The highlight code is stored before this hook runs, so a news rebuild that reads the setup
    // finds the new team. The window is only hidden afterwards and keeps its state.
    if (hooks_.NewsRefresh) hooks_.NewsRefresh();
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    hide();
}

// Stores the entry in the setup and in board; -1, Qt's index for no selection, counts as 0, all
// teams. The save must come before LoadSetup, which reads the setup again and could otherwise
// bring back the old choice.
void LeaderBoardWindow::onConferenceListClicked(int entry) {
    setup().LeaderBoardLists[0] = static_cast<std::uint8_t>(std::max(entry, 0));
    board.division = std::max(entry, 0);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    if (hooks_.LoadSetup) hooks_.LoadSetup();
    DisplayLeadersByTab();
}

void LeaderBoardWindow::onLeaderZlistClicked(int entry) {
    board.LoopControl = entry + 1;
    setup().LeadersStatKind = static_cast<std::uint8_t>(board.LoopControl);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    if (session_.league.Rules.LeagueRules.HideRealStats == 1) {
        // Real statistics are hidden in this league: the board shows the replayed season only.
        board.LoopControl = 2;
        setup().LeadersStatKind = 2;
        const QSignalBlocker block(LeaderZlist);
        // Setting the entry does not emit activated, and the blocker holds back the other index
        // signals, so the handler is not entered again.
        LeaderZlist->setCurrentIndex(1);
        LeaderZlist->setEnabled(false);
        if (hooks_.SaveSetup) hooks_.SaveSetup();
    } else {
        LeaderZlist->setEnabled(true);
    }
    DisplayLeadersByTab();
}

// Only stores the count for the custom and web reports. The board does not depend on it, so
// nothing is redrawn.
void LeaderBoardWindow::onPrimaryListClicked(int entry) {
    setup().LeaderPrimary = static_cast<std::uint8_t>(std::max(entry, 0));
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

void LeaderBoardWindow::onSecondaryListClicked(int entry) {
    setup().LeaderSecondary = static_cast<std::uint8_t>(std::max(entry, 0));
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

void LeaderBoardWindow::onTabChanged() { DisplayLeadersByTab(); }

void LeaderBoardWindow::onSelectAllClicked() {
    for (int i = 1; i <= kLeaderBoardTabs; ++i) LeaderCheck[static_cast<std::size_t>(i)]->setChecked(true);
}

void LeaderBoardWindow::onClearChoicesClicked() {
    for (int i = 1; i <= kLeaderBoardTabs; ++i) LeaderCheck[static_cast<std::size_t>(i)]->setChecked(false);
}

// Builds the report first, then moves the board to the last checked tab. With no box checked the
// tab stays as it was.
std::vector<std::string> LeaderBoardWindow::ViewCommandRoutine() {
    std::array<bool, kLeaderBoardTabs> checked{};
    for (int i = 1; i <= kLeaderBoardTabs; ++i)
        checked[static_cast<std::size_t>(i - 1)] = LeaderCheck[static_cast<std::size_t>(i)]->isChecked();
    // The qualified name calls the free function; without it the name would find this method,
    // which takes no arguments.
    auto lines = reports::ViewCommandRoutine(board, players_, session_.league.Rules.LeagueRules.LeagueName,
                                             checked, setup().LeaderPrimary, setup().LeaderSecondary);
    // The report leaves the last checked tab on show.
    for (int i = kLeaderBoardTabs; i >= 1; --i)
        if (checked[static_cast<std::size_t>(i - 1)]) {
            // Blocking the tab bar keeps onTabChanged from drawing as well, so the board is
            // redrawn once, by the direct call.
            const QSignalBlocker block(Tabs);
            Tabs->setCurrentIndex(i - 1);
            DisplayLeadersByTab();
            break;
        }
    return lines;
}

void LeaderBoardWindow::onViewClicked() {
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    setCursor(Qt::WaitCursor);
    // The report is written to the league folder before Route is called, so whatever opens
    // "LEADERS" finds the new lines.
    WriteReportFile(session_.league.LeagueFolder, ViewCommandRoutine());
    unsetCursor();
    if (hooks_.Route) hooks_.Route("LEADERS");
}

// Needs no visible window: it reads no check box and redraws no label. The division is the one
// already in board, and the replay kind is saved, so it is also the kind the next window opens
// with.
std::vector<std::string> LeaderBoardWindow::WebLeadersReport() {
    setup().LeadersStatKind = kWebKind;
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    board.LoopControl = kWebKind;
    std::array<bool, kLeaderBoardTabs> all{};
    all.fill(true);
    return reports::ViewCommandRoutine(board, players_, session_.league.Rules.LeagueRules.LeagueName, all,
                                       setup().LeaderPrimary, setup().LeaderSecondary);
}

}  // namespace reports::ui
