#!/bin/sh
# The compile launcher (the root CMakeLists sets it when ccache is installed): runs the compile
# command it is given, ccache first. CMake compiles a precompiled header with a command that also
# names the header with -include, so GCC reads the header's previous .gch, where one is left from
# an earlier build, while it writes the new one; ccache then keys the new one on the old, and a
# fresh clone, which compiles the header with none there, would never find it in the cache (nor
# the sources compiled with it). The previous .gch is removed first, as a fresh clone has none.
previous=
for argument in "$@"; do
    if [ "$previous" = "-o" ]; then
        case "$argument" in
        *.gch) rm -f "$argument" ;;
        esac
    fi
    previous=$argument
done
exec "$@"
