/*
 * Shows the league's leaders by category and builds a custom report from the same boards. The tab,
 * statistics kind and conference feed a choice, from which a view is computed and laid out over
 * grids and photo strips; that view is kept so a double click can find the player behind a row.
 * Choices are stored in the setup record and written through a save hook, while a filling flag
 * silences the handlers when code sets the controls. The boards are shared by reference and get
 * sorted while a view is computed, so the report run ends by drawing the current tab again.
 */
#include "reports/ui/LeadersWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"
#include "reports/ReportFile.h"
#include "reports/ui/GenericPhoto.h"

namespace reports::ui {

namespace {

constexpr int kLeadersDesignWidth = 1340;
constexpr int kLeadersDesignHeight = 740;
constexpr QSize kPhotoSize(46, 56);
// A picture set is as wide as its name label, the widest of its parts.
constexpr int kPictureSetWidth = kPhotoSize.width() + 14;
// The strips take as many photos as fit in a share of the frame's width: a third above the main
// list, 43% above each race; these bound the picture sets built for them.
constexpr double kStripShare = 0.33;
constexpr double kMvpStripShare = 0.43;
// The picture sets are built once, up front, and choice() clamps its strip capacities to this
// number, so it never asks for more photos than there are sets.
constexpr int kMostStripPhotos = 16;
constexpr std::size_t kLongLastName = 10;  // characters from which the name label's letter shrinks
// Stored choices of the setup record that have no named field.
constexpr std::size_t kLeaderTabMarkerAt = 23005;
// Once this value is in its slot, the stored tab is taken as a real choice; until then the tab is
// set to 0.
constexpr std::uint8_t kLeaderTabMarker = 199;
// Plays the same part for the stored conference, in the second slot of LeaderBoardLists.
constexpr std::uint8_t kConferenceMarker = 99;

using platform::qt::fromRecordText;

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

// A leader's photo: a picture name (not a "name_.jpg" stand-in) of a file over 100 bytes.
std::optional<std::filesystem::path> leaderPhoto(const std::filesystem::path& folder,
                                                 const std::string& name) {
    const std::string trimmed = platform::TrimSpaces(name);
    // For "name_.jpg" the cut is at 4 and 9 - 4 - 2 = 3 characters follow the dot, so it is
    // refused and the caller draws a generic picture. Endings of three or four characters are
    // refused; any other length goes on to the file search.
    const auto cut = trimmed.rfind("_.");
    if (cut != std::string::npos && trimmed.size() - cut - 2 >= 3 && trimmed.size() - cut - 2 <= 4) return {};
    platform::PhotoFileRule rule;
    rule.minBytes = 101;
    return platform::FindPhotoFile(folder, trimmed, rule);
}

}  // namespace

// The session, players and boards are held by reference and must outlive the window. Nothing is
// drawn here: the first leaders appear when the show event activates the window.
LeadersWindow::LeadersWindow(core::Session& session, const core::LeaguePlayers& players,
                             LeaderBoardData& boards, LeadersHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), players_(players), boards_(boards), hooks_(std::move(hooks)) {
    setObjectName("HkLeaders2023");
    setWindowTitle("Pelvane Hockey Leaders");
    // Stays set until the constructor ends. The signals are connected before the stored tab and
    // statistics kind are put into their controls, and without the flag those two calls would run
    // the handlers, saving and drawing too early.
    filling_ = true;

    Tabs = new QTabBar(this);
    Tabs->setObjectName("SSTab1");
    QFont tabFont = Tabs->font();
    tabFont.setFamily("Arial");
    Tabs->setFont(tabFont);
    for (const char* caption : kLeaderTabCaptions) Tabs->addTab(caption);
    LeaderFrame = new QWidget(this);
    LeaderFrame->setObjectName("LeaderFrame");
    // Hidden while the custom report is built, the grids keep their place: the frames below them
    // stay where they are.
    QSizePolicy keepPlace = LeaderFrame->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    LeaderFrame->setSizePolicy(keepPlace);
    NoGamesPlayedLabel = new QLabel("No Games Played", LeaderFrame);
    NoGamesPlayedLabel->setObjectName("NoGamesPlayedLabel");
    QFont big = NoGamesPlayedLabel->font();
    big.setPointSize(big.pointSize() + 10);
    big.setBold(true);
    NoGamesPlayedLabel->setFont(big);
    NoGamesPlayedLabel->setAlignment(Qt::AlignCenter);
    buildPages();
    auto* frameLayout = new QVBoxLayout(LeaderFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(NoGamesPlayedLabel);
    frameLayout->addWidget(pages_, 1);

    auto* conferenceFrame = new QGroupBox("Conference", this);
    conferenceFrame->setObjectName("Frame4");
    LeaderZlist = new QComboBox(conferenceFrame);
    LeaderZlist->setObjectName("LeaderZlist");
    LeaderZlist->addItems({"Real Statistics", "Replay Statistics"});
    ConferenceList = new QComboBox(conferenceFrame);
    ConferenceList->setObjectName("ConferenceList");
    refreshButton = button("Command6", "Refresh", conferenceFrame);
    auto* f4 = new QHBoxLayout(conferenceFrame);
    f4->addWidget(LeaderZlist);
    f4->addWidget(ConferenceList);
    f4->addWidget(refreshButton);

    auto* customReportFrame = new QGroupBox("Custom Report", this);
    customReportFrame->setObjectName("Frame1");
    PrimaryList = new QComboBox(customReportFrame);
    PrimaryList->setObjectName("PrimaryList");
    SecondaryList = new QComboBox(customReportFrame);
    SecondaryList->setObjectName("SecondaryList");
    SecondaryList->addItem("None");
    // The two lists are offset by one. In the secondary list, where "None" comes first, index n
    // means Top 5n, so 2 is "Top 10"; in the primary list index 1 is "Top 10" and index 10 is
    // "All". The stored values are these indexes, so inserting an item would change the meaning of
    // saved choices.
    for (int n = 5; n <= 50; n += 5) {
        PrimaryList->addItem(QString("Top %1").arg(n));
        SecondaryList->addItem(QString("Top %1").arg(n));
    }
    PrimaryList->addItem("All");
    CustomLeaderList = new QListWidget(customReportFrame);
    CustomLeaderList->setObjectName("CustomLeaderList");
    CustomLeaderList->setSelectionMode(QAbstractItemView::MultiSelection);
    CustomLeaderList->setFlow(QListView::LeftToRight);
    CustomLeaderList->setWrapping(true);
    // Laid out again on every resize, so the categories wrap onto the second row instead of
    // running past the list's right edge under a scroll bar.
    CustomLeaderList->setResizeMode(QListView::Adjust);
    CustomLeaderList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CustomLeaderList->setFixedHeight(48);
    // Each category shows a box ticked while it is chosen: a plain list of names reads as the
    // report's contents, not as choices still to be made.
    for (const char* caption : kLeaderTabCaptions) {
        // Items are added in the order of the tab captions, so row i of this list is tab i;
        // onViewClicked relies on that.
        auto* item = new QListWidgetItem(caption, CustomLeaderList);
        // Without this flag a click on the box cannot toggle it apart from the selection. Giving
        // the item a check state is what makes the box appear at all.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    VIEWCommand = button("VIEWCommand", "Build/View Report", customReportFrame);
    selectAllButton = button("Command4", "Select All Categories", customReportFrame);
    clearChoicesButton = button("Command5", "Clear Choices", customReportFrame);
    auto* f1 = new QGridLayout(customReportFrame);
    f1->addWidget(new QLabel("Primary Leaders", customReportFrame), 0, 0);
    f1->addWidget(PrimaryList, 1, 0);
    f1->addWidget(new QLabel("Secondary Leaders", customReportFrame), 0, 1);
    f1->addWidget(SecondaryList, 1, 1);
    f1->addWidget(CustomLeaderList, 0, 2, 2, 1);
    f1->addWidget(VIEWCommand, 0, 3);
    f1->addWidget(selectAllButton, 0, 4);
    f1->addWidget(clearChoicesButton, 1, 4);
    f1->setColumnStretch(2, 1);
    exitButton = button("Command2", "E&xit ", this);
    // Outside the layout: it stands over the grids it hides while the report steps through the tabs.
    PleaseWaitFrame = new QFrame(this);
    PleaseWaitFrame->setObjectName("PleaseWaitFrame");
    PleaseWaitFrame->setFrameShape(QFrame::Box);
    PleaseWaitFrame->setAutoFillBackground(true);
    BuildingReportLabel = new QLabel("Building report..", PleaseWaitFrame);
    BuildingReportLabel->setObjectName("BuildingReportLabel");
    BuildingReportLabel->setAlignment(Qt::AlignCenter);
    auto* waitLayout = new QVBoxLayout(PleaseWaitFrame);
    waitLayout->setContentsMargins(24, 16, 24, 16);
    waitLayout->addWidget(BuildingReportLabel);
    // No layout manages this frame, so it has to be given its size by hand.
    PleaseWaitFrame->adjustSize();
    PleaseWaitFrame->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(conferenceFrame);
    bottom->addWidget(customReportFrame, 1);
    bottom->addWidget(exitButton, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addWidget(LeaderFrame, 1);
    layout->addLayout(bottom);

    connect(Tabs, &QTabBar::currentChanged, this, [this] {
        if (!filling_) onTabChanged();
    });
    connect(LeaderZlist, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) onLeaderZlistClicked();
    });
    connect(ConferenceList, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) onConferenceListClicked();
    });
    connect(PrimaryList, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) onPrimaryListClicked();
    });
    connect(SecondaryList, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) onSecondaryListClicked();
    });
    // Redraws from the current controls and stores nothing.
    connect(refreshButton, &QPushButton::clicked, this, [this] { DisplayLeaders(); });
    connect(selectAllButton, &QPushButton::clicked, this, [this] { onSelectAllClicked(); });
    connect(clearChoicesButton, &QPushButton::clicked, this, [this] { onClearChoicesClicked(); });
    connect(VIEWCommand, &QPushButton::clicked, this, [this] { onViewClicked(); });
    // The box follows the choice; it is not a second control (the item is not user-checkable).
    connect(CustomLeaderList, &QListWidget::itemSelectionChanged, this, [this] {
        for (int i = 0; i < CustomLeaderList->count(); ++i) {
            QListWidgetItem* item = CustomLeaderList->item(i);
            item->setCheckState(item->isSelected() ? Qt::Checked : Qt::Unchecked);
        }
    });
    connect(exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });

    // Load: the stored tab and statistics kind.
    resize(platform::qt::FitToScreen(QSize(kLeadersDesignWidth, kLeadersDesignHeight)));
    core::SetupRecord& s = session_.program.Settings.SetupData;
    // A record without the marker may hold anything in its tab field, so the tab is set to 0 and
    // the marker is saved with it. Later openings then keep the stored tab.
    if (s.byteAt(kLeaderTabMarkerAt) != kLeaderTabMarker) {
        s.setByteAt(kLeaderTabMarkerAt, kLeaderTabMarker);
        s.LeadersTab = 0;
        if (hooks_.SaveSetup) hooks_.SaveSetup();
    }
    // A stored tab past the last one is shown as the last tab.
    Tabs->setCurrentIndex(std::min<int>(s.LeadersTab, kLeaderTabCount - 1));
    // The kind is 1 for real and 2 for replay statistics, one more than the list index. Any other
    // value becomes 1, since it would select no item or the wrong one.
    if (s.LeadersStatKind != 1 && s.LeadersStatKind != 2) s.LeadersStatKind = 1;
    LeaderZlist->setCurrentIndex(s.LeadersStatKind - 1);
    filling_ = false;
}

