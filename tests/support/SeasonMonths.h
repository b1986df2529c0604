#pragma once
// The season's month names as a league's setup gives them, season month 1 ("September") to 12
// ("August"); entry 0 is unused.
#include "core/settings/PhraseTable.h"

namespace pelvane::test {

inline core::SeasonMonthNameList SeasonMonthNames() {
    return {"",      "September", "October", "November", "December", "January", "February",
            "March", "April",     "May",     "June",     "July",     "August"};
}

}  // namespace pelvane::test
