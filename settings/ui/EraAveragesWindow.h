#pragma once
// Form name: HKERAFORM (its objectName).
// The era averages form ("Yearly Statistical Averages"): one year's professional and college
// averages, edited in the era table in memory; "&Ok" saves the table or reads it back.
#include <QDialog>
#include <array>

#include "core/Session.h"
#include "settings/EraAverages.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings::ui {

class EraAveragesWindow : public QDialog {
    Q_OBJECT
public:
    // Opens on `openYear` when it is one of the list's years, else on the year before the
    // edition year.
    explicit EraAveragesWindow(core::Session& session, QWidget* parent = nullptr, int openYear = 0);

    void onYearListClicked(int index);
    void DisplayYear();
    void onOkClicked();
    void onInputEraDataClicked();  // "Input Era Data"

    int ShownYear = 0;
    QComboBox* YearList = nullptr;
    QLabel* YearLabel = nullptr;
    QGroupBox* averagesFrame = nullptr;
    QLabel* folderLabel = nullptr;
    std::array<QLineEdit*, 2> GText{}, GoalsText{}, AstText{}, PimText{}, PowerPlayText{}, SavePctText{};
    QLineEdit* FightsPerGameText = nullptr;
    QPushButton* inputEraDataButton = nullptr;
    QPushButton* OkCommand = nullptr;

private:
    settings::EraYearTexts typedTexts() const;
    // Shows the first box the table did not take (no number, or out of its range) and puts the
    // cursor there; true when none.
    bool boxesAccepted();

    core::Session& session_;
    bool filling_ = false;
    settings::EraYearTexts shown_;  // what the boxes showed for ShownYear
};

}  // namespace settings::ui
