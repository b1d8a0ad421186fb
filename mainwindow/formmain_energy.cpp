// FormMain and the energy of a case whose table came from two components: the origin of the table kept
// beside it (and in the case file), the "from T..." button beside q, the enthalpy-composition window, the
// curved operating lines on the diagram and the energy fields of the analysis window. Everything is
// computed by the energy library; nothing here runs unless a window or the overlay asks for it.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "appstate.h"
#include "casehistory.h"
#include "energysource.h"
#include "formanalysis.h"
#include "formfeedtemperature.h"
#include "formmain.h"
#include "formponchon.h"
#include "messages.h"
#include "numtext.h"
#include "overlays.h"
#include "ponchontexts.h"
#include "seams.h"
#include "thermosource.h"
#include "thermotexts.h"

namespace zorvek {

namespace {

QString FromBoth(const energy::Bilingual& b) {
    return Tr(QString::fromStdString(b.esp), QString::fromStdString(b.eng));
}

constexpr const char* kFeedFlowTag = "FEED-FLOW";
constexpr const char* kFeedFlowUnitTag = "FEED-FLOW-UNIT";
constexpr const char* kRefluxTag = "REFLUX-TEMPERATURE-C";

} // namespace

bool FormMain::EnergyAvailable() const {
    return TableMode && TableOrigin.has_value() && TablaELV.LastPointIndex > 0;
}

void FormMain::CreateEnergyControls() {
    // Captions come with the language (EnergyCaptions); the overlay is off, the button hidden, so the
    // window looks as before until a table from components is in use.
    mnu_Analisis_PONCHON = mnu_Analisis->addAction("&Enthalpy-composition...");
    mnu_Analisis_PONCHON->setObjectName("mnu_Analisis_PONCHON");
    mnu_Ver_PONCHON = mnu_Ver->addAction("&Curved operating lines of the enthalpy method");
    mnu_Ver_PONCHON->setObjectName("mnu_Ver_PONCHON");
    mnu_Ver_PONCHON->setCheckable(true);
    CmdFeedT = new QPushButton("from T…", Picture2);
    CmdFeedT->setObjectName("CmdFeedT");
    CmdFeedT->setFocusPolicy(Qt::NoFocus); // the entry fields' tab order stays as it is
    CmdFeedT->hide();
    connect(mnu_Analisis_PONCHON, &QAction::triggered, this, &FormMain::mnu_Analisis_PONCHON_Click);
    connect(mnu_Ver_PONCHON, &QAction::toggled, this, [this] { Calcular(); });
    connect(CmdFeedT, &QPushButton::clicked, this, &FormMain::CmdFeedT_Click);
}

std::optional<energy::EnergyOutcome> FormMain::ComputeEnergy(QString& message) {
    message.clear();
    if (!EnergyAvailable()) {
        message = EnergyTextOf(EnergyText::NoComponents);
        return std::nullopt;
    }
    if (!(energyPairOf_ && *energyPairOf_ == *TableOrigin)) { // a new pair: read and scan it once
        energyPair_.reset();
        energyPairMessage_ = {};
        energyPairOf_ = TableOrigin;
        const thermo::DataReadResult library = WindowThermoData();
        const thermo::HeatReadResult heat = WindowHeatData();
        if (!library.ok()) {
            energyPairMessage_ = {thermo::DataErrorMessage(library, "ESP"),
                                  thermo::DataErrorMessage(library, "ENG")};
        } else if (!heat.ok()) {
            energyPairMessage_ = {thermo::DataErrorMessage(heat.AsDataResult(), "ESP"),
                                  thermo::DataErrorMessage(heat.AsDataResult(), "ENG")};
        } else {
            const energy::PairResult r =
                energy::PreparePair(*TableOrigin, library.data, heat.data, appState().DecimalStd());
            energyPair_ = r.pair;
            energyPairMessage_ = r.message;
        }
    }
    if (!energyPair_) {
        message = FromBoth(energyPairMessage_);
        return std::nullopt;
    }
    const DesignOutcome& o = LastOutcome;
    if (CaseCleared || o.reached != Reached::Complete) {
        message = EnergyTextOf(EnergyText::NeedsSolvedDesign);
        return std::nullopt;
    }
    energy::EnergyRequest rq;
    rq.pair = energyPair_;
    rq.zF = o.inputs.zF;
    rq.xD = o.inputs.xD;
    rq.xB = o.inputs.xB;
    rq.q = o.inputs.q;
    rq.R = o.inputs.R;
    // The minimum duties at the true minimum reflux (a tangent pinch included).
    if (LastAnalysis.minimum.found) {
        rq.Rmin = LastAnalysis.minimum.RminTrue;
    } else {
        AnalysisOptions options;
        options.rnCurve = false;
        const ColumnAnalysis a = AnalyseColumn(o, options);
        rq.Rmin = a.minimum.found ? a.minimum.RminTrue : o.Rmin;
    }
    const std::optional<double> flow = energy::ParsePositive(EnergyEntries.feedFlow.toStdString());
    rq.feedFlow = flow ? energy::ToKmolPerHour(*flow, energy::FlowUnit(EnergyEntries.flowUnit),
                                               energyPair_->MolarMass(o.inputs.zF))
                       : 0; // refused with its message
    if (!EnergyEntries.refluxC.trimmed().isEmpty()) {
        const std::optional<double> T = energy::ParseTemperature(EnergyEntries.refluxC.toStdString() + "C");
        rq.refluxT = T ? *T : -1.0; // not a temperature: refused with its message
    }
    rq.decimalSymbol = appState().DecimalStd();
    energy::EnergyOutcome e = energy::SolveEnergy(rq);
    if (!e.ok()) {
        message = FromBoth(e.message);
        return std::nullopt;
    }
    return e;
}

void FormMain::UpdateEnergy() {
    if (!mnu_Ver_PONCHON) return; // a recomputation while the window is still being built
    const bool available = EnergyAvailable();
    if (available && OptTAB->isChecked()) {
        // Beside q, below its field: the band the thermal-state caption leaves free.
        const QRect q = Shape1[2]->geometry();
        CmdFeedT->setGeometry(q.x() + 8, q.y() + 47, 58, 20);
        CmdFeedT->show();
    } else {
        CmdFeedT->hide();
    }
    const bool ponchonShown = frmPonchon && frmPonchon->isVisible();
    const bool analysisShown = frmAnalisis && frmAnalisis->isVisible();
    LastEnergy.reset();
    LastEnergyMessage.clear();
    if (ponchonShown || analysisShown || mnu_Ver_PONCHON->isChecked())
        LastEnergy = ComputeEnergy(LastEnergyMessage);
    if (ponchonShown)
        frmPonchon->ShowEnergy(
            LastOutcome, LastEnergy ? &*LastEnergy : nullptr,
            energyPair_ ? std::shared_ptr<const thermo::SaturationCurves>(energyPair_, &energyPair_->curves)
                        : nullptr,
            Text16->text().trimmed(), LastEnergyMessage);
    if (analysisShown)
        frmAnalisis->PanelEnergy->ShowEnergy(LastEnergy ? &*LastEnergy : nullptr, LastEnergyMessage);
}

bool FormMain::EnergyOverlayDrawn() const {
    return mnu_Ver_PONCHON && mnu_Ver_PONCHON->isChecked() && LastEnergy && LastEnergy->ponchon.ok() &&
           LastOutcome.reached == Reached::Complete;
}

void FormMain::DrawEnergyOverlay(DiagramCanvas& canvas, const DiagramOptions& options) {
    if (!EnergyOverlayDrawn()) return;
    std::vector<StairPoint> enriching, stripping;
    for (const energy::XyPoint& p : LastEnergy->ponchon.enrichingCurve) enriching.push_back({p.x, p.y});
    for (const energy::XyPoint& p : LastEnergy->ponchon.strippingCurve) stripping.push_back({p.x, p.y});
    DrawCurvedOperatingLines(canvas, enriching, stripping, options);
}

void FormMain::mnu_Analisis_PONCHON_Click() {
    if (!frmPonchon) {
        frmPonchon = new FormPonchon(this);
        connect(frmPonchon, &FormPonchon::RefluxDragStarted, this,
                [this] { History->BeginGesture(CaseStepKind::SliderDrag, 4); });
        connect(frmPonchon, &FormPonchon::RefluxDragEnded, this, [this] { History->EndGesture(); });
        connect(frmPonchon, &FormPonchon::RefluxDragged, this, [this](double R) {
            // As a drag of the reflux slider: the value written into its field, then the case recomputed.
            SetFieldText(Text6, QString::fromStdString(FormatSignificant(R, 4, appState().DecimalStd())));
            Calcular();
        });
        const QRect screen = this->screen()->availableGeometry();
        const QRect room(frameGeometry().topRight() + QPoint(8, 0), frmPonchon->frameGeometry().size());
        if (screen.contains(room)) frmPonchon->move(room.topLeft());
    }
    frmPonchon->AjustaIDIOMA();
    frmPonchon->show();
    frmPonchon->raise();
    frmPonchon->activateWindow();
    UpdateEnergy();
}

void FormMain::CmdFeedT_Click() {
    QString message;
    if (!energyPair_ || !(energyPairOf_ && TableOrigin && *energyPairOf_ == *TableOrigin))
        (void)ComputeEnergy(message); // prepares the pair
    if (!energyPair_) {
        ShowError(this, message.isEmpty() ? FromBoth(energyPairMessage_) : message);
        return;
    }
    const double zF = ParseNumber(Text3->text().toStdString());
    if (!(zF > 0 && zF < 1)) {
        ShowError(this, QString::fromStdString(Message(MessageId::FeedOutOfRange, appState().LanguageStd())));
        return;
    }
    FormFeedTemperature dialog(energyPair_, zF, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.Q()) return;
    // As if typed and entered: one step of the history.
    History->BeginGesture(CaseStepKind::Typed, SlotOfField(2));
    SetFieldText(Text2, QString::fromStdString(FormatSignificant(*dialog.Q(), 5, appState().DecimalStd())));
    Calcular();
    History->EndGesture();
}

std::vector<CaseExtraLine> FormMain::EnergyCaseExtras() const {
    std::vector<CaseExtraLine> lines;
    if (!TableOrigin) return lines;
    for (const auto& [tag, value] : energy::OriginTags(*TableOrigin)) lines.push_back({tag, value});
    lines.push_back({kFeedFlowTag, EnergyEntries.feedFlow.trimmed().toStdString()});
    lines.push_back(
        {kFeedFlowUnitTag, std::string(energy::FlowUnitName(energy::FlowUnit(EnergyEntries.flowUnit)))});
    if (!EnergyEntries.refluxC.trimmed().isEmpty())
        lines.push_back({kRefluxTag, EnergyEntries.refluxC.trimmed().toStdString()});
    return lines;
}

void FormMain::TakeEnergyCaseExtras(const std::vector<CaseExtraLine>& lines, bool tableModel) {
    std::vector<std::pair<std::string, std::string>> tags;
    for (const CaseExtraLine& line : lines) tags.emplace_back(line.tag, line.value);
    TableOrigin = tableModel ? energy::OriginFromTags(tags) : std::nullopt;
    EnergyEntries = {};
    if (!TableOrigin) return;
    const std::string flow = ExtraValue(lines, kFeedFlowTag), unit = ExtraValue(lines, kFeedFlowUnitTag);
    if (!flow.empty()) EnergyEntries.feedFlow = QString::fromStdString(flow);
    for (int u = 0; u < energy::kFlowUnits; ++u)
        if (energy::FlowUnitName(energy::FlowUnit(u)) == unit) EnergyEntries.flowUnit = u;
    EnergyEntries.refluxC = QString::fromStdString(ExtraValue(lines, kRefluxTag));
    if (frmAnalisis) frmAnalisis->PanelEnergy->Write(EnergyEntries);
}

std::optional<EnergyReport> FormMain::EnergyReportOfCase() {
    QString message;
    const std::optional<energy::EnergyOutcome> e = ComputeEnergy(message);
    if (!e || !energyPair_) return std::nullopt;
    const std::string lang = appState().LanguageStd();
    const energy::SimpleColumnEnergy& d = e->duties;
    EnergyReport r;
    r.nameA = energyPair_->pair.vle.first->NameIn(lang);
    r.nameB = energyPair_->pair.vle.second->NameIn(lang);
    r.pressureKPa = energyPair_->origin.pressureKPa;
    r.modelName = thermo::ModelName(energyPair_->origin.model, lang);
    r.feedFlow = d.feeds[0].flow;
    r.q = e->feed.q;
    r.HF = e->feed.H;
    r.HLsatF = e->feed.HLsat;
    r.HVsatF = e->feed.HVsat;
    r.D = d.D;
    r.B = d.B;
    r.HD = e->reflux.H;
    r.HB = d.products[1].H;
    r.HV1 = e->HV1;
    r.subcooledReflux = d.QcSubcooling > 0;
    r.refluxT = e->reflux.T;
    r.Rinternal = d.Rinternal;
    r.QcSubcooling = d.QcSubcooling;
    r.Qc = d.Qc;
    r.Qr = d.Qr;
    if (d.minimumKnown) {
        r.QcMin = d.QcMin;
        r.QrMin = d.QrMin;
    }
    r.Lenriching = d.sections[0].L;
    r.Venriching = d.sections[0].V;
    r.Lstripping = d.sections[1].L;
    r.Vstripping = d.sections[1].V;
    if (e->ponchon.ok()) {
        r.N = e->ponchon.N;
        r.NF = e->ponchon.NF;
    }
    for (const energy::Bilingual& n : e->notes) r.notes.push_back(n.In(lang));
    return r;
}

} // namespace zorvek