// Builds the two pages in a fixed order: the category page is index 0 and the MVP page index 1,
// which DisplayLeaders uses to switch. LeaderFrame must already exist, as it is the parent.
void LeadersWindow::buildPages() {
    pages_ = new QStackedWidget(LeaderFrame);
    // Makes one name, photo and team stack. It starts hidden and appears only when showPicture
    // fills it.
    const auto pictureSet = [](QWidget* parent) {
        PictureSet set;
        set.box = new QWidget(parent);
        auto* l = new QVBoxLayout(set.box);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        set.LeaderLabel = new QLabel(set.box);
        set.LeaderLabel->setObjectName("LeaderLabel");
        set.GridLeaderImage = new QLabel(set.box);
        set.GridLeaderImage->setObjectName("GridLeaderImage");
        set.TeamLabel = new QLabel(set.box);
        set.TeamLabel->setObjectName("TeamLabel");
        set.GridLeaderImage->setFixedSize(kPhotoSize);
        // Any picture is stretched to the fixed photo size, so files of different dimensions do
        // not disturb the strip.
        set.GridLeaderImage->setScaledContents(true);
        for (QLabel* label : {set.LeaderLabel, set.TeamLabel}) {
            label->setAlignment(Qt::AlignCenter);
            label->setAutoFillBackground(true);
            label->setFixedWidth(kPictureSetWidth);
            QFont f = label->font();
            // Two points smaller than the default but never below 6: 9 becomes 7, and 7 becomes 6
            // rather than 5.
            f.setPointSize(std::max(6, f.pointSize() - 2));
            label->setFont(f);
        }
        l->addWidget(set.LeaderLabel);
        l->addWidget(set.GridLeaderImage, 0, Qt::AlignHCenter);
        l->addWidget(set.TeamLabel);
        set.box->hide();
        return set;
    };
    // Adds all the sets to the row at once. Hidden sets take no room, and the trailing stretch
    // keeps the visible ones packed to the left.
    const auto strip = [&](QWidget* parent, std::vector<PictureSet>& sets, int count) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        for (int i = 0; i < count; ++i) {
            sets.push_back(pictureSet(parent));
            row->addWidget(sets.back().box);
        }
        row->addStretch(1);
        return row;
    };

    // The category tabs: the main list under its strip, two columns of five category grids.
    auto* snapshot = new QWidget(pages_);
    auto* grid = new QGridLayout(snapshot);
    grid->setContentsMargins(2, 2, 2, 2);
    auto* mainColumn = new QVBoxLayout;
    mainColumn->addLayout(strip(snapshot, strip_, kMostStripPhotos));
    // Grids are numbered from 1, matching the slots of view.grids; slot 0 is not used. All of them
    // are created before the holders below take grids 2 and up.
    for (int i = 1; i <= kLeaderDisplayGrids; ++i) {
        Grid[static_cast<std::size_t>(i)] = new platform::qt::GridView(snapshot);
        Grid[static_cast<std::size_t>(i)]->setObjectName(QString("Grid%1").arg(i));
        const int g = i;
        connect(Grid[static_cast<std::size_t>(i)], &platform::qt::GridView::cellDoubleClicked, this,
                [this, g](int row, int) { onGridDoubleClicked(g, row); });
    }
    mainColumn->addWidget(Grid[1], 1);
    // The main list spans the five rows that the category grids fill beside it.
    grid->addLayout(mainColumn, 0, 0, 5, 1);
    for (int i = 2; i <= kLeaderDisplayGrids; ++i) {
        auto* holder = new QWidget(snapshot);
        auto* h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        categoryPictures_[static_cast<std::size_t>(i)] = pictureSet(holder);
        h->addWidget(categoryPictures_[static_cast<std::size_t>(i)].box, 0, Qt::AlignTop);
        // The grid keeps beside its leader's photo, however narrow its columns make it.
        h->addWidget(Grid[static_cast<std::size_t>(i)], 100, Qt::AlignTop);
        h->addStretch(1);
        // The holder is kept so that a category without rows can be hidden whole, grid and photo
        // together.
        gridHolders_[static_cast<std::size_t>(i)] = holder;
        // Grids 2 to 6 go down the first category column and the rest down the second: 6 lands in
        // row 4 of column 1, and 7 in row 0 of column 2.
        grid->addWidget(holder, i <= 6 ? i - 2 : i - 7, i <= 6 ? 1 : 2);
    }
    grid->setColumnStretch(0, 36);
    grid->setColumnStretch(1, 32);
    grid->setColumnStretch(2, 32);
    pages_->addWidget(snapshot);

    // The MVP race: skaters on the left, goalies on the right, each under its strip.
    auto* mvp = new QWidget(pages_);
    auto* halves = new QHBoxLayout(mvp);
    // The MVP grids report the numbers 1 and 2, as the first two category grids do. That is
    // unambiguous because view.grids holds only the tab last drawn.
    for (int g = 1; g <= 2; ++g) {
        auto* column = new QVBoxLayout;
        column->addLayout(strip(mvp, g == 1 ? mvpStrip_ : goalieStrip_, kMostStripPhotos));
        MvpGrid[static_cast<std::size_t>(g)] = new platform::qt::GridView(mvp);
        MvpGrid[static_cast<std::size_t>(g)]->setObjectName(QString("MvpGrid%1").arg(g));
        connect(MvpGrid[static_cast<std::size_t>(g)], &platform::qt::GridView::cellDoubleClicked, this,
                [this, g](int row, int) { onGridDoubleClicked(g, row); });
        column->addWidget(MvpGrid[static_cast<std::size_t>(g)], 1);
        halves->addLayout(column, 1);
    }
    pages_->addWidget(mvp);
}

