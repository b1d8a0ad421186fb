// EnergyPanel, the energy balance of the analysis window: the feed flow with its unit, the reflux
// temperature and the unit of the duties as entries; q, the products, both duties with their minimum,
// the sections' flows and the internal reflux as results, with what they rest on.
#pragma once
#include <QGroupBox>
#include <QString>
#include <optional>

#include "energycase.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zorvek {

class EnergyPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit EnergyPanel(QWidget* parent = nullptr);

    // The entries as the case keeps them.
    struct Entries {
        QString feedFlow = "100";
        int flowUnit = 0; // energy::FlowUnit
        QString refluxC;  // empty: saturated reflux
        int dutyUnit = 0; // energy::DutyUnit
    };
    Entries Read() const;
    void Write(const Entries& entries); // without signalling

    // The results (null: none, message says why); molarMass converts flows typed in kg/h.
    void ShowEnergy(const energy::EnergyOutcome* energy, const QString& message);
    void AjustaIDIOMA();

    QLineEdit* TextFeedFlow = nullptr;
    QComboBox* ComboFlowUnit = nullptr;
    QLineEdit* TextRefluxT = nullptr; // °C
    QComboBox* ComboDutyUnit = nullptr;
    QLineEdit* TextEnQ = nullptr;
    QLineEdit* TextEnDB = nullptr;
    QLineEdit* TextEnQc = nullptr;
    QLineEdit* TextEnQr = nullptr;
    QLineEdit* TextEnTop = nullptr;
    QLineEdit* TextEnBottom = nullptr;
    QLineEdit* TextEnReflux = nullptr;
    QLabel* LblEnMESSAGE = nullptr;

  signals:
    // An entry changed and then Enter, leaving the field, or another unit.
    void EntriesChanged();
};

} // namespace zorvek
