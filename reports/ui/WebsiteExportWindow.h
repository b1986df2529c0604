#pragma once
// Form name: HKCREATEWEBSITE (its objectName).
// "Create Website": publishes the active league as a static site in the league folder's
// "WEBSITE" folder, with the reports the user includes and the recent box scores. Loaded on
// first use and afterwards only hidden, so the choices keep their values.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/PlayerTable.h"
#include "reports/WebSite.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace reports::ui {

class LeaderBoardWindow;

struct CreateWebsiteHooks {
    std::function<void()> SaveSetup;
    std::function<void()> LoadSetup;
    // Reloads the played games, the teams and game plans and the schedule.
    std::function<void()> ReloadLeague;
    // The records book report's lines.
    std::function<std::vector<std::string>()> RecordsReport;
};

class WebsiteExportWindow : public QDialog {
    Q_OBJECT
public:
    WebsiteExportWindow(core::Session& session, const core::PlayerTable& players, CreateWebsiteHooks hooks,
                        QWidget* parent = nullptr);

    void onBuildClicked();   // Build Website
    void onCancelClicked();  // Cancel
    WebSiteChoices Choices() const;

    QGroupBox* reportsFrame = nullptr;
    QCheckBox* StandingsCheck = nullptr;
    QCheckBox* RecordsCheck = nullptr;
    QCheckBox* LeadersCheck = nullptr;
    QCheckBox* TeamCompareCheck = nullptr;
    QCheckBox* TeamPagesCheck = nullptr;
    QCheckBox* SkedCheck = nullptr;
    QLabel* boxScoresLabel = nullptr;
    QComboBox* GameList = nullptr;
    QPushButton* buildButton = nullptr;
    QPushButton* cancelButton = nullptr;
    LeaderBoardWindow* LeaderBoard = nullptr;  // loaded hidden by the first build

private:
    core::Session& session_;
    const core::PlayerTable& players_;
    CreateWebsiteHooks hooks_;
};

}  // namespace reports::ui
