// FormMain's column analysis: the "Analysis" menu with its window, the "View" menu with the three
// diagram overlays (all off at first), the analysis of every recomputation, and the plain reason of a
// rejected case under the error line (also its tooltip).
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "analysistexts.h"
#include "appstate.h"
#include "casehistory.h"
#include "diagramview.h"
#include "energypanel.h"
#include "formanalysis.h"
#include "formmain.h"
#include "overlays.h"
#include "rnchartcore.h"

namespace zorvek {

namespace {

QAction* NewAction(QMenu* menu, const char* name, const char* text, bool checkable) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

} // namespace

void FormMain::CreateAnalysisMenus() {
    // Analysis before Help; the overlays at the end of the one View menu, which the zoom entries share.
    // Their captions follow the language with the others.
    mnu_Analisis = new QMenu("A&nalysis", this);
    mnu_Analisis->setObjectName("mnu_Analisis");
    mnu_Analisis_VENTANA = NewAction(mnu_Analisis, "mnu_Analisis_VENTANA", "Column &analysis...", false);
    menuBar()->insertMenu(mnu_Ayuda->menuAction(), mnu_Analisis);
    if (!mnu_Ver) mnu_Ver = findChild<QMenu*>("mnu_Ver");
    if (!mnu_Ver) {
        mnu_Ver = new QMenu("&View", this);
        mnu_Ver->setObjectName("mnu_Ver");
        menuBar()->insertMenu(mnu_OPCIONES->menuAction(), mnu_Ver);
    }
    if (!mnu_Ver->actions().isEmpty()) mnu_Ver->addSeparator();
    mnu_Ver_PINCH = NewAction(mnu_Ver, "mnu_Ver_PINCH", "True &minimum reflux line", true);
    mnu_Ver_TOTAL = NewAction(mnu_Ver, "mnu_Ver_TOTAL", "&Total-reflux staircase", true);
    mnu_Ver_MURPHREE =
        NewAction(mnu_Ver, "mnu_Ver_MURPHREE", "M&urphree pseudo-equilibrium curve and staircase", true);
    // The reason line: over the diagram like the error line, just below it.
    LblWHY = new QLabel(Picture1);
    LblWHY->setObjectName("LblWHY");
    LblWHY->setAutoFillBackground(true);
    LblWHY->setStyleSheet("QLabel { background: rgb(255, 248, 240); color: rgb(110, 40, 0); "
                          "padding: 1px 4px 2px 4px; }");
    LblWHY->setWordWrap(true);
    LblWHY->setCursor(Qt::PointingHandCursor);
    LblWHY->installEventFilter(this);
    LblWHY->hide();
    connect(mnu_Analisis_VENTANA, &QAction::triggered, this, &FormMain::mnu_Analisis_VENTANA_Click);
    for (QAction* overlay : {mnu_Ver_PINCH, mnu_Ver_TOTAL, mnu_Ver_MURPHREE})
        connect(overlay, &QAction::toggled, this, [this] { Calcular(); });
    CreateEnergyControls();
}

void FormMain::mnu_Analisis_VENTANA_Click() {
    if (!frmAnalisis) {
        frmAnalisis = new FormAnalysis(this);
        connect(frmAnalisis, &FormAnalysis::RefluxChosen, this, &FormMain::TakeReflux);
        connect(frmAnalisis, &FormAnalysis::MurphreeChanged, this, [this] { Calcular(); });
        ConnectSizingPage();
        frmAnalisis->PanelEnergy->Write(EnergyEntries);
        connect(frmAnalisis->PanelEnergy, &EnergyPanel::EntriesChanged, this, [this] {
            EnergyEntries = frmAnalisis->PanelEnergy->Read();
            Modified = Modified || TableOrigin.has_value(); // they go into the case file
            Calcular();
        });
        PlaceAnalysisWindow();
    }
    BringToFront(frmAnalisis);
    UpdateAnalysis();
}

void FormMain::TakeReflux(double R) {
    // As if typed: the field changes (cursors, modified flag), then the case is recomputed as on Enter.
    // One step of the history, as a typed change of R is.
    History->BeginGesture(CaseStepKind::Typed, SlotOfField(6));
    SetFieldText(Text6, QString::fromStdString(ChosenRefluxText(R, appState().DecimalStd())));
    Calcular();
    History->EndGesture();
}

void FormMain::UpdateAnalysis() {
    if (!mnu_Ver_PINCH) return; // a recomputation while the window is still being built
    const bool windowShown = frmAnalisis && frmAnalisis->isVisible();
    if (CaseCleared) { // an emptied panel has no case to analyse until the next recomputation
        LastAnalysis = ColumnAnalysis{};
        LblERROR->setToolTip(QString());
        if (windowShown) frmAnalisis->ClearAnalysis();
        UpdateEnergy();
        UpdateSizing();
        return;
    }
    const DesignOutcome& o = LastOutcome;
    const OverlayChoice overlays = ChosenOverlays();
    const bool rejected = o.reached != Reached::Complete;
    AnalysisOptions options;
    options.DecimalSymbol = appState().DecimalStd();
    if (windowShown || overlays.Any()) {
        options.rnCurve = windowShown;
        options.drawing = overlays.Any();
        if (windowShown || overlays.murphree) {
            // An empty Murphree field takes the overall efficiency of the case.
            const std::optional<double> typed =
                frmAnalisis ? frmAnalisis->MurphreeEfficiency() : std::nullopt;
            options.murphreeE = typed ? *typed : o.inputs.E;
        }
        LastAnalysis = AnalyseColumn(o, options);
    } else if (rejected) { // only the reason, for the tooltip
        options.rnCurve = false;
        LastAnalysis = AnalyseColumn(o, options);
    } else {
        LastAnalysis = ColumnAnalysis{};
    }
    LblERROR->setToolTip(rejected ? Tr(QString::fromStdString(LastAnalysis.reasonESP),
                                       QString::fromStdString(LastAnalysis.reasonENG))
                                  : QString());
    // An azeotrope that stops the case is named on the error line itself, not the reflux it would blame.
    const QString headline = Tr(QString::fromStdString(LastAnalysis.headlineESP),
                                QString::fromStdString(LastAnalysis.headlineENG));
    if (rejected && !headline.isEmpty() && ColumnConfiguration().IsSimple() && LblERROR->text() != headline) {
        LblERROR->setText(headline);
        LblERROR->resize(LblERROR->width(), LblERROR->heightForWidth(LblERROR->width()));
    }
    PlaceReasonLine();
    if (windowShown) frmAnalisis->ShowAnalysis(o, LastAnalysis);
    ShowColumnAnalysis(); // a general column's own, over the simple column's
    UpdateEnergy();
    UpdateSizing();
}

void FormMain::PlaceReasonLine() {
    if (!LblWHY) return;
    // The same text as the error line's tooltip, in sight; folded, one short line that unfolds it.
    const QString reason = LblERROR->toolTip();
    LblWHY->setText(reason.isEmpty() ? QString()
                    : ReasonFolded   ? AnalysisTextOf(AnalysisText::ReasonFolded)
                                     : QString::fromUtf8("▾ ") + reason);
    const int width = LblERROR->width();
    LblWHY->setGeometry(LblERROR->x(), LblERROR->y() + LblERROR->height(), width,
                        LblWHY->heightForWidth(width));
    LblWHY->setVisible(LblERROR->isVisible() && !LblWHY->text().isEmpty());
    LblWHY->raise();
}

void FormMain::DrawAnalysisOverlays(DiagramCanvas& canvas) {
    // With the legend's further entries, so that the labels keep clear of the legend as drawn.
    DiagramOptions options = DrawingOptions(true);
    options.extraLegend = OverlayLegendEntries(options);
    DrawAnalysisOverlays(canvas, options);
}

void FormMain::DrawAnalysisOverlays(DiagramCanvas& canvas, const DiagramOptions& options) {
    const OverlayChoice overlays = ChosenOverlays();
    if (overlays.Any()) zorvek::DrawAnalysisOverlays(canvas, LastOutcome, LastAnalysis, overlays, options);
    DrawEnergyOverlay(canvas, options);
}

OverlayChoice FormMain::ChosenOverlays() const {
    if (!mnu_Ver_PINCH || CaseCleared) return {};
    OverlayChoice c{mnu_Ver_PINCH->isChecked(), mnu_Ver_TOTAL->isChecked(), mnu_Ver_MURPHREE->isChecked()};
    const bool typed = frmAnalisis && frmAnalisis->MurphreeEfficiency();
    const double E = LastOutcome.inputs.E;
    if (c.murphree && !typed && !(E > 0 && E < 1)) {
        c.murphree = false;
        c.murphreeWithoutValue = true;
    }
    return c;
}

std::vector<LegendEntry> FormMain::OverlayLegendEntries(const DiagramOptions& options) const {
    std::vector<LegendEntry> entries = OverlayLegend(LastOutcome, LastAnalysis, ChosenOverlays(), options);
    if (EnergyOverlayDrawn()) entries.push_back(CurvedOperatingLinesLegend(options));
    return entries;
}

} // namespace zorvek
