/*
 * Shows the statistical averages of one year in two columns, Pro and College, and lets the user
 * edit them, import them from a file and save them. Edits go into the session's era table as they
 * are made, and Ok then either saves that table or loads it again. ShownYear decides which year
 * the boxes write to, shown_ keeps the texts last displayed for CheckEraYear, and filling_ holds
 * back the store handlers while DisplayYear fills the boxes. Choosing a year and saving both have
 * to pass boxesAccepted first.
 */
#include "settings/ui/EraAveragesWindow.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/league/DataFolders.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/RecordText.h"
#include "settings/EraAverages.h"

namespace settings::ui {

EraAveragesWindow::EraAveragesWindow(core::Session& session, QWidget* parent, int openYear)
    : QDialog(parent), session_(session) {
    setObjectName("HKERAFORM");
    setWindowTitle("Yearly Statistical Averages");
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Year", this));
    YearList = new QComboBox(this);
    YearList->setObjectName("YearList");
    // Item k is the year kFirstYear + k, and both places that set the list's index rely on it, so
    // the years must stay in order and without gaps.
    for (int y = core::EraTable::kFirstYear; y <= core::EraTable::kLastFileYear; ++y)
        YearList->addItem(QString::number(y));
    top->addWidget(YearList);
    YearLabel = new QLabel(this);
    YearLabel->setObjectName("YearLabel");
    top->addWidget(YearLabel, 1);
    outer->addLayout(top);

    averagesFrame = new QGroupBox("League Averages", this);
    averagesFrame->setObjectName("Frame1");
    auto* grid = new QGridLayout(averagesFrame);
    grid->addWidget(new QLabel("Pro", averagesFrame), 0, 1);
    grid->addWidget(new QLabel("College", averagesFrame), 0, 2);
    struct Row {
        const char* label;
        const char* name;
        std::array<QLineEdit*, 2>* boxes;
        EraBox box;
    };
    const Row rows[] = {
        {"Games/Team", "GText", &GText, EraBox::Games},
        {"Goals/Game/Team", "GoalsText", &GoalsText, EraBox::Goals},
        {"Assists/Goal", "AstText", &AstText, EraBox::Assists},
        {"PIM/Game/Team", "PimText", &PimText, EraBox::Pim},
        {"Power Play%", "PowerPlayText", &PowerPlayText, EraBox::PowerPlay},
        {"Save%", "SavePctText", &SavePctText, EraBox::SavePct},
    };
    int r = 1;
    for (const Row& row : rows) {
        grid->addWidget(new QLabel(row.label, averagesFrame), r, 0);
        // Column c is 0 for Pro and 1 for College, shifted by one in the grid because the labels
        // take column 0. The object names end in c, as in GoalsText1.
        for (int c = 0; c < 2; ++c) {
            auto* e = new QLineEdit(averagesFrame);
            e->setObjectName(QString(row.name) + QString::number(c));
            (*row.boxes)[static_cast<std::size_t>(c)] = e;
            grid->addWidget(e, r, c + 1);
            const EraBox box = row.box;
            // The handler outlives this loop, so it holds copies of e, box and c. ShownYear is
            // read through this when the edit happens, so the figure goes to the year then on
            // screen.
            auto store = [this, e, box, c] {
                if (!filling_) StoreEraBox(session_.program.Era, ShownYear, box, c, e->text().toStdString());
            };
            // Assists are taken when the box is left, the others at each change.
            if (box == EraBox::Assists)
                connect(e, &QLineEdit::editingFinished, this, store);
            else
                connect(e, &QLineEdit::textChanged, this, store);
        }
        ++r;
    }
    // Fights has a single box, stored as column 0; after the six rows above, r is 7 here.
    grid->addWidget(new QLabel("Fights/Game/Team", averagesFrame), r, 0);
    FightsPerGameText = new QLineEdit(averagesFrame);
    FightsPerGameText->setObjectName("FightsPerGameText");
    grid->addWidget(FightsPerGameText, r, 1);
    connect(FightsPerGameText, &QLineEdit::textChanged, this, [this] {
        if (!filling_)
            StoreEraBox(session_.program.Era, ShownYear, EraBox::Fights, 0,
                        FightsPerGameText->text().toStdString());
    });
    outer->addWidget(averagesFrame);

    folderLabel = new QLabel(this);
    folderLabel->setObjectName("Label5");
    folderLabel->setText("HkEra file location:" +
                         platform::qt::fromProgramText(session_.program.Folders.ProgramFolder.string()));
    outer->addWidget(folderLabel);
    auto* note = new QLabel(
        "Note: The highlighted era is for display purposes only. A league era may be selected from the "
        "league "
        "rules form.",
        this);
    note->setWordWrap(true);
    outer->addWidget(note);
    auto* buttons = new QHBoxLayout;
    inputEraDataButton = new QPushButton("Input Era Data", this);
    inputEraDataButton->setObjectName("Command1");
    OkCommand = new QPushButton("&Ok", this);
    OkCommand->setObjectName("OkCommand");
    buttons->addWidget(inputEraDataButton);
    buttons->addStretch();
    buttons->addWidget(OkCommand);
    outer->addLayout(buttons);
    connect(inputEraDataButton, &QPushButton::clicked, this, [this] { onInputEraDataClicked(); });
    connect(OkCommand, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(YearList, qOverload<int>(&QComboBox::activated), this, [this](int i) { onYearListClicked(i); });

    // A year outside the list falls back to the year before EditionYear. Setting the index from
    // code does not emit activated, so onYearListClicked does not run and DisplayYear has to be
    // called by hand, after ShownYear is set.
    const bool listed = openYear >= core::EraTable::kFirstYear && openYear <= core::EraTable::kLastFileYear;
    ShownYear = listed ? openYear : core::EditionYear - 1;
    YearList->setCurrentIndex(ShownYear - core::EraTable::kFirstYear);
    DisplayYear();
}

// Gathers the boxes in the same structure DisplayYearTexts returns, so CheckEraYear can be given
// the typed and the shown texts side by side. The year label and frame caption are not filled.
EraYearTexts EraAveragesWindow::typedTexts() const {
    EraYearTexts t;
    const auto text = [](const QLineEdit* box) { return platform::qt::toProgramText(box->text()); };
    for (std::size_t c = 0; c < 2; ++c) {
        t.Games[c] = text(GText[c]);
        t.Goals[c] = text(GoalsText[c]);
        t.Assists[c] = text(AstText[c]);
        t.Pim[c] = text(PimText[c]);
        t.PowerPlay[c] = text(PowerPlayText[c]);
        t.SavePct[c] = text(SavePctText[c]);
    }
    t.Fights = text(FightsPerGameText);
    return t;
}

bool EraAveragesWindow::boxesAccepted() {
    const auto refusal = CheckEraYear(typedTexts(), shown_);
    if (!refusal) return true;
    const std::array<std::array<QLineEdit*, 2>*, 6> rows = {&GText,   &GoalsText,     &AstText,
                                                            &PimText, &PowerPlayText, &SavePctText};
    // field numbers the boxes row by row, two to a row: 5 is row 2, column 1, the College assists
    // box, and 12 gives row 6, past the end of rows, which selects the fights box. The order of
    // rows has to match the numbering CheckEraYear uses.
    const auto row = static_cast<std::size_t>(refusal->field / 2);
    QLineEdit* box =
        row < rows.size() ? (*rows[row])[static_cast<std::size_t>(refusal->field % 2)] : FightsPerGameText;
    platform::qt::showRefusal(this, refusal->message, box);
    return false;
}

void EraAveragesWindow::onYearListClicked(int index) {
    if (index < 0) return;
    // The check comes before ShownYear changes, because DisplayYear overwrites the boxes and a
    // text that was not accepted would be lost.
    if (!boxesAccepted()) {
        // The boxes still show the year they were typed for: the list stays on it.
        YearList->setCurrentIndex(ShownYear - core::EraTable::kFirstYear);
        return;
    }
    ShownYear = YearList->itemText(index).toInt();
    DisplayYear();
}

void EraAveragesWindow::DisplayYear() {
    const EraYearTexts t = DisplayYearTexts(session_.program.Era, ShownYear);
    shown_ = t;
    YearLabel->setText(platform::qt::fromProgramText(t.YearLabel));
    averagesFrame->setTitle(platform::qt::fromProgramText(t.FrameCaption));
    // setText fires textChanged wherever the text differs, and the handlers would then store the
    // displayed text as if it had been typed. The flag has to be cleared again on the way out, or
    // later typing would not reach the table.
    filling_ = true;
    for (int c = 0; c < 2; ++c) {
        GText[c]->setText(platform::qt::fromProgramText(t.Games[c]));
        GoalsText[c]->setText(platform::qt::fromProgramText(t.Goals[c]));
        AstText[c]->setText(platform::qt::fromProgramText(t.Assists[c]));
        PimText[c]->setText(platform::qt::fromProgramText(t.Pim[c]));
        PowerPlayText[c]->setText(platform::qt::fromProgramText(t.PowerPlay[c]));
        SavePctText[c]->setText(platform::qt::fromProgramText(t.SavePct[c]));
    }
    FightsPerGameText->setText(platform::qt::fromProgramText(t.Fights));
    // Showing a year stores nothing: the table keeps its figures to the last decimal until the
    // user types over a box.
    filling_ = false;
}

void EraAveragesWindow::onOkClicked() {
    core::Program& program = session_.program;
    // Yes with a refused box goes back to the open form; any other answer skips the check, since
    // the typed figures are not being kept.
    const auto answer = platform::qt::dialogs().question(this, "Save Era Changes?", "Save Era Changes?",
                                                         platform::qt::Icon::Critical);
    // A box that holds no number was never taken: the table is not saved without it.
    if (answer == platform::qt::Answer::Yes && !boxesAccepted()) return;
    // The edits are already in program.Era, so not saving takes an action of its own: the table is
    // loaded again over them.
    try {
        if (answer == platform::qt::Answer::Yes)
            core::SaveEraTable(program.Era, program.Folders.ProgramFolder);
        else
            core::LoadEraTable(program.Era, program.Folders.ProgramFolder, program.InstallFolder,
                               core::EditionYear);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()),
                                        "Yearly Statistical Averages", platform::qt::Icon::Critical);
    }
    hide();
    accept();
}

void EraAveragesWindow::onInputEraDataClicked() {
    // The file is the user's choice; the program folder and the usual name are where it starts.
    const std::optional<QString> file = platform::qt::dialogs().openFile(
        this, "Input Era Data", QFile::decodeName(session_.program.Folders.ProgramFolder.c_str()),
        QString::fromUtf8(kEraImportFileName), "CSV Files (*.csv);;All Files (*)");
    if (!file) return;
    // The name goes through encodeName to the file system's own bytes, the reverse of decodeName
    // above, so names outside ASCII survive. The import is given the same table in memory that Ok
    // later saves or reloads.
    const EraImportReport report =
        ImportEraFile(session_.program.Era, std::filesystem::path(QFile::encodeName(*file).toStdString()));
    if (report.messages.empty()) return;
    // One message per line; trimmed takes off the line break after the last one.
    QString text;
    for (const std::string& m : report.messages) text += platform::qt::fromProgramText(m) + "\n";
    platform::qt::dialogs().message(this, text.trimmed(), "Input Era Data", platform::qt::Icon::Warning);
}

}  // namespace settings::ui
