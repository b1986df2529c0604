// Where the build wrote the program's install folder (the sample league, the stock media) and
// where the sources are (the golden files). Both paths live in one source the build generates,
// so no other test source or compile command holds a path of the checkout, and a fresh clone in
// another folder compiles from the same cached objects.
#pragma once

namespace pelvane::test {

const char* InstallDir();
const char* SourceDir();

}  // namespace pelvane::test

#define PELVANE_INSTALL_DIR (::pelvane::test::InstallDir())
#define PELVANE_SOURCE_DIR (::pelvane::test::SourceDir())
