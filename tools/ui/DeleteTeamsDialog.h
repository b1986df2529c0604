#pragma once
// Form name: HkDeleteTeams2021 (its objectName).
// "Delete Teams": the teams that have not played, by name; the selected ones are deleted after
// two questions and their slots become open.
#include <QDialog>
#include <vector>

#include "core/Session.h"

class QListWidget;
class QPushButton;

namespace tools::ui {

class DeleteTeamsDialog : public QDialog {
    Q_OBJECT
public:
    DeleteTeamsDialog(core::Session& session, QWidget* parent = nullptr);

    void onActivated();
    void onSelectAllClicked();
    void onClearClicked();
    void onDeleteTeamsClicked();

    QListWidget* TeamList = nullptr;
    QPushButton* SelectAllCommand = nullptr;
    QPushButton* ClearCommand = nullptr;
    QPushButton* DeleteTeamsCommand = nullptr;
    QPushButton* ExitCommand = nullptr;
    std::vector<int> ListTeams;  // the team of each line

private:
    core::Session& session_;
};

}  // namespace tools::ui
