#pragma once
// Form name: HkDraftEligibility (its objectName).
// "Set Draft Eligibility": the eight bounds of the draft eligibility range, stored in the
// league rules on "Ok". The close box saves nothing.
#include <QDialog>
#include <array>

#include "core/league/League.h"

class QLineEdit;

namespace team::ui {

class DraftEligibilityDialog : public QDialog {
    Q_OBJECT
public:
    explicit DraftEligibilityDialog(core::League& league, QWidget* parent = nullptr);

    void onActivated();
    // Stores the range and hides the window; an entry outside 16 bits or a failed write is
    // reported and the window stays.
    void onOkClicked();

    QLineEdit *AgeMinText = nullptr, *AgeMaxText = nullptr;
    QLineEdit *GMinText = nullptr, *GMaxText = nullptr;
    QLineEdit *MMinText = nullptr, *MMaxText = nullptr;
    QLineEdit *YearMinText = nullptr, *YearMaxText = nullptr;

private:
    std::array<QLineEdit*, 4> mins() const { return {AgeMinText, GMinText, MMinText, YearMinText}; }
    std::array<QLineEdit*, 4> maxes() const { return {AgeMaxText, GMaxText, MMaxText, YearMaxText}; }
    core::League& league_;
};

// Shows the window modally over `parent`.
void ShowDraftEligibility(core::League& league, QWidget* parent);

}  // namespace team::ui
