/*
 * Edits the names and columns of the 100 player database reports directly in the setup record.
 * Choosing a report sets current_, choosing a row sets selected_, and a pick from one of the
 * statistic lists fills that column; DisplayKeyReport then redraws the rows. User edits first pass
 * refused, which turns down reports that may not be changed. Ok saves the record, while reject
 * puts back the names and columns held in before_.
 */
#include "reports/ui/PlayerDatabaseLayoutDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/FormFields.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/RecordText.h"
#include "reports/PlayerDbLayoutEdit.h"

namespace reports::ui {

PlayerDatabaseLayoutDialog::PlayerDatabaseLayoutDialog(core::SetupRecord& setup,
                                                       const core::WordTables& words, int report,
                                                       std::function<void()> saveSetup, QWidget* parent)
    : QDialog(parent), setup_(setup), words_(words), saveSetup_(std::move(saveSetup)), before_(setup) {
    setObjectName("HKVIEWDATAPREFERENCES");
    setWindowTitle("Report Layout");
    auto* grid = new QGridLayout(this);
    ReportList = new QComboBox(this);
    // Report numbers start at 1 and list positions at 0, so report 7 stands at index 6.
    for (int r = 1; r <= 100; ++r)
        ReportList->addItem(platform::qt::fromRecordText(
            std::to_string(r) + " " + setup_.PlayerDbReportNames[static_cast<std::size_t>(r)]));
    ReportText = new QLineEdit(this);
    ReportText->setMaxLength(20);
    ColumnList = new QListWidget(this);
    ColumnList->setMinimumWidth(220);
    MainList = new QComboBox(this);
    // The items carry only their text and no code. onColumnChosen passes that text on, so it has
    // to stay the category's name exactly.
    for (int code : PlayerDbOfferedCodes(words_))
        MainList->addItem(
            platform::qt::fromRecordText(words_.StatCategoryNames[static_cast<std::size_t>(code)]));
    // The list starts with nothing chosen. activated also fires when the same entry is picked
    // again, so one statistic can be set in several columns in turn.
    MainList->setCurrentIndex(-1);
    // The single-game highs of the shooting and goal-keeping counts, and the salary, once more
    // in lists of their own.
    ShootingList = new QComboBox(this);
    for (int code : PlayerDbCodesBetween(words_, 140, 159))
        ShootingList->addItem(
            platform::qt::fromRecordText(words_.StatCategoryNames[static_cast<std::size_t>(code)]));
    ShootingList->setCurrentIndex(-1);
    SpecialList = new QComboBox(this);
    for (int code : PlayerDbCodesBetween(words_, 250, 275))
        SpecialList->addItem(
            platform::qt::fromRecordText(words_.StatCategoryNames[static_cast<std::size_t>(code)]));
    SpecialList->setCurrentIndex(-1);
    auto* remove = new QPushButton("Delete Column", this);
    auto* ok = new QPushButton("&Ok", this);

    auto* modify = new QGroupBox("Modify Report", this);
    modify->setObjectName("Frame1");
    auto* left = new QGridLayout(modify);
    left->addWidget(ReportList, 0, 0, 1, 2);
    left->addWidget(new QLabel("Report Name", modify), 1, 0);
    left->addWidget(ReportText, 1, 1);
    left->addWidget(new QLabel("Column/Statistic", modify), 2, 0);
    left->addWidget(ColumnList, 3, 0, 1, 2);
    left->addWidget(remove, 4, 0);
    left->addWidget(ok, 4, 1);
    auto* available = new QGroupBox("Available Columns", this);
    available->setObjectName("Frame2");
    auto* right = new QVBoxLayout(available);
    right->addWidget(new QLabel("Statistical Categories Available", available));
    right->addWidget(MainList);
    right->addWidget(new QLabel("Shooting", available));
    right->addWidget(ShootingList);
    right->addWidget(new QLabel("Special Stats", available));
    right->addWidget(SpecialList);
    auto* hint = new QLabel(
        "To enter a statistic, highlight the column at left and click on a statistic from above.", available);
    hint->setWordWrap(true);
    right->addWidget(hint);
    right->addStretch(1);
    grid->addWidget(modify, 0, 0);
    grid->addWidget(available, 0, 1);

    connect(ReportList, &QComboBox::activated, this, &PlayerDatabaseLayoutDialog::onReportListClicked);
    // editingFinished comes on Enter as well as on leaving the box.
    connect(ReportText, &QLineEdit::editingFinished, this,
            &PlayerDatabaseLayoutDialog::onReportTextFocusLost);
    connect(ColumnList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no row is current, and it must not become a column number.
        if (row >= 0) onColumnListClicked(row);
    });
    connect(MainList, &QComboBox::activated, this, &PlayerDatabaseLayoutDialog::onMainListClicked);
    for (QComboBox* list : {ShootingList, SpecialList})
        connect(list, &QComboBox::activated, this, [this, list](int index) { onColumnChosen(list, index); });
    connect(remove, &QPushButton::clicked, this, &PlayerDatabaseLayoutDialog::onDeleteClicked);
    connect(ok, &QPushButton::clicked, this, &PlayerDatabaseLayoutDialog::onOkClicked);

    // A number outside 1 to 100, such as 0 or 101, opens report 1. Setting the index from code
    // does not emit activated, so the handler is called directly.
    const int start = report >= 1 && report <= 100 ? report : 1;
    ReportList->setCurrentIndex(start - 1);
    onReportListClicked(start - 1);
}