// Only a show made by the program activates the window; restoring it from the taskbar does not
// rebuild the lists.
void LeadersWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) onActivated();
}

void LeadersWindow::closeEvent(QCloseEvent* event) {
    // The close box unloads the window: the next opening fills the leader boards again.
    boards_.LeaderBoardsFilled = false;
    QDialog::closeEvent(event);
    // Deletion waits for the event loop, so Qt can finish handling the close first. The window
    // must therefore be created with new, and a plain pointer to it must not be used after a
    // close.
    deleteLater();
}

// Brings the stored choices back into range, puts them into the lists and then draws once. The
// flag is needed because clearing and refilling the conference list changes its index, which would
// otherwise draw in the middle of the work.
void LeadersWindow::onActivated() {
    filling_ = true;
    core::SetupRecord& s = session_.program.Settings.SetupData;
    std::vector<std::string> names(session_.league.Rules.LeagueRules.DivisionNames.begin(),
                                   session_.league.Rules.LeagueRules.DivisionNames.end());
    ConferenceList->clear();
    for (const std::string& entry : ConferenceEntries(names)) ConferenceList->addItem(fromRecordText(entry));
    // Without the marker the stored conference is not relied on, and the first entry is chosen.
    if (s.LeaderBoardLists[1] != kConferenceMarker) {
        s.LeaderBoardLists[1] = kConferenceMarker;
        s.LeaderBoardLists[0] = 0;
    }
    // The number of entries depends on the league's division names, so an index stored for another
    // league may be too high here; it falls back to the first entry.
    if (s.LeaderBoardLists[0] >= ConferenceList->count()) s.LeaderBoardLists[0] = 0;
    ConferenceList->setCurrentIndex(s.LeaderBoardLists[0]);
    // An index past the end becomes 1, which is "Top 5" in this list.
    if (s.LeaderSecondary >= SecondaryList->count()) s.LeaderSecondary = 1;
    if (s.LeaderPrimary == 0 || s.LeaderPrimary >= PrimaryList->count()) s.LeaderPrimary = 1;
    // Saved at every activation, whether or not a value was corrected above.
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    PrimaryList->setCurrentIndex(s.LeaderPrimary);
    SecondaryList->setCurrentIndex(s.LeaderSecondary);
    filling_ = false;
    DisplayLeaders();
}

