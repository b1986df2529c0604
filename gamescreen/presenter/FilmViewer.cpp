/*
 * Lists a league folder's films, loads one and steps through its plays. FilmFileNames supplies the
 * names, OpenFilm turns one into a FilmViewer standing at the first play, and Shown builds the
 * texts for the current scroll value. The moves go through SetScroll, which keeps the value
 * between 0 and the play count.
 */
#include "gamescreen/presenter/FilmViewer.h"

#include <algorithm>
#include <system_error>

#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace gamescreen {

std::vector<std::string> FilmFileNames(const std::filesystem::path& leagueFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code keeps a folder that cannot be read from throwing here: the loop ends, and the
    // names found so far are still sorted and returned.
    for (std::filesystem::directory_iterator it(leagueFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // "*.flm*": the extension may run on.
        if (platform::asciiLower(name).find(".flm") != std::string::npos) names.push_back(name);
    }
    // By the game's date, as the name carries it after the schedule number ("12 0208 Oct 8 ...":
    // season month and day), then by schedule number; a name without a date follows by name.
    struct Key {
        bool dated = false;
        int date = 0, number = 0;
    };
    auto keyOf = [](const std::string& name) {
        Key k;
        std::size_t i = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9')
            k.number = k.number * 10 + (name[i++] - '0');
        // The name must open with digits, a blank and four more digits: "12 0208 Oct 8" gives
        // number 12 and date 208. Anything else returns a fresh Key, dropping the number already
        // read.
        if (i == 0 || i + 5 > name.size() || name[i] != ' ') return Key{};
        for (std::size_t j = i + 1; j < i + 5; ++j) {
            if (name[j] < '0' || name[j] > '9') return Key{};
            k.date = k.date * 10 + (name[j] - '0');
        }
        k.dated = true;
        return k;
    };
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const Key x = keyOf(a), y = keyOf(b);
        // Dated names come first. Schedule numbers compare as integers, so game 9 precedes game 12
        // on the same day, where text order would reverse them.
        if (x.dated != y.dated) return x.dated;
        if (x.dated && x.date != y.date) return x.date < y.date;
        if (x.dated && x.number != y.number) return x.number < y.number;
        return a < b;
    });
    return names;
}

std::string FilmClockText(int secondsLeft) {
    // 305 seconds are 5 minutes and 305 - 300 = 5 seconds, which the added zero turns into "
    // 5:05".
    const int m = secondsLeft / 60, s = secondsLeft - 60 * m;
    return " " + std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

std::string FilmPlayLabel(int play, int count) {
    return " " + std::to_string(play) + " of  " + std::to_string(count);
}

std::string FilmViewer::LoadNote() const {
    if (film_.recordsInFile <= Count()) return {};
    return "This film holds " + std::to_string(film_.recordsInFile) + " plays; the first " +
           std::to_string(Count()) + " are shown.";
}

bool FilmViewer::SetScroll(int value) {
    // An empty film leaves 0 as the only value, so First and Last cannot point at a play that is
    // not there.
    value = std::clamp(value, 0, std::max(Count(), 0));
    if (value == value_) return false;
    value_ = value;
    return true;
}

// The limit goes by the play shown, not the value: with several plays, a step from 0 to 1 counts
// as a change though the first play stays up.
bool FilmViewer::Next() { return CurrentPlay() < Count() && SetScroll(value_ + 1); }

bool FilmViewer::Previous() { return value_ > 0 && SetScroll(value_ - 1); }

std::optional<FilmPlayView> FilmViewer::Shown() const {
    // Has to precede the lookup, because with no plays the index below would be -1.
    if (Count() == 0) return std::nullopt;
    const season::FilmFrame& f = film_.frames[static_cast<std::size_t>(std::min(CurrentPlay(), Count()) - 1)];
    FilmPlayView v;
    v.visitorName = f.VisitorName;
    v.homeName = f.HomeName;
    v.visitorScore = std::to_string(f.VisitorScore);
    v.homeScore = std::to_string(f.HomeScore);
    v.period = std::to_string(f.Period);
    v.clock = FilmClockText(f.SecondsLeft);
    v.playLabel = FilmPlayLabel(CurrentPlay(), Count());
    // The count byte may name more lines than the record holds.
    const int n = std::min(f.LineCount, film_.linesPerFrame);
    for (int i = 0; i < n; ++i) v.lines.push_back("  " + f.Lines[static_cast<std::size_t>(i)]);
    return v;
}

std::optional<FilmViewer> OpenFilm(const std::filesystem::path& leagueFolder, const std::string& fileName,
                                   std::string& message) {
    // A name that joinBareName turns down gets its own message and never reaches the film reader.
    const auto path = platform::joinBareName(leagueFolder, fileName);
    if (!path) {
        message = "\"" + fileName + "\" is not a film of this league.";
        return std::nullopt;
    }
    // Only a FileError becomes a message; other exceptions pass on to the caller. On success the
    // message is left as it was.
    try {
        return FilmViewer(season::ReadGameFilm(*path));
    } catch (const platform::FileError& e) {
        message = "The film \"" + fileName + "\" cannot be read: " + e.what();
        return std::nullopt;
    }
}

}  // namespace gamescreen
