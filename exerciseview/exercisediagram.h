// The exercise window's diagram: the scene the drawing core composes (exercisescene.h: what the student
// has built so far over the curve, and the last wrong click in red) drawn on the widget's image with the
// screen diagram's one plot mapping, which also turns a click into compositions and the pixel tolerance
// into one in composition.
#pragma once

class QLabel;

#include "construction.h"
#include "diagramview.h"
#include "exercisescene.h"

namespace zorvek {

class ExerciseDiagram : public DiagramView {
    Q_OBJECT
  public:
    explicit ExerciseDiagram(QWidget* parent = nullptr);

    // What to draw; the scene's exercise and construction must outlive the next SetScene.
    void SetScene(const ExerciseScene& scene);
    // Draws the scene again (after a resize, or in another language or decimal symbol).
    void Redraw();

    // The composition at a pixel of the widget, the pixel of a composition, and the tolerance of a click
    // at the present size.
    exercise::Point CompositionAt(QPointF pixel) const;
    QPointF PixelOf(exercise::Point at) const;
    double Tolerance() const;

    // The pointer's compositions, shown over the plot's upper right corner while the pointer is on it.
    QLabel* LblCOOR = nullptr;

  signals:
    // A left click inside the widget, in composition.
    void Clicked(exercise::Point at);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    ExerciseScene scene_;
};

} // namespace zorvek