// Gathers what the view depends on from the controls, the setup record and the frame's present
// width. The kind is the list index plus one, and a tab bar without a current tab counts as tab 0.
LeaderViewChoice LeadersWindow::choice() const {
    LeaderViewChoice c;
    c.kind = LeaderZlist->currentIndex() + 1;
    c.tab = std::max(0, Tabs->currentIndex());
    c.secondaryChoice = session_.program.Settings.SetupData.LeaderSecondary;
    // For a frame 1200 pixels wide and sets of 60 pixels, the main strip gets 0.33 * 1200 / 60 =
    // 6.6, cut to 6 photos, and an MVP strip 0.43 * 1200 / 60 = 8.6, cut to 8.
    const auto fitting = [this](double share) {
        return std::clamp(static_cast<int>(share * LeaderFrame->width() / kPictureSetWidth), 0,
                          kMostStripPhotos);
    };
    c.stripCapacity = fitting(kStripShare);
    c.mvpStripCapacity = fitting(kMvpStripShare);
    return c;
}

// Fills one picture set for player number p. Zero, a negative number or one past the player list
// means nobody, and the set is hidden.
void LeadersWindow::showPicture(PictureSet& set, int p) {
    if (p <= 0 || static_cast<std::size_t>(p) >= players_.size()) {
        set.box->hide();
        return;
    }
    const core::PlayerRecord& pl = players_[static_cast<std::size_t>(p)];
    const auto at = static_cast<std::size_t>(p);
    // The colours and abbreviations are looked up by player number in the boards. A player beyond
    // those arrays gets 0 and 0xFFFFFF, which is white lettering on black.
    const auto fore = at < boards_.LeaderTeamForeColors.size() ? boards_.LeaderTeamForeColors[at] : 0;
    const auto back = at < boards_.LeaderTeamBackColors.size() ? boards_.LeaderTeamBackColors[at] : 0xFFFFFF;
    // The lettering takes the team's back colour and the ground its fore colour; the photo's
    // border below uses the fore colour too, so the three parts look like one card.
    const QString style = QString("color: %1; background-color: %2;")
                              .arg(platform::qt::toQColor(static_cast<platform::Colour>(back)).name(),
                                   platform::qt::toQColor(static_cast<platform::Colour>(fore)).name());
    const std::string last = platform::TrimSpaces(pl.LastName);
    set.LeaderLabel->setText(fromRecordText(last));
    set.LeaderLabel->setStyleSheet(style);
    // A long name takes a smaller letter so that it fits over the photo.
    QFont nameFont = set.TeamLabel->font();
    // The size starts from the team label's font, which is never changed here. Starting from the
    // name label's own font would shrink it again each time the set is reused for another long
    // name: 10 points would become 8, then 6.4.
    if (last.size() >= kLongLastName) nameFont.setPointSizeF(nameFont.pointSizeF() * 0.8);
    set.LeaderLabel->setFont(nameFont);
    set.TeamLabel->setText(fromRecordText(
        at < boards_.LeaderTeamAbbreviations.size() ? boards_.LeaderTeamAbbreviations[at] : std::string()));
    set.TeamLabel->setStyleSheet(style);
    set.GridLeaderImage->setStyleSheet(
        QString("border: 1px solid %1;")
            .arg(platform::qt::toQColor(static_cast<platform::Colour>(fore)).name()));
    set.GridLeaderImage->setToolTip(
        fromRecordText(" " + platform::TrimSpaces(pl.FirstName) + " " + last + " "));
    QPixmap photo;
    const auto file = leaderPhoto(session_.program.Folders.PhotoFolder, pl.PhotoName);
    // A missing file and a picture that fails to load end the same way, with a generic picture.
    // The file is tested first because there is no path to load without it. Goalie is tested
    // before defence, so a player marked as both is drawn as a goalie.
    if (!file || !photo.load(QFile::decodeName(file->c_str())))
        photo = genericPhoto(pl.PlaysGoal == 1      ? GenericPhoto::Goalie
                             : pl.PlaysDefense == 1 ? GenericPhoto::Defenceman
                                                    : GenericPhoto::Skater,
                             kPhotoSize);
    set.GridLeaderImage->setPixmap(photo);
    set.box->show();
}

