#pragma once
// The game films viewer as plain data: the film files of a league folder, and one loaded film
// shown a play at a time. The play shown follows a scroll value from 0 to the play count; 0
// shows the first play, so "Previous" on the first play changes the value and nothing on screen.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "season/GameFilm.h"

namespace gamescreen {

// The film files of the folder (names matching "*.flm*"), by the game date their names carry,
// then by name.
std::vector<std::string> FilmFileNames(const std::filesystem::path& leagueFolder);

// The clock of a film play: a blank, the minutes, ":" and two digits (" 5:05", " 0:45").
std::string FilmClockText(int secondsLeft);
// " 3 of  25".
std::string FilmPlayLabel(int play, int count);

struct FilmPlayView {
    std::string visitorName, homeName;  // as stored, 15 characters
    std::string visitorScore, homeScore;
    std::string period;
    std::string clock;
    std::string playLabel;
    std::vector<std::string> lines;  // two blanks and the fixed-width line each
};

class FilmViewer {
public:
    FilmViewer() = default;
    explicit FilmViewer(season::LoadedFilm film) : film_(std::move(film)), value_(1) {}

    int Count() const { return static_cast<int>(film_.frames.size()); }
    int ScrollValue() const { return value_; }
    int CurrentPlay() const { return value_ < 1 ? 1 : value_; }
    // The note shown when the film was cut to the viewer's capacity; empty otherwise.
    std::string LoadNote() const;

    // The stepping commands and the scroll bar; each answers whether the value changed (the
    // play is shown again only then).
    bool First() { return SetScroll(1); }
    bool Last() { return SetScroll(Count()); }
    bool Next();
    bool Previous();
    bool SetScroll(int value);

    // The play at the current value; nothing for an empty film.
    std::optional<FilmPlayView> Shown() const;

private:
    season::LoadedFilm film_;
    int value_ = 0;
};

// Loads the film for the viewer; nothing and a message for the user when it cannot be read.
std::optional<FilmViewer> OpenFilm(const std::filesystem::path& leagueFolder, const std::string& fileName,
                                   std::string& message);

}  // namespace gamescreen
