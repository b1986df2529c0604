#pragma once
// Form name: HKGameFilmsList (its objectName).
// The "Game Films" window: the film files of the league folder; a double-click opens one in
// the "Game Film" window.
#include <QDialog>
#include <filesystem>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace gamescreen::ui {

class GameFilmWindow;

class GameFilmListWindow : public QDialog {
    Q_OBJECT

public:
    explicit GameFilmListWindow(std::filesystem::path leagueFolder, QWidget* parent = nullptr);

    // Reads the folder again (the window does so each time it is shown).
    void onActivated();
    // Opens the named film: the film window, or a message when the film cannot be read.
    void OpenFilm(const QString& fileName);
    // The film by its name on disk, which need not be UTF-8.
    void OpenFilmFile(const std::string& fileName);

    // Shows the film window; modal by default, tests replace it.
    std::function<void(GameFilmWindow&)> showFilm;

    QListWidget* filmList = nullptr;
    QLabel* hintLabel = nullptr;
    QLabel* folderLabel = nullptr;
    QPushButton* okButton = nullptr;  // "Ok"

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::filesystem::path leagueFolder_;
};

}  // namespace gamescreen::ui
