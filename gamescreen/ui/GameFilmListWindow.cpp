/*
 * Lists the film files of one league folder and opens the one that is double-clicked. The
 * constructor and each show event run onActivated, which rebuilds the list from the folder. A row
 * carries two names, the readable text and the exact bytes on disk, and the bytes are what go to
 * OpenFilmFile, which loads the film and hands a film window to showFilm.
 */
#include "gamescreen/ui/GameFilmListWindow.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamescreen/presenter/FilmViewer.h"
#include "gamescreen/ui/GameFilmWindow.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

GameFilmListWindow::GameFilmListWindow(std::filesystem::path leagueFolder, QWidget* parent)
    : QDialog(parent), leagueFolder_(std::move(leagueFolder)) {
    setObjectName("HKGameFilmsList");
    setWindowTitle("Game Films");
    resize(560, 480);
    auto* v = new QVBoxLayout(this);
    hintLabel = new QLabel("Double-click to view game.", this);
    hintLabel->setObjectName("Label1");
    folderLabel = new QLabel(this);
    folderLabel->setObjectName("Label2");
    filmList = new QListWidget(this);
    filmList->setObjectName("File1");
    filmList->setFont(QFont("Courier New"));
    okButton = new QPushButton("Ok", this);
    okButton->setObjectName("Command1");
    v->addWidget(hintLabel);
    v->addWidget(filmList, 1);
    v->addWidget(folderLabel);
    v->addWidget(okButton);
    connect(filmList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        OpenFilmFile(item->data(Qt::UserRole).toByteArray().toStdString());
    });
    connect(okButton, &QPushButton::clicked, this, &QDialog::hide);
    showFilm = [](GameFilmWindow& film) { film.exec(); };
    onActivated();
}

void GameFilmListWindow::showEvent(QShowEvent* event) {
    onActivated();
    QDialog::showEvent(event);
}

void GameFilmListWindow::onActivated() {
    filmList->clear();
    // A film an older version named with raw Windows-1252 bytes is shown by its UTF-8 spelling and
    // opened by the name it has on disk.
    for (const std::string& name : FilmFileNames(leagueFolder_)) {
        auto* item = new QListWidgetItem(platform::qt::fromProgramText(platform::anyToUtf8(name)), filmList);
        // The byte E9 in a Windows-1252 name shows as é, which UTF-8 spells C3 A9. Opening by the
        // shown text would ask for a different file name, so the raw bytes are kept here.
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
    folderLabel->setText("Games in " + platform::qt::fromProgramText(leagueFolder_.string()));
}

// Encodes the name as UTF-8, so a film with raw Windows-1252 bytes in its name has to go through
// OpenFilmFile instead.
void GameFilmListWindow::OpenFilm(const QString& fileName) { OpenFilmFile(fileName.toStdString()); }

void GameFilmListWindow::OpenFilmFile(const std::string& fileName) {
    std::string message;
    // The `gamescreen::` prefix is needed: inside the class a bare OpenFilm finds the member of
    // that name.
    std::optional<FilmViewer> viewer = gamescreen::OpenFilm(leagueFolder_, fileName, message);
    if (!viewer) {
        // A film removed or locked since the list was read: told, and the list stays.
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(message), "Game Films");
        return;
    }
    // The note does not stop the film from opening. It is read before the move below, after which
    // `viewer` must not be used.
    const std::string note = viewer->LoadNote();
    if (!note.empty())
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(note), "Game Film");
    // The film window lives on the stack, so showFilm must be done with it on return; one that did
    // not block would have its window destroyed at once.
    GameFilmWindow film(std::move(*viewer), this);
    if (showFilm) showFilm(film);
}

}  // namespace gamescreen::ui
