#pragma once
// Form name: HkCreateNewTeams2021 (its objectName).
// "Create New Teams": for each of the six divisions of a page, how many blank teams to make in
// its open slots. The page is the organiser's own.
#include <QDialog>
#include <array>

#include "core/Session.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tools::ui {

class CreateTeamsDialog : public QDialog {
    Q_OBJECT
public:
    // `divisionPage` is shared with the organiser: paging here pages the board too.
    CreateTeamsDialog(core::Session& session, int& divisionPage, QWidget* parent = nullptr);

    void DisplaySixDivisions();
    void onDivisionClicked(int index);  // 1 "<", 2 ">"
    void onCreateClicked();

    std::array<QLabel*, 7> DivLabel{};  // rows 1..6
    std::array<QLabel*, 7> CurrentTeamsListLabel{};
    std::array<QComboBox*, 7> CreateTeamList{};
    QPushButton* CreateCommand = nullptr;
    QPushButton* ExitCommand = nullptr;

private:
    core::Session& session_;
    int& page_;
};

}  // namespace tools::ui
