#pragma once
// The seam of the play presenter. Showing a finished play: the bookkeeping every mode runs (the
// line buffer's tidying, the film frame and the play trace, the play-by-play report of a shown
// play, the fast-mode switch) is here; a front end derives from this class, calls the default
// for the bookkeeping and then draws.

namespace engine {

struct GameContext;
struct PlayBuffers;

class PresenterService {
public:
    virtual ~PresenterService() = default;

    // Records the play of the buffers: in fast mode and with a sim-to target it films the play
    // and empties the buffers; on screen it also adds the play to the game's report and counts it.
    virtual void ShowPlayResult(GameContext& ctx);

protected:
    // Called by the default once the play's lines are tidied, before anything files or shows
    // them: a front end may put other lines in their place (a play entered by hand shows its
    // entry log), and the film, the trace and the screen then all hold those. Nothing here.
    virtual void ReplacePlayLines(GameContext&) {}
};

// The play's lines as every view shows them: leading blanks gone, and a line longer than ten
// characters that repeats the one before it as narrated turned into the pause "..". Doing it
// twice changes nothing, so a view that reads the lines before the presenter may tidy them first.
void TidyPlayLines(PlayBuffers& pbp);

// The recorder's pieces, for the presenter and its tests.
void RecordFilmFrame(GameContext& ctx);
void RebuildPlayTraceSummary(GameContext& ctx);
void AppendPbpReport(GameContext& ctx);

}  // namespace engine
