#include "gamescreen/ui/GameFilmListWindow.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamescreen/FilmViewer.h"
#include "gamescreen/ui/GameFilmWindow.h"
#include "platform/qt/Dialogs.h"

namespace gamescreen::ui {

GameFilmListWindow::GameFilmListWindow(std::filesystem::path leagueFolder, QWidget* parent)
    : QDialog(parent), leagueFolder_(std::move(leagueFolder)) {
    setObjectName("HKGameFilmsList");
    setWindowTitle("Game Films");
    resize(560, 480);
    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel("Double-click to view game.", this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    File1 = new QListWidget(this);
    File1->setObjectName("File1");
    File1->setFont(QFont("Courier New"));
    Command1 = new QPushButton("Ok", this);
    Command1->setObjectName("Command1");
    v->addWidget(Label1);
    v->addWidget(File1, 1);
    v->addWidget(Label2);
    v->addWidget(Command1);
    connect(File1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OpenFilm(item->text()); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
    showFilm = [](GameFilmWindow& film) { film.exec(); };
    Form_Activate();
}

void GameFilmListWindow::showEvent(QShowEvent* event) {
    Form_Activate();
    QDialog::showEvent(event);
}

void GameFilmListWindow::Form_Activate() {
    File1->clear();
    for (const std::string& name : FilmFileNames(leagueFolder_)) File1->addItem(QString::fromStdString(name));
    Label2->setText("Games in " + QString::fromStdString(leagueFolder_.string()));
}

void GameFilmListWindow::OpenFilm(const QString& fileName) {
    std::string message;
    std::optional<FilmViewer> viewer = gamescreen::OpenFilm(leagueFolder_, fileName.toStdString(), message);
    if (!viewer) {
        // A film removed or locked since the list was read: told, and the list stays.
        platform::qt::dialogs().message(this, QString::fromStdString(message), "Game Films");
        return;
    }
    const std::string note = viewer->LoadNote();
    if (!note.empty()) platform::qt::dialogs().message(this, QString::fromStdString(note), "Game Film");
    GameFilmWindow film(std::move(*viewer), this);
    if (showFilm) showFilm(film);
}

}  // namespace gamescreen::ui
