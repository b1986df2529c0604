/*
 * Puts a dialog on top of editor_, which holds the phrase table and does the file work; the
 * widgets show that table and feed edits back. Opening runs onActivated, which loads through the
 * editor, fills the two lists and calls DISPLAYpbp. Each change in a box goes straight to editor_,
 * so Save writes what the editor already holds rather than collecting the boxes. After a change of
 * kind or file the boxes are refilled by DISPLAYpbp, and displaying_ keeps that refill from being
 * taken for typing.
 */
#include "gamescreen/ui/PhraseEditorWindow.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/RecordFile.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

using platform::qt::fromRecordText;
using platform::qt::toRecordText;

// Only Answer::Yes gives true; other answers count as a refusal. ChooseFile and Delete receive
// this as a callback, so the editor can ask in mid-operation without knowing about widgets.
bool yes(QWidget* parent, const std::string& text) {
    return platform::qt::dialogs().question(parent, fromRecordText(text), fromRecordText(text)) ==
           platform::qt::Answer::Yes;
}

// An empty message means success and shows nothing, so callers can pass on the editor's result
// unchecked. The special value kBeep is compared first, because it stands for a sound and must not
// appear as text.
void tell(QWidget* parent, const std::string& message) {
    if (message.empty()) return;
    if (message == PhraseEditor::kBeep)
        platform::qt::dialogs().beep();
    else
        platform::qt::dialogs().message(parent, fromRecordText(message), fromRecordText(message));
}

// Runs the file work of a handler. A phrase file that cannot be read or written is told, and the
// editor stays open on the table it holds, so no edit is lost and the user may try another name.
template <class Work>
bool fileWork(QWidget* parent, Work work) {
    // Only platform::FileError is caught; other exceptions pass through. The false result lets a
    // caller skip steps that depend on the work, such as hiding the window after a save.
    try {
        work();
        return true;
    } catch (const platform::FileError& e) {
        platform::qt::dialogs().message(parent, platform::qt::fromProgramText(e.what()), "Pelvane Hockey");
        return false;
    }
}

}  // namespace

