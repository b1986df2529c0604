#pragma once
// The engine's only way to the game screen. The engine tells the view what changed; the view
// never changes game state. `NullGameView` is the headless view: it shows nothing, reports
// every window as hidden, and is what autoplay and the tests run with.
namespace engine {

struct Game;

class GameView {
public:
    virtual ~GameView() = default;

    // --- what the engine asks of the screen ---
    virtual bool IsGameScreenVisible() const = 0;
    virtual bool IsStartingLineupsVisible() const = 0;

    // --- game start ---
    virtual void DisableScoreboardPlateTimer() = 0;
    virtual void DisplayScoreboard(const Game& game) = 0;

    // --- each play ---
    virtual void SetDefaultMousePointer() = 0;
    virtual void HideGoalLamp() = 0;
    virtual void HideReplayFrame() = 0;
    // The lists of all forward lines and defence pairs a user opened over the rink.
    virtual void HideUnitLists() = 0;
    // The pop-up of a side's lineup the pointer opened over the game.
    virtual void HideLineupPopUp() = 0;
    virtual void HidePlayCallPictures() = 0;
    virtual void SetControlShapeRed() = 0;
    virtual void ShowContinueCommand() = 0;
    virtual void RedrawFirstPbpLabel(const Game& game) = 0;
    virtual void RefreshGameScreen(const Game& game) = 0;
    virtual void DisplayRatingsAndPenaltyBox(const Game& game) = 0;

    // --- the end of the game ---
    virtual void ShowFinalClock(const Game& game) = 0;  // the game clock reads where the game ended
    virtual void ShowGameOverMessage() = 0;             // the "Game Over" box; returns once closed
};

class NullGameView : public GameView {
public:
    bool IsGameScreenVisible() const override { return false; }
    bool IsStartingLineupsVisible() const override { return false; }
    void DisableScoreboardPlateTimer() override {}
    void DisplayScoreboard(const Game&) override {}
    void SetDefaultMousePointer() override {}
    void HideGoalLamp() override {}
    void HideReplayFrame() override {}
    void HideUnitLists() override {}
    void HideLineupPopUp() override {}
    void HidePlayCallPictures() override {}
    void SetControlShapeRed() override {}
    void ShowContinueCommand() override {}
    void RedrawFirstPbpLabel(const Game&) override {}
    void RefreshGameScreen(const Game&) override {}
    void DisplayRatingsAndPenaltyBox(const Game&) override {}
    void ShowFinalClock(const Game&) override {}
    void ShowGameOverMessage() override {}
};

}  // namespace engine
