# Sources of the logic libraries and the test support that no fuzz target links: the fuzz build
# (PELVANE_FUZZ, .ci/run's second build, which builds only the pelvane_fuzz target) leaves them
# out, so a cold run does not compile them under coverage and the sanitizers for nothing. Paths
# are relative to the root. A fuzz target that comes to call one of them fails to link with an
# undefined reference naming it: take that source off this list. A new source is compiled into
# the fuzz build until it is listed here.
set(PELVANE_FUZZ_UNLINKED
    core/Session.cpp
    core/league/CareerIndex.cpp
    core/league/LeaderGrids.cpp
    core/league/LeagueLogo.cpp
    core/league/LeagueSwitch.cpp
    core/league/OnIceMetrics.cpp
    core/league/PlayerTable.cpp
    core/league/PositionFix.cpp
    core/teamload/GameSides.cpp
    core/teamload/LineUsage.cpp
    engine/control/Commands.cpp
    engine/control/ComputerCoach.cpp
    engine/control/Decisions.cpp
    engine/control/FaceoffSequence.cpp
    engine/control/GameKeys.cpp
    engine/control/HeadlessGame.cpp
    engine/control/PlayCallPanel.cpp
    engine/control/Timeout.cpp
    platform/MailMessage.cpp
    platform/Threads.cpp
    season/AutoplayLeaders.cpp
    season/EngineGamePlayer.cpp
    season/GameFilmLookup.cpp
    season/GameMail.cpp
    season/NowPlaying.cpp
    season/PlayoffPlay.cpp
    season/ScheduleFileCommands.cpp
    season/ScheduleGenerator.cpp
    season/WorkerPool.cpp
    tests/support/EngineStandIns.cpp
    tests/support/SampleGame.cpp)