// Copies a computed grid into its view, sets the column widths as shares of the frame and limits
// the view to the width of its columns. It has to run on every draw, because the assignment
// replaces the widths set last time.
void LeadersWindow::sizeGrid(platform::qt::GridView* v, const LeaderDisplayGrid& shown, bool wideName) {
    platform::Grid& g = v->grid();
    g = shown.grid;
    g.setFixedCols(0);
    // Widths by header over the frame's width, in twips.
    const double w = LeaderFrame->width() * 15.0;
    // Fifteen twips count as one pixel here, so a frame of 1000 pixels gives w = 15000, and this
    // column gets 330 twips, or 22 pixels.
    g.setColWidth(0, static_cast<int>(w * 0.022));
    g.setColWidth(1, static_cast<int>(w * (wideName ? 0.12 : 0.09)));
    for (int c = 2; c < g.cols(); ++c) {
        // Headings are compared trimmed and in capitals, so spacing and letter case do not matter.
        // A heading not listed below keeps the share of 0.03.
        const std::string h = platform::AsciiUpper(platform::TrimSpaces(g.text(0, c)));
        double share = 0.03;
        if (h == "-") share = 0.01;
        if (h == "W" || h == "L" || h == "T" || h == "OL") share = 0.025;
        if (h == "GP" || h == "G" || h == "AST") share = 0.027;
        if (h == "GVA" || h == "TKA" || h == "HITS" || h == "BKS") share = 0.031;
        if (h == "MVP" || h == "GAA" || h == "TOI") share = 0.035;
        if (h == "SAVE%" || h == "TOI/G") share = 0.04;
        g.setColWidth(c, static_cast<int>(w * share));
    }
    // A grid with fewer than five columns has the heading of its last column blanked and that
    // column widened.
    if (g.cols() < 5) {
        g.setText(0, g.cols() - 1, "");
        g.setColWidth(g.cols() - 1, static_cast<int>(w * 0.04));
    }
    // Comes after the short-grid rule so that its wider last column wins for this grid.
    if (g.text(0, 1) == "Production") g.setColWidth(g.cols() - 1, static_cast<int>(w * 0.05));
    // The grid is as wide as its columns and a margin for its scroll bar, never wider.
    int width = 0;
    // Each column is converted to pixels before adding, so the sum is built from whole-pixel
    // columns.
    for (int c = 0; c < g.cols(); ++c) width += platform::qt::twipsToPixels(g.colWidth(c));
    const int margin = v->verticalScrollBar()->sizeHint().width() + 2 * v->frameWidth();
    v->setMaximumWidth(width + std::max(margin, platform::qt::twipsToPixels(w * 0.0176)));
    v->refresh();
    // A grid without rows is hidden rather than shown as a bare heading.
    v->setVisible(shown.hasRows());
}

