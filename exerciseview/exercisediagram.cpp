#include "exercisediagram.h"
#include "qtdrawing.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "appstate.h"
#include "imagecanvas.h"

namespace zorvek {

ExerciseDiagram::ExerciseDiagram(QWidget* parent) : DiagramView(parent) {
    setCursor(Qt::CrossCursor);
    // The student reads slopes off the diagram: the diagonal stays at 45 degrees whatever the window.
    SetOneScale(true);
    LblCOOR = new QLabel(this);
    LblCOOR->setObjectName("LblCOOR");
    LblCOOR->setStyleSheet("background: rgba(255, 255, 255, 220); padding: 1px 3px;");
    LblCOOR->hide();
}

void ExerciseDiagram::mouseMoveEvent(QMouseEvent* event) {
    const exercise::Point at = CompositionAt(event->position());
    const bool inside = at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
    if (inside) {
        auto text = [](double v) {
            return QString::number(v, 'f', 3).replace('.', appState().DecimalSymbol);
        };
        LblCOOR->setText("x = " + text(at.x) + "   y = " + text(at.y));
        LblCOOR->adjustSize();
        const PlotBox box = Box();
        LblCOOR->move(static_cast<int>(box.e + box.f - LblCOOR->width() - 4),
                      static_cast<int>(box.h - box.K + 4));
    }
    LblCOOR->setVisible(inside);
    DiagramView::mouseMoveEvent(event);
}

void ExerciseDiagram::leaveEvent(QEvent* event) {
    LblCOOR->hide();
    DiagramView::leaveEvent(event);
}

void ExerciseDiagram::SetScene(const ExerciseScene& scene) {
    scene_ = scene;
    Redraw();
}

exercise::Point ExerciseDiagram::CompositionAt(QPointF pixel) const {
    const PointF at = Box().Unmap(pixel.x(), pixel.y());
    return {at.x(), at.y()};
}

QPointF ExerciseDiagram::PixelOf(exercise::Point at) const {
    return ToQPointF(Box().Map(at.x, at.y));
}

double ExerciseDiagram::Tolerance() const {
    const PlotBox box = Box();
    return exercise::ClickTolerance(std::min(box.f, box.K));
}

void ExerciseDiagram::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Clicked(CompositionAt(event->position()));
}

void ExerciseDiagram::resizeEvent(QResizeEvent* event) {
    DiagramView::resizeEvent(event);
    Redraw();
}

void ExerciseDiagram::Redraw() {
    QFont font("Arial");
    font.setPixelSize(11);
    {
        ImageCanvas canvas(Image(), CanvasIdentity::Picture1, font);
        DiagramOptions options =
            ExerciseSceneOptions(scene_, ToUtf8(appState().UiLanguage), ToUtf8(appState().DecimalSymbol));
        options.oneScale = OneScale();
        DrawExerciseScene(canvas, scene_, options);
    }
    update();
}

} // namespace zorvek