// Tells whether the current report may not be edited, and shows the reason if so. Callers just
// stop on true and need no message of their own.
bool PlayerDatabaseLayoutDialog::refused() {
    if (const auto message = PlayerDbEditRefusal(current_)) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(*message));
        return true;
    }
    return false;
}

void PlayerDatabaseLayoutDialog::onReportListClicked(int index) {
    current_ = index >= 0 ? index + 1 : 1;
    // Trailing blanks are cut here just as in takeReportName, so a name nobody touched compares
    // equal there.
    std::string name = setup_.PlayerDbReportNames[static_cast<std::size_t>(current_)];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    ReportText->setText(platform::qt::fromRecordText(name));
    DisplayKeyReport();
}

void PlayerDatabaseLayoutDialog::onReportTextFocusLost() { takeReportName(); }

// Returns false only when the name check turns the text down, which keeps onOkClicked from
// closing. An unchanged name or a report that may not be edited returns true.
bool PlayerDatabaseLayoutDialog::takeReportName() {
    std::string stored = setup_.PlayerDbReportNames[static_cast<std::size_t>(current_)];
    while (!stored.empty() && stored.back() == ' ') stored.pop_back();
    const std::string typed = platform::qt::toRecordText(ReportText->text());
    // Comes before refused, so that merely leaving the box on a protected report brings up no
    // message.
    if (typed == stored) return true;
    if (refused()) {
        ReportText->setText(platform::qt::fromRecordText(stored));
        return true;  // the built-in report keeps its name; nothing typed is lost with it
    }
    platform::FieldCheck check;
    if (!check.name(0, "Report Name", typed, stored)) {
        // The stored name goes back before the message opens. If the box then loses the focus and
        // signals again, the text equals the stored name and no second message follows.
        ReportText->setText(platform::qt::fromRecordText(stored));
        platform::qt::showRefusal(this, check.refusal()->message, ReportText);
        return false;
    }
    const auto name = PlayerDbReportName(current_, typed);
    if (!name) return true;
    setup_.PlayerDbReportNames[static_cast<std::size_t>(current_)] = *name;
    // Keeps the list entry in step with the record: report 7 renamed to Shots reads "7 Shots".
    ReportList->setItemText(current_ - 1,
                            platform::qt::fromRecordText(std::to_string(current_) + " " + *name));
    return true;
}

void PlayerDatabaseLayoutDialog::onColumnListClicked(int row) {
    if (refused()) return;
    // Columns count from 1, so row 0 is column 1; a value below 1 means none is chosen. A refused
    // report leaves the earlier value.
    selected_ = row + 1;
}

void PlayerDatabaseLayoutDialog::onMainListClicked(int index) { onColumnChosen(MainList, index); }

void PlayerDatabaseLayoutDialog::onColumnChosen(QComboBox* list, int index) {
    // refused is asked before the column test, so a protected report explains itself even when no
    // column is chosen.
    if (index < 0 || refused() || selected_ < 1) return;
    PlayerDbSetColumn(setup_, current_, selected_, platform::qt::toRecordText(list->itemText(index)), words_);
    DisplayKeyReport();
}

void PlayerDatabaseLayoutDialog::onDeleteClicked() {
    // A column chosen on another report is not one of this report's.
    if (selected_ < 1 || refused()) return;
    // Code 0 marks an empty column. The columns after it do not move up.
    setup_.reportColumn(current_, selected_) = 0;
    DisplayKeyReport();
}

void PlayerDatabaseLayoutDialog::DisplayKeyReport() {
    // Clearing and reselecting would emit currentRowChanged and so run onColumnListClicked, which
    // would show the refusal message just for displaying a protected report.
    const QSignalBlocker quiet(ColumnList);
    ColumnList->clear();
    for (int c = 1; c <= kPlayerDbEditedColumns; ++c) {
        // A reference, so a code outside 0 to 400 is set to 0 in the setup record itself: 400
        // stays, 401 becomes 0.
        std::int16_t& code = setup_.reportColumn(current_, c);
        if (code < 0 || code > 400) code = 0;
        ColumnList->addItem(platform::qt::fromRecordText(PlayerDbLayoutRow(c, code, words_)));
    }
    // The refill lost the current row; this restores it, so several statistics can be tried in the
    // same column.
    if (selected_ >= 1) ColumnList->setCurrentRow(selected_ - 1);
}

void PlayerDatabaseLayoutDialog::onOkClicked() {
    // A name still in its box is taken as leaving the box would take it.
    if (!takeReportName()) return;
    if (saveSetup_) saveSetup_();
    // The saved state becomes the new basis for the comparison in reject.
    before_ = setup_;
    accept();
}

void PlayerDatabaseLayoutDialog::reject() {
    // Only names and columns are compared and restored, since these are what the dialog edits;
    // other setup fields keep their present values.
    const bool changed = before_.PlayerDbReportNames != setup_.PlayerDbReportNames ||
                         before_.PlayerDbReportColumns != setup_.PlayerDbReportColumns;
    if (changed) {
        // Any answer but Yes returns before the base class call, so the dialog stays open with the
        // edits in place.
        if (platform::qt::dialogs().question(this, "Discard the changes to the report layouts?") !=
            platform::qt::Answer::Yes)
            return;
        setup_.PlayerDbReportNames = before_.PlayerDbReportNames;
        setup_.PlayerDbReportColumns = before_.PlayerDbReportColumns;
    }
    QDialog::reject();
}

}  // namespace reports::ui