// Recomputes the view from the boards and the current choice, then lays it out on the page for the
// tab. Everything that changes what is shown ends here, so it must be able to run repeatedly over
// its own earlier result.
void LeadersWindow::DisplayLeaders() {
    // With fewer than ten columns in the first board there is nothing to lay out, and the window
    // is left as it is.
    if (boards_.StatGrid[1].cols() < 10) return;
    const LeaderViewChoice c = choice();
    const auto include =
        IncludedTeams(c.kind, std::max(0, ConferenceList->currentIndex()), session_.league.Teams);
    // Kept in a member because onGridDoubleClicked reads the row players from it later.
    view = reports::DisplayLeaders(boards_, players_, include, c);
    // All photos are hidden first because the loops below only show sets. Going from seven leaders
    // to four would otherwise leave three old faces on the strip.
    for (auto* sets : {&strip_, &mvpStrip_, &goalieStrip_})
        for (PictureSet& s : *sets) s.box->hide();
    // Only slots 2 and up were given a picture set, so the others have no box to hide.
    for (PictureSet& s : categoryPictures_)
        if (s.box) s.box->hide();
    NoGamesPlayedLabel->setVisible(view.noGames);
    pages_->setVisible(!view.noGames);
    if (view.noGames) return;
    // Tab 6 is the MVP race, the only one with its own page.
    const bool mvp = c.tab == 6;
    pages_->setCurrentIndex(mvp ? 1 : 0);
    if (mvp) {
        for (int g = 1; g <= 2; ++g)
            sizeGrid(MvpGrid[static_cast<std::size_t>(g)], view.grids[static_cast<std::size_t>(g)], true);
        // Stops at the shorter of the two lists, so surplus players are dropped and surplus sets
        // stay hidden.
        for (std::size_t n = 0; n < view.stripPlayers.size() && n < mvpStrip_.size(); ++n)
            showPicture(mvpStrip_[n], view.stripPlayers[n]);
        for (std::size_t n = 0; n < view.goalieStripPlayers.size() && n < goalieStrip_.size(); ++n)
            showPicture(goalieStrip_[n], view.goalieStripPlayers[n]);
        return;
    }
    for (int i = 1; i <= kLeaderDisplayGrids; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Only the main list gets the wide name column.
        sizeGrid(Grid[at], view.grids[at], i == 1);
        if (i >= 2) {
            // A category grid shows its header and six rows, even when its neighbours are hidden.
            const platform::Grid& g = view.grids[at].grid;
            // One row is added for the heading: with six visible rows of 16 pixels and a frame of
            // 1 pixel, the limit is 16 * 7 + 2 = 114.
            Grid[at]->setMaximumHeight(platform::qt::twipsToPixels(g.rowHeight(0)) *
                                           (view.grids[at].visibleRows + 1) +
                                       2 * Grid[at]->frameWidth());
            gridHolders_[at]->setVisible(view.grids[at].hasRows());
            if (view.grids[at].hasRows()) showPicture(categoryPictures_[at], view.categoryLeader[at]);
        }
    }
    for (std::size_t n = 0; n < view.stripPlayers.size() && n < strip_.size(); ++n)
        showPicture(strip_[n], view.stripPlayers[n]);
}

