#pragma once
// The game window's stock pictures, painted rather than shipped: the skate on the ice that stands
// in the team pictures for a team whose logo is missing or will not load, and the referee who
// comes up over the rink when a penalty is called.
#include <QPixmap>

namespace platform::qt {

// The picture in a square of `size` pixels.
QPixmap SkatePicture(int size = 64);
// The referee, an arm up, in `width` x `height` pixels.
QPixmap RefereePicture(int width, int height);

}  // namespace platform::qt
