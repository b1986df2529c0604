/*
 * Builds a form of four minimum and maximum pairs, fills it from the league rules and stores it on
 * "Ok". The boxes are tied to the rules by position alone, so the row order must agree everywhere.
 * onActivated has to run before the window is shown, or the boxes stay empty.
 */
#include "team/ui/DraftEligibilityDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/league/LeagueRules.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/RecordText.h"
#include "team/gm/DraftEligibility.h"

namespace team::ui {

DraftEligibilityDialog::DraftEligibilityDialog(core::League& league, QWidget* parent)
    : QDialog(parent), league_(league) {
    setObjectName("HkDraftEligibility");
    setWindowTitle("Set Draft Eligibility");
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Set Player Eligibility Range", this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel("Min", frame), 0, 1);
    grid->addWidget(new QLabel("Max", frame), 0, 2);
    const char* rows[] = {"Age", "Games", "TOI", "Year"};
    // Listed row by row, minimum before maximum, so box 2 * r + c belongs to row r and column c:
    // row 2, column 1 is box 5, MMaxText.
    std::array<QLineEdit**, 8> boxes = {&AgeMinText, &AgeMaxText, &GMinText,    &GMaxText,
                                        &MMinText,   &MMaxText,   &YearMinText, &YearMaxText};
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(new QLabel(rows[r], frame), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            auto* box = new QLineEdit(frame);
            *boxes[static_cast<std::size_t>(2 * r + c)] = box;
            grid->addWidget(box, r + 1, c + 1);
        }
    }
    layout->addWidget(frame);
    auto* ok = new QPushButton("Ok", this);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, [this] { onOkClicked(); });
}

void DraftEligibilityDialog::onActivated() {
    const EligibilityTexts t = DraftEligibilityTexts(league_.Rules.LeagueRules);
    // Row r here is the same row as in the grid, because mins() and maxes() list their boxes in
    // that order.
    for (std::size_t r = 0; r < 4; ++r) {
        mins()[r]->setText(platform::qt::fromRecordText(t.Min[r]));
        maxes()[r]->setText(platform::qt::fromRecordText(t.Max[r]));
    }
}

void DraftEligibilityDialog::onOkClicked() {
    EligibilityTexts t;
    for (std::size_t r = 0; r < 4; ++r) {
        t.Min[r] = platform::qt::toRecordText(mins()[r]->text());
        t.Max[r] = platform::qt::toRecordText(maxes()[r]->text());
    }
    // Works on a copy, so a refused entry or a failed write leaves the league's own rules
    // unchanged.
    core::RulesRecord rules = league_.Rules.LeagueRules;
    if (const auto refused = StoreDraftEligibility(rules, t)) {
        // Field numbers alternate minimum and maximum: 5 is odd, so it is maxes()[5 / 2],
        // MMaxText, and the refusal points at that box.
        const auto box = static_cast<std::size_t>(refused->field);
        platform::qt::showRefusal(this, refused->message, (box % 2 == 0 ? mins() : maxes())[box / 2]);
        return;
    }
    try {
        core::SaveLeagueRules(league_.LeagueFolder, rules);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()),
                                        "Set Draft Eligibility", platform::qt::Icon::Critical);
        return;
    }
    // Taken over only once the file is written, which keeps memory and disk in step.
    league_.Rules.LeagueRules = rules;
    hide();
    done(QDialog::Accepted);
}

void ShowDraftEligibility(core::League& league, QWidget* parent) {
    DraftEligibilityDialog window(league, parent);
    window.onActivated();
    window.exec();
}

}  // namespace team::ui