// The tab is stored and saved before the draw, so the next opening starts on it.
void LeadersWindow::onTabChanged() {
    session_.program.Settings.SetupData.LeadersTab = static_cast<std::uint8_t>(Tabs->currentIndex());
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    DisplayLeaders();
}

void LeadersWindow::onLeaderZlistClicked() {
    session_.program.Settings.SetupData.LeadersStatKind =
        static_cast<std::uint8_t>(LeaderZlist->currentIndex() + 1);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    DisplayLeaders();
}

// Nothing is stored here. The draw reads the box directly, and the next activation goes back to
// the conference in the setup record.
void LeadersWindow::onConferenceListClicked() { DisplayLeaders(); }

// The primary count is used only by the custom report, so the grids need no redraw.
void LeadersWindow::onPrimaryListClicked() {
    session_.program.Settings.SetupData.LeaderPrimary =
        static_cast<std::uint8_t>(PrimaryList->currentIndex());
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

// Stored without a redraw; choice() picks it up the next time a view is computed.
void LeadersWindow::onSecondaryListClicked() {
    session_.program.Settings.SetupData.LeaderSecondary =
        static_cast<std::uint8_t>(SecondaryList->currentIndex());
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

// Changing the selection also ticks the boxes, through the handler connected in the constructor.
void LeadersWindow::onSelectAllClicked() { CustomLeaderList->selectAll(); }

void LeadersWindow::onClearChoicesClicked() { CustomLeaderList->clearSelection(); }

// Unlike the close box, this keeps the window alive and leaves the boards marked as filled.
void LeadersWindow::onExitClicked() { hide(); }

// Computes a view for each chosen category, appends its text to one list of lines, writes the file
// and hands it to the route hook. The categories come out in tab order, not in the order they were
// clicked.
void LeadersWindow::onViewClicked() {
    std::vector<int> tabs;
    for (int i = 0; i < CustomLeaderList->count(); ++i)
        if (CustomLeaderList->item(i)->isSelected()) tabs.push_back(i);
    if (tabs.empty()) {
        platform::qt::dialogs().message(this, "Please select at least one stat category!",
                                        "Please select at least one stat category!");
        return;
    }
    showBuildingReport(true);
    const core::SetupRecord& s = session_.program.Settings.SetupData;
    // The grids are hidden by now, but the frame keeps its place and so its width, from which
    // choice() works out the strip sizes.
    LeaderViewChoice c = choice();
    // Worked out once, since the kind and the conference are the same for every tab of the report.
    const auto include =
        IncludedTeams(c.kind, std::max(0, ConferenceList->currentIndex()), session_.league.Teams);
    std::vector<std::string> lines{LeaderReportTitle(session_.league.Rules.LeagueRules.LeagueName)};
    for (const int tab : tabs) {
        c.tab = tab;
        // The result goes into a local, so the member view is not replaced while the report runs.
        const LeaderTabView tabView = reports::DisplayLeaders(boards_, players_, include, c);
        const auto block = LeaderTabReport(kLeaderTabCaptions[static_cast<std::size_t>(tab)], tabView,
                                           s.LeaderPrimary, s.LeaderSecondary);
        lines.insert(lines.end(), block.begin(), block.end());
    }
    // The tab shown before is shown again (the boards were sorted for the report's tabs).
    DisplayLeaders();
    try {
        WriteReportFile(session_.league.LeagueFolder, lines);
    } catch (const std::exception& e) {
        // The waiting state is ended before the message, so the grids and the normal cursor are
        // back behind it. Returning here also keeps the route hook from running after a failed
        // write.
        showBuildingReport(false);
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), {},
                                        platform::qt::Icon::Critical);
        return;
    }
    if (hooks_.Route) hooks_.Route("DATABASE");
    showBuildingReport(false);
}

