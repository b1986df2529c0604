#pragma once
// The generic player pictures (skater, defenceman, goalie), painted rather than shipped, for
// every window that shows a player without a photo of his own.
#include <QRectF>

class QPainter;

namespace platform::qt {

// The numbers are the pictures' places in the generic-picture set.
enum class GenericPhotoKind { Skater = 1, Defenceman = 4, Goalie = 5 };

void PaintGenericPhoto(QPainter& p, const QRectF& r, GenericPhotoKind kind);

}  // namespace platform::qt