PhraseEditorWindow::PhraseEditorWindow(PhraseEditorFiles files, QWidget* parent)
    : QDialog(parent), editor_(std::move(files)) {
    setObjectName("HKDESCRIPS");
    setWindowTitle("Pelvane Hockey Play-By-Play");
    // The main window's leader picture as the background; the icon comes from the main window,
    // the owner.
    platform::qt::UseMainWindowTexture(this);
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    PBPlist = new QListWidget(this);
    PBPlist->setObjectName("PBPlist");
    left->addWidget(PBPlist, 1);
    fileLabel = new QLabel(this);
    left->addWidget(fileLabel);
    PbpFileList = new QListWidget(this);
    PbpFileList->setObjectName("PbpFileList");
    PbpFileList->setMaximumHeight(120);
    left->addWidget(PbpFileList);
    SaveAsFrame = new QGroupBox("Save As Name", this);
    auto* sa = new QHBoxLayout(SaveAsFrame);
    SaveAsText = new QLineEdit("NewPbpFile", SaveAsFrame);
    SmallSaveAsCommandCommand = new QPushButton("Save", SaveAsFrame);
    closeSaveAsButton = new QPushButton("X", SaveAsFrame);
    // The name takes the frame's width: the two buttons keep only what their captions need.
    for (QPushButton* b : {SmallSaveAsCommandCommand, closeSaveAsButton})
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    sa->addWidget(SaveAsText, 1);
    sa->addWidget(new QLabel(".HKp", SaveAsFrame));
    sa->addWidget(SmallSaveAsCommandCommand);
    sa->addWidget(closeSaveAsButton);
    SaveAsFrame->hide();
    left->addWidget(SaveAsFrame);
    auto* fileButtons = new QHBoxLayout;
    SaveAsCommand = new QPushButton("Save As", this);
    DeleteCommand = new QPushButton("Delete", this);
    setDefaultButton = new QPushButton("Set Default PBP", this);
    for (QPushButton* b : {SaveAsCommand, DeleteCommand, setDefaultButton}) fileButtons->addWidget(b);
    left->addLayout(fileButtons);
    outer->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    PBPframe = new QGroupBox(this);
    auto* boxes = new QGridLayout(PBPframe);
    boxes->addWidget(new QLabel("10% Usage Each", PBPframe), 0, 0, 1, 2);
    // Variants count from 1, so element 0 of PBPtext stays null. The boxes run down two columns of
    // ten below the caption in row 0: variant 1 lands in row 1, column 0; variant 11 in row 1,
    // column 1; variant 20 in row 10, column 1.
    for (int v = 1; v <= core::kPhraseVariantLimit; ++v) {
        auto*& box = PBPtext[static_cast<std::size_t>(v)];
        box = new QLineEdit(PBPframe);
        box->setObjectName(QString("PBPtext%1").arg(v));
        // QLineEdit applies this limit to setText as well as to typing, so a longer text would be
        // cut when shown.
        box->setMaxLength(static_cast<int>(kPhraseWidth));
        boxes->addWidget(box, 1 + (v - 1) % 10, (v - 1) / 10);
        // textChanged also fires on setText, not just on typing, which is why the handler needs
        // displaying_. The variant is captured by value because v changes with the loop.
        connect(box, &QLineEdit::textChanged, this, [this, v] { onPlayByPlayTextChanged(v); });
    }
    right->addWidget(PBPframe);
    auto* search = new QHBoxLayout;
    SEARCHText = new QLineEdit(this);
    SearchCommand = new QPushButton("Search PBP", this);
    SearchCommand->setToolTip(" Search Play-By-Play For This Phrase. ");
    search->addWidget(SEARCHText);
    search->addWidget(SearchCommand);
    right->addLayout(search);
    SearchList = new QListWidget(this);
    SearchList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    right->addWidget(SearchList, 1);
    auto* closing = new QHBoxLayout;
    SAVECommand = new QPushButton("&Save", this);
    CANCELCommand = new QPushButton("&Cancel", this);
    closing->addStretch();
    closing->addWidget(SAVECommand);
    closing->addWidget(CANCELCommand);
    right->addLayout(closing);
    outer->addLayout(right, 2);

    // Qt reports row -1 when the list has no current item, for example after clear(); that is not
    // a kind and must not reach ShowKind.
    connect(PBPlist, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) onPlayByPlayListClicked(row);
    });
    // itemClicked comes from the user's mouse alone, so refilling the list in fillFiles never
    // chooses a file.
    connect(PbpFileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onPbpFileListClicked(PbpFileList->row(item)); });
    connect(SaveAsCommand, &QPushButton::clicked, this, [this] { onSaveAsClicked(); });
    connect(closeSaveAsButton, &QPushButton::clicked, this, [this] { onCloseSaveAsClicked(); });
    connect(SmallSaveAsCommandCommand, &QPushButton::clicked, this,
            [this] { onSmallSaveAsCommandClicked(); });
    connect(DeleteCommand, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(setDefaultButton, &QPushButton::clicked, this, [this] { onSetDefaultClicked(); });
    connect(SearchCommand, &QPushButton::clicked, this, [this] { onSearchClicked(); });
    connect(SAVECommand, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    connect(CANCELCommand, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

// A file error is told but does not stop the filling: the caption, lists and boxes then show
// whatever editor_ holds.
void PhraseEditorWindow::onActivated() {
    fileWork(this, [this] { editor_.Activate(); });
    fileLabel->setText(fromRecordText(editor_.FileCaption()));
    {
        // Clearing the list and selecting row 0 would each emit currentRowChanged and could run
        // onPlayByPlayListClicked in the middle of the refill. Blocked, the boxes are filled just
        // once, by DISPLAYpbp at the end.
        const QSignalBlocker block(PBPlist);
        PBPlist->clear();
        for (const std::string& item : editor_.KindList()) PBPlist->addItem(fromRecordText(item));
        PBPlist->setCurrentRow(0);
    }
    fillFiles();
    DISPLAYpbp();
}

void PhraseEditorWindow::fillFiles() {
    PbpFileList->clear();
    for (const std::string& name : editor_.PhraseFiles()) PbpFileList->addItem(fromRecordText(name));
}

// Raises displaying_ around the setText calls; without it each box would send its new text back
// through SetVariant as if the user had typed it. Variants() is read once, before the first box
// changes.
void PhraseEditorWindow::DISPLAYpbp() {
    displaying_ = true;
    PBPframe->setTitle(fromRecordText(editor_.FrameCaption()));
    const auto variants = editor_.Variants();
    for (int v = 1; v <= core::kPhraseVariantLimit; ++v)
        PBPtext[static_cast<std::size_t>(v)]->setText(fromRecordText(variants[static_cast<std::size_t>(v)]));
    displaying_ = false;
}

// List rows start at 0 and kinds at 1, so row 0 shows kind 1.
void PhraseEditorWindow::onPlayByPlayListClicked(int index) {
    editor_.ShowKind(index + 1);
    DISPLAYpbp();
}

// Runs at each change of the text, not when the box loses focus. SetVariant returns an empty
// string when it takes the text; otherwise the message is told and the box goes back to the
// table's text, with displaying_ set so that this setText does not call SetVariant again.
void PhraseEditorWindow::onPlayByPlayTextChanged(int variant) {
    if (displaying_) return;
    QLineEdit* box = PBPtext[static_cast<std::size_t>(variant)];
    const std::string message = editor_.SetVariant(variant, toRecordText(box->text()));
    if (message.empty()) return;
    tell(this, message);
    // The box shows what the table holds.
    displaying_ = true;
    box->setText(fromRecordText(editor_.Variants()[static_cast<std::size_t>(variant)]));
    displaying_ = false;
}

void PhraseEditorWindow::onPbpFileListClicked(int row) {
    SaveAsFrame->hide();
    if (row < 0 || row >= PbpFileList->count()) return;
    // Stays false if ChooseFile declines or throws, and then the caption and boxes are left as
    // they are.
    bool chosen = false;
    fileWork(this, [&] {
        chosen = editor_.ChooseFile(toRecordText(PbpFileList->item(row)->text()),
                                    [this](const std::string& t) { return yes(this, t); });
    });
    if (!chosen) return;
    fileLabel->setText(fromRecordText(editor_.FileCaption()));
    DISPLAYpbp();
}

void PhraseEditorWindow::onSaveAsClicked() { SaveAsFrame->show(); }

void PhraseEditorWindow::onCloseSaveAsClicked() { SaveAsFrame->hide(); }

// Failure comes in two ways: a FileError, already told by fileWork, or a message returned by the
// editor. Both leave the frame open with the typed name for another try. On success the file list
// is read again so the new name appears.
void PhraseEditorWindow::onSmallSaveAsCommandClicked() {
    std::string message;
    if (!fileWork(this, [&] { message = editor_.SaveAs(toRecordText(SaveAsText->text())); })) return;
    if (!message.empty()) return tell(this, message);
    SaveAsFrame->hide();
    fileLabel->setText(fromRecordText(editor_.FileCaption()));
    DISPLAYpbp();
    fillFiles();
}

void PhraseEditorWindow::onDeleteClicked() {
    std::string message;
    // The result of fileWork is not needed: after a file error message is still empty, so the
    // caption, boxes and list are refreshed from the editor's present state.
    fileWork(this, [&] { message = editor_.Delete([this](const std::string& t) { return yes(this, t); }); });
    if (!message.empty()) return tell(this, message);
    fileLabel->setText(fromRecordText(editor_.FileCaption()));
    DISPLAYpbp();
    fillFiles();
}

void PhraseEditorWindow::onSetDefaultClicked() { editor_.SetDefaults(); }

void PhraseEditorWindow::onSearchClicked() {
    // Each search replaces the former results; one that finds nothing leaves the list empty.
    SearchList->clear();
    for (const std::string& item : editor_.Search(toRecordText(SEARCHText->text())))
        SearchList->addItem(fromRecordText(item));
}

void PhraseEditorWindow::onSaveClicked() {
    // Unsaved, the editor stays open with the edits.
    if (fileWork(this, [this] { editor_.Save(); })) hide();
}

// Unlike Save, this hides the window even when the file work fails; the error has been told by
// then.
void PhraseEditorWindow::onCancelClicked() {
    fileWork(this, [this] { editor_.Cancel(); });
    hide();
}

}  // namespace gamescreen::ui
