#include "windowplace.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

namespace zorvek {

namespace {

// The area two rectangles share.
long long Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

} // namespace

QRect KeptOnScreen(const QRect& frame, const QSize& minimum, const QRect& screen) {
    QSize size = frame.size().boundedTo(screen.size()).expandedTo(minimum);
    QRect placed(frame.topLeft(), size);
    // Right and bottom edges first, so that a window larger than the screen keeps its top-left corner in it.
    if (placed.right() > screen.right()) placed.moveRight(screen.right());
    if (placed.bottom() > screen.bottom()) placed.moveBottom(screen.bottom());
    if (placed.left() < screen.left()) placed.moveLeft(screen.left());
    if (placed.top() < screen.top()) placed.moveTop(screen.top());
    return placed;
}

QRect PlaceBeside(const QRect& main, const QSize& wanted, const QSize& minimum, const QRect& screen) {
    const QSize size = wanted.expandedTo(minimum);
    enum Side { Right, Left, Below, Above };
    // The room on each side of the main window, as wide (or high) as the screen along the other axis.
    const std::array<QRect, 4> rooms = {
        QRect(QPoint(main.right() + 1 + kWindowGap, screen.top()), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(main.left() - 1 - kWindowGap, screen.bottom())),
        QRect(QPoint(screen.left(), main.bottom() + 1 + kWindowGap), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(screen.right(), main.top() - 1 - kWindowGap)),
    };
    // The window on one side: against the main window, aligned with its top (or left) edge, the size
    // bounded by the room when that still leaves the minimum, and kept on the screen.
    const auto onSide = [&](int side, bool shrink) {
        QSize s = size;
        if (shrink) s = s.boundedTo(rooms[side].size()).expandedTo(minimum);
        QRect r(QPoint(0, 0), s);
        switch (side) {
        case Right:
            r.moveTopLeft(QPoint(rooms[Right].left(), main.top()));
            break;
        case Left:
            r.moveTopRight(QPoint(rooms[Left].right(), main.top()));
            break;
        case Below:
            r.moveTopLeft(QPoint(main.left(), rooms[Below].top()));
            break;
        case Above:
            r.moveBottomLeft(QPoint(main.left(), rooms[Above].bottom()));
            break;
        }
        return KeptOnScreen(r, minimum, screen);
    };
    for (bool shrink : {false, true})
        for (int side : {Right, Left, Below, Above}) {
            const QRect r = onSide(side, shrink);
            if (Overlap(r, main) == 0) return r;
        }
    // No room beside: at the smallest size the window allows, pushed to a side or a corner of the screen,
    // wherever it covers the least of the main window.
    const QSize smallest = minimum.expandedTo(QSize(1, 1)).boundedTo(screen.size());
    std::vector<QRect> candidates;
    for (int side : {Right, Left, Below, Above}) {
        QRect r = onSide(side, true);
        r.setSize(smallest);
        switch (side) {
        case Right:
            r.moveRight(screen.right());
            break;
        case Left:
            r.moveLeft(screen.left());
            break;
        case Below:
            r.moveBottom(screen.bottom());
            break;
        case Above:
            r.moveTop(screen.top());
            break;
        }
        candidates.push_back(KeptOnScreen(r, minimum, screen));
    }
    for (const QPoint& corner :
         {screen.topRight(), screen.bottomRight(), screen.bottomLeft(), screen.topLeft()}) {
        QRect r(QPoint(0, 0), smallest);
        if (corner.x() == screen.right())
            r.moveRight(corner.x());
        else
            r.moveLeft(corner.x());
        if (corner.y() == screen.bottom())
            r.moveBottom(corner.y());
        else
            r.moveTop(corner.y());
        candidates.push_back(r);
    }
    QRect best = candidates.front();
    for (const QRect& r : candidates)
        if (Overlap(r, main) < Overlap(best, main)) best = r;
    return best;
}

QString RectText(const QRect& frame) {
    return QString("%1,%2,%3,%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

QRect RectFromText(const QString& text) {
    const QStringList parts = text.split(',');
    if (parts.size() != 4) return {};
    std::array<int, 4> v{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return {};
    }
    if (v[2] <= 0 || v[3] <= 0) return {};
    return QRect(v[0], v[1], v[2], v[3]);
}

} // namespace zorvek
