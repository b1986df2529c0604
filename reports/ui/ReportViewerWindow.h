#pragma once
// Form name: HKSTATREPORT (its objectName).
// The report viewer: one page of the report in "PVN.txt" at a time, header rows in reverse
// video, scrolled by its bar and the mouse wheel, with print, text and HTML saves, font sizes and,
// for box scores, the headline, logos and the arrows through a team's played games.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "reports/BoxBrowsing.h"
#include "reports/BoxScreen.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPrinter;
class QPushButton;
class QScrollBar;
class QWidget;

namespace platform::qt {
class LabelCanvas;
}

namespace reports {

// What the viewer reads of the program around it.
struct StatReportContext {
    core::Session* session = nullptr;  // setup, league folder, teams, played games
    std::function<void()> SaveSetup;   // stores the setup record after a preference changes
    bool GameInProgress = false;
    bool RosterWindowVisible = false;
    bool TeamReportsVisible = false;
    bool PlayerCardVisible = false;
    bool ScoresListingShown = false;
    int CurrentTeam = 0;
    BoxList* boxList = nullptr;                // the list the arrows move
    const StoredGames* storedGames = nullptr;  // nullptr: the league's own files
    std::optional<StoredBoxGame> BoxGame;      // the stored game a box report was made from
};

class ReportViewerWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportViewerWindow(StatReportContext context, QWidget* parent = nullptr);

    // Every showing: arrows, menus, loading "PVN.txt" for a report of `reportKind`, the first page.
    void onActivated(const std::string& reportKind);
    // Lays out the page from TopLine on.
    void ShowReport();
    // A line under the page saying what happened to the report (empty hides it).
    void setStatus(const QString& text);

    // Handlers (the controls and menus call them; tests drive them).
    void onScrollChanged(int position);
    void onScrollMoved(int position);
    void onWheelListClicked(int selection);
    void onStatLabelClicked(int row);
    void onFontSizeSettingClicked(int item);  // 1..9: "6".."14"
    void onBoxFontChosen(int item);           // 0..2
    void onDiskPrintClicked();
    void onHtmlReportChosen();
    void onPrintReportClicked();
    void onExitPrintClicked();
    void onArrowClicked(int k);  // 0 "<", 1 ">"
    void onBoxInfoChosen();
    // The graphical box score: set-up, painting the chosen section, its buttons and film search.
    void SetupBoxScore2014();
    void DisplayBoxScore2014();
    void onBoxClicked(int index);  // 1..9
    void onSearchTextChanged(const QString& text);
    // Prints the report as one job; a failure is reported through the dialogs.
    bool HKStatReportPrint(QPrinter& printer);

    // State.
    std::string ReportKind;
    std::vector<std::string> ReportLines;  // line n at index n - 1
    int ViewerLineCount() const { return static_cast<int>(ReportLines.size()); }
    int TopLine = 0;
    bool GraphicBoxShown = false;
    bool ViewerScrolled = false;
    bool ReportViewerOpen = false;
    StatReportContext context;

    // Controls; StatLabel[0] is unused so rows keep their numbers 1..100.
    std::vector<QLabel*> StatLabel;
    QScrollBar* pageScroll = nullptr;
    // Shown along the bottom when the report's lines are wider than the page.
    QScrollBar* acrossScroll = nullptr;
    QComboBox* WheelList = nullptr;
    std::array<QPushButton*, 2> ArrowCommand{};
    QLabel* HeadlineLabel = nullptr;
    std::array<QLabel*, 2> TeamImage{};
    QWidget* HeaderShape = nullptr;
    QLabel* StatusLabel = nullptr;
    QMenuBar* MenuBar = nullptr;
    QAction* PRINTREPORT = nullptr;
    QAction* DISKPRINT = nullptr;
    QAction* HTMLREPORTMENU = nullptr;
    std::array<QAction*, 3> BoxFontMenu{};
    std::array<QAction*, 10> FontSizeSetting{};  // [1..9]
    QAction* BoxInfoMenu = nullptr;
    QAction* EXITPRINT = nullptr;

    // The graphical box score's controls.
    platform::qt::LabelCanvas* ScoreGrid = nullptr;
    QWidget* BackgroundPicture = nullptr;             // the window onto the surface
    platform::qt::LabelCanvas* BoxPicture = nullptr;  // the surface
    std::array<QLabel*, 10> BoxButton{};              // [1..9]
    std::array<QLabel*, 21> PlayerImage{};            // [1..20]
    std::array<QLabel*, 21> PlayerImageLabel{};       // [1..20]
    QLabel* ArenaImage = nullptr;
    QLabel* QmxImage = nullptr;
    QGroupBox* SearchFrame = nullptr;
    QLineEdit* SearchText = nullptr;
    BoxScreenState BoxScreen;
    BoxScreenPaint BoxPainted;  // the last painting
    BoxScoreGrid BoxGrid;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::SetupRecord& setup();
    void saveSetup();
    void loadReport();
    void closeViewer();
    void saveReport(const std::string& extension);
    int fontPoints();
    void moveWheel(int entries);
    // The period score grid's height, twips.
    static constexpr int kBoxGridHeight = 840;
    void createBoxScreen();
    BoxScreenData boxData() const;
    BoxScreenGeometry boxGeometry() const;
    void placeBoxSurface();
    // Sizes the rows to the report's widest line and moves them by the across bar.
    void placeRowsAcross(const QFont& font, int left, int pageWidth);
    int pageTop_ = 0;  // pixels: where row 1 starts
};

// Shows the viewer modally for the report now in "PVN.txt"; `status` explains why it opened
// (an outside program that could not be started), empty for none.
void ShowStatReport(QWidget* parent, StatReportContext context, const std::string& reportKind,
                    const QString& status = {});

}  // namespace reports