// Switches between the waiting frame and the grids. Each call with true needs a later call with
// false on every way out, or the grids stay hidden under a wait cursor.
void LeadersWindow::showBuildingReport(bool building) {
    if (building) {
        // Centred on the tabs and their grids, which it hides until the report is shown.
        const QRect area = Tabs->geometry().united(LeaderFrame->geometry());
        PleaseWaitFrame->adjustSize();
        // The frame must have its final size before this, because half of that size is taken off
        // to centre it.
        PleaseWaitFrame->move(area.center() - PleaseWaitFrame->rect().center());
        PleaseWaitFrame->show();
        PleaseWaitFrame->raise();
        LeaderFrame->hide();
        // Paints at once. The report is built without returning to the event loop, so an ordinary
        // update would show the frame only when the work is over.
        repaint();
        setCursor(Qt::WaitCursor);
    } else {
        PleaseWaitFrame->hide();
        LeaderFrame->show();
        unsetCursor();
    }
}

void LeadersWindow::onGridDoubleClicked(int g, int row) {
    if (g < 1 || g > kLeaderDisplayGrids) return;
    // This refers into the member view, which onActivated replaces, so it must not be used after
    // that call.
    const LeaderDisplayGrid& shown = view.grids[static_cast<std::size_t>(g)];
    // Row 0 is the heading, and rowPlayers is indexed by grid row, so the two line up without an
    // offset.
    if (row < 1 || row >= static_cast<int>(shown.rowPlayers.size())) return;
    const int p = shown.rowPlayers[static_cast<std::size_t>(row)];
    // Rows without a player do nothing, and neither does a window that was given no card hook.
    if (p <= 0 || static_cast<std::size_t>(p) >= players_.size() || !hooks_.OpenPlayerCard) return;
    hooks_.OpenPlayerCard(players_[static_cast<std::size_t>(p)]);
    // Back from the card the window is activated again: the stored conference and a rebuild.
    onActivated();
}

}  // namespace reports::ui
