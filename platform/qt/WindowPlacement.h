#pragma once
// Where a dialog opens: centred over the window it belongs to, the same on its first showing as on
// every later one. Qt centres a dialog before the window manager has framed it, guessing the
// frame; under a manager that frames windows with a title bar the first showing then stands a
// title bar's height higher than every reopening, so a window seems to come back lower each time
// it is opened. Placing the window itself, with the frame its owner already has, keeps it in one
// place.
#include <QMargins>
#include <QRect>
#include <QSize>

class QCoreApplication;

namespace platform::qt {

// The client area of a window of `size` centred over `ownerClient`, moved inside `available` with
// its frame (`frame`, the owner's, as the same manager draws both) where it would stand past an
// edge; a window larger than the free area keeps its top left corner on screen.
QRect CentredOver(const QRect& ownerClient, const QSize& size, const QMargins& frame, const QRect& available);

// Installed once, after the application is made, by the program and the tests' application alike:
// every dialog with an owner that no code has placed is centred over its owner's window each time
// it is shown. A dialog moved by code keeps its place.
void PlaceDialogsOverTheirOwners(QCoreApplication& app);

}  // namespace platform::qt
