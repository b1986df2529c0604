// The install folder the build wrote the sample league and stock media into. Its path lives in
// one source the build generates, so main.cpp compiles the same in every clone.
#pragma once

const char* BuiltInstallFolder();
