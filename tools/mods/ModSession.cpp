/*
 * Hands the mod tools the running session's league, era, dice and folders, filled in by position,
 * so the order of values in the braces matters.
 */
#include "tools/mods/ModSession.h"

#include "tools/dev/StatsCsv.h"

namespace tools {

TeamToolTarget ModTargetOf(core::Session& session) {
    return {session.league, session.program.Era, session.dice,
            DevFolders::under(session.program.Paths.DataRoot), session.program.Folders.ProgramFolder};
}

ModMediaFolders ModMediaOf(const core::Session& session) {
    const core::DataFolders& f = session.program.Folders;
    return {f.LogoFolder, f.UniformsFolder, f.PhotoFolder, f.SoundsFolder, f.RinksFolder};
}

}  // namespace tools
