#pragma once
// Form name: HkCreateNewDraftLeagueForm (its objectName).
// "Create New Draft League": a new league folder with teams taken from another league, made as
// numbered placeholders, or none, and players taken from another league as free agents, or none.
// The new folder becomes the active league.
#include <QDialog>
#include <array>
#include <functional>

#include "core/Session.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tools::ui {

class NewDraftLeagueDialog : public QDialog {
    Q_OBJECT
public:
    NewDraftLeagueDialog(core::Session& session, QWidget* parent = nullptr);

    void onActivated();
    void SetImportSeasonList();
    void onCreateClicked();

    QLineEdit* LeagueFolderLabel = nullptr;
    QComboBox* YearList = nullptr;
    std::array<QRadioButton*, 2> PlayerOptions{};
    QComboBox* PlayerFolderList = nullptr;
    std::array<QRadioButton*, 3> TeamOption{};
    QComboBox* TeamFolderList = nullptr;
    QComboBox* DivisionsList = nullptr;
    QComboBox* TeamsList = nullptr;
    QPushButton* CreateCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
    // The new league is active: the shell refreshes what shows the league.
    std::function<void()> LeagueCreated;

private:
    std::filesystem::path seasonsFolder() const;
    core::Session& session_;
};

}  // namespace tools::ui
