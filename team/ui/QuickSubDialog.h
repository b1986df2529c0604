#pragma once
// Form name: HKQUICKSUB (its objectName).
// The in-game quick substitution window ("Quick Sub"): the bench players for one on-ice
// position; a double click puts one on the ice. Closing it by its close box is Cancel.
#include <QDialog>
#include <filesystem>

#include "team/lines/QuickSub.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace team::ui {

class QuickSubDialog : public QDialog {
    Q_OBJECT
public:
    QuickSubDialog(RosterScreen& screen, QWidget* parent = nullptr);

    QuickSub& sub() { return sub_; }
    // Prepares the window for `position` of the screen's side and builds the list.
    void onActivated(int position);
    void onPlayerListDoubleClicked(int item);
    void onPullGoalieCheckClicked(bool checked);
    void onOkClicked();
    void onCancelClicked();  // Cancel

    // The team's logo, shown when the folder holds a picture of the team's logo name.
    void DisplayLogo();
    std::filesystem::path LogoFolder;
    QLabel* TeamImage = nullptr;
    QLabel* TeamLabel = nullptr;
    QLabel* SubLabel = nullptr;
    QListWidget* PlayerList = nullptr;
    QCheckBox* PullGoalieCheck = nullptr;
    QWidget* ApplySubFrame = nullptr;
    QPushButton* OkCommand = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    void reject() override;  // the close box and Escape

private:
    void fillList();
    QuickSub sub_;
    bool closing_ = false;
};

}  // namespace team::ui
