#pragma once
// Form name: HKRULESFORM (its objectName).
// The league rules form ("Pelvane Hockey Rules Menu"): every rule of the active league on seven
// tabs. It reads the rules file afresh at each activation and edits a copy of the record; only
// "Save" writes the file, so "Cancel" leaves the league as it was.
#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Session.h"
#include "settings/ui/FormParts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace settings::ui {

// What the form needs from the main window.
struct RulesFormHooks {
    std::function<void()> saveSetup;                 // writes the program's setup record
    std::function<void()> loadCareerSnapshots;       // rebuilds the opening screen's career index
    std::function<void()> newsRefresh;               // asks the main window to rebuild its news
    std::function<void()> releaseOpeningScreenHold;  // the opening screen may reload the rules
};

class LeagueRulesWindow : public QDialog {
    Q_OBJECT
public:
    LeagueRulesWindow(core::Session& session, RulesFormHooks hooks, QWidget* parent = nullptr);

    void onActivated();
    // Writes the form's rules; false, with nothing written, when a box is refused or the file
    // cannot be written.
    bool SaveSettings();
    void onSaveClicked();
    void onCancelClicked();

    // Handlers that act on the form's copy at once.
    void onPlayoffOvertimeTypeListClicked(int index);
    void onShootoutlistClicked(int index);
    void onAutoLinesCheckClicked(bool checked);
    void onAlternateRealityCheckClicked(bool checked);
    void onUsageListClicked(bool skaters, int level, int index);  // level 1..3
    void onUsageCheckClicked();
    void UpdateUsagePenaltyLabels();
    void onTeamListClicked(int row);  // row 0 is the top row
    void onPauseTeamListClicked(int row);
    void onSelectAllTeamsFavoriteClicked();
    void onClearFavoriteTeamSelectionClicked();
    void onSelectAllPauseTeamsClicked();
    void onClearAllPauseTeamsClicked();
    void DisplayLeagueLogo();
    void onLogoFileClicked(int row);
    void onUseLogoClicked();
    void onDeleteLogoClicked();  // "Delete Logo"
    void onLeagueWebsiteGOClicked();

    // The form's copy of the rules.
    const core::RulesRecord& staged() const { return rules_; }
    // A control by its name (tests, the main window).
    QWidget* control(const std::string& name) const;
    template <class T>
    T* get(const std::string& name) const {
        return qobject_cast<T*>(control(name));
    }

    QTabWidget* Tabs = nullptr;
    QLabel* AlternateRealityModeLabel = nullptr;
    QListWidget* TeamList = nullptr;
    QListWidget* PauseTeamList = nullptr;
    QListWidget* logoFileList = nullptr;
    QLabel* logoImage = nullptr;
    QLabel* SkaterUsagePenaltiesStartLabel = nullptr;
    QLabel* GoalieUsagePenaltiesStartLabel = nullptr;
    QCheckBox* AlternateRealityCheck = nullptr;
    QComboBox* PlayoffShootoutlist = nullptr;
    std::array<QComboBox*, 4> SkaterUsageList{};  // 1..3
    std::array<QComboBox*, 4> GoalieUsageList{};
    QCheckBox* SkaterGameUsagePenaltiesCheck = nullptr;
    QCheckBox* GoalieGameUsagePenaltiesCheck = nullptr;

private:
    // Writes the rules the form holds in memory with the new logo; the controls are not read.
    void writeLogoAtOnce(const std::string& name);
    using Binding = FormBinding;
    using Byte = std::function<std::uint8_t&(core::RulesRecord&)>;
    QWidget* page(const QString& title);
    QWidget* frame(QWidget* parent, const QString& title);
    QCheckBox* check(QWidget* box, const std::string& name, const QString& caption, Byte field);
    QComboBox* list(QWidget* box, const std::string& name, const QString& label, const QStringList& items,
                    Byte field, int offset = 0);
    QRadioButton* option(QWidget* box, const std::string& name, const QString& caption, Byte field);
    QLineEdit* text(QWidget* box, const std::string& name, const QString& label,
                    std::function<std::string&(core::RulesRecord&)> field, int width,
                    TextRule rule = TextRule::Free, const std::string& messageLabel = {},
                    std::optional<NumberRange> range = std::nullopt);
    void note(QWidget* box, const QString& text);
    void buildGeneral();
    void buildPenalties();
    void buildMisc();
    void buildUsage();
    void buildDisplay();
    void buildQuickPlay();
    void buildManualEntry();
    void fillTeamList(QListWidget* list, const std::array<std::uint8_t, 289>& marks);
    void teamClick(QListWidget* list, std::array<std::uint8_t, 289>& marks, int row);
    void registerControl(const std::string& name, QWidget* w);

    core::Session& session_;
    RulesFormHooks hooks_;
    core::RulesRecord rules_;
    std::vector<Binding> bindings_;
    ControlRegistry controls_;
    std::vector<int> TeamRows;
    int FormLoading = 0;
    int EncyclopediaAtOpen = 0;
    std::vector<std::string> logoFiles_;
};

}  // namespace settings::ui
