#pragma once
// The reports sort with the league's one exchange sort.
#include "core/ExchangeSort.h"

namespace reports {

using core::exchangeSort;

}  // namespace reports
