#pragma once
// The mod tools' view of the running program: the team tools' target over the session and the
// shared media folders of the data tree.
#include "core/Session.h"
#include "tools/dev/TeamTools.h"
#include "tools/mods/TeamMods.h"

namespace tools {

TeamToolTarget ModTargetOf(core::Session& session);
ModMediaFolders ModMediaOf(const core::Session& session);

}  // namespace tools
