// Where a companion window opens: beside its main window and wholly on the screen, or where the user last
// left it, kept on the screen. Rectangles are window frames in screen coordinates.
#pragma once
#include <QRect>
#include <QSize>
#include <QString>

namespace zorvek {

// The gap left between the main window and the companion.
inline constexpr int kWindowGap = 8;

// The frame of a window of the wanted size (at least minimum) beside main on screen: right of it, left of
// it, below it or above it, in that order, the first side with room for it; a side with less room than
// wanted but at least the minimum takes the window shrunk to that room. When no side has room, the window
// takes the place wholly on the screen that covers the least of the main window. Always within screen.
QRect PlaceBeside(const QRect& main, const QSize& wanted, const QSize& minimum, const QRect& screen);

// frame moved (and, when larger than the screen, shrunk, not below minimum) so that it lies wholly within
// screen.
QRect KeptOnScreen(const QRect& frame, const QSize& minimum, const QRect& screen);

// "x,y,width,height" and back; an empty rectangle for a text that is not one.
QString RectText(const QRect& frame);
QRect RectFromText(const QString& text);

} // namespace zorvek
