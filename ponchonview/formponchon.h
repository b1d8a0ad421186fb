// FormPonchon, the enthalpy-composition window: the H-x-y diagram of the case's Ponchon-Savarit
// construction, its stages beside the McCabe-Thiele ones, the difference points and duties; dragging the
// distillate's difference point changes the reflux ratio.
#pragma once
#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

#include "design.h"
#include "energycase.h"
#include "hxydiagram.h"

class QLabel;
class QLineEdit;

namespace zorvek {

// The diagram's widget: draws the scene on its image through the H-x-y plot box.
class HxyView : public QWidget {
    Q_OBJECT
  public:
    explicit HxyView(QWidget* parent = nullptr);
    void Show(const HxyScene& scene, const QString& decimalSymbol);
    PlotBox Box() const { return HxyPlotBox(width(), height(), view_); }
    const QImage& Image() const { return image_; }
    bool Dragging() const { return dragging_; }

  signals:
    // The distillate's difference point dragged to enthalpy H [kJ/kmol]: pressed (first), moved, released.
    void DeltaDPressed();
    void DeltaDMoved(double H);
    void DeltaDReleased();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Redraw();
    HxyScene scene_;
    QString decimal_ = ".";
    ViewWindow view_;
    QImage image_;
    bool dragging_ = false;
};

class FormPonchon : public QWidget {
    Q_OBJECT
  public:
    explicit FormPonchon(QWidget* parent = nullptr);

    // The construction of the case (energy null: no components or no solved design, message says why).
    void ShowEnergy(const DesignOutcome& outcome, const energy::EnergyOutcome* energy,
                    std::shared_ptr<const thermo::SaturationCurves> curves, const QString& nameA,
                    const QString& message);
    void AjustaIDIOMA();

    HxyView* Diagram = nullptr;
    QLineEdit* TextPsN = nullptr;
    QLineEdit* TextPsNF = nullptr;
    QLineEdit* TextMtN = nullptr;
    QLineEdit* TextMtNF = nullptr;
    QLineEdit* TextPsR = nullptr;
    QLineEdit* TextPsDeltaD = nullptr;
    QLineEdit* TextPsDeltaB = nullptr;
    QLineEdit* TextPsQc = nullptr;
    QLineEdit* TextPsQr = nullptr;
    QLabel* LblPsMESSAGE = nullptr;

  signals:
    // A drag of the distillate's difference point: the reflux ratio it means, and its start and end.
    void RefluxDragStarted();
    void RefluxDragged(double R);
    void RefluxDragEnded();

  private:
    double HR_ = 0, HV1_ = 0; // the condensate and top vapour of the construction shown, for the drag
    bool haveConstruction_ = false;
};

} // namespace zorvek
