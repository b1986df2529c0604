#pragma once
// The generic player pictures that stand in for a missing photo: a plain figure on grey, the
// position's letter on the shirt (box score screen, leaders window).
#include <QPixmap>
#include <QSize>

#include "reports/BoxScreen.h"

namespace reports {

QPixmap genericPhoto(GenericPhoto kind, QSize size);

}  // namespace reports
