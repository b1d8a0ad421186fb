#include "batchwindowtexts.h"

#include <array>

#include "appstate.h"
#include "batchplottexts.h"

namespace zorvek {

namespace {

struct Entry {
    BatchText id;
    const char* esp;
    const char* eng;
};

constexpr std::array kTexts{
    Entry{BatchText::WindowTitle, "Destilación discontinua", "Batch distillation"},
    Entry{BatchText::ModeSimple, "Destilación simple (Rayleigh)", "Simple distillation (Rayleigh)"},
    Entry{BatchText::ModeConstantReflux, "Columna a reflujo constante", "Column at constant reflux ratio"},
    Entry{BatchText::ModeConstantDistillate, "Columna a composición del destilado constante",
          "Column at constant distillate composition"},
    Entry{BatchText::StopStillComposition, "el rehervidor llegue a xW =", "the still reaches xW ="},
    Entry{BatchText::StopStillAmount, "queden en el rehervidor W =", "the still holds W ="},
    Entry{BatchText::StopFraction, "se haya destilado D/W0 =", "the fraction distilled is D/W0 ="},
    Entry{BatchText::StopAverage,
          "el destilado medio llegue a xD,med =", "the average distillate is xD,avg ="},
    Entry{BatchText::StopReflux, "el reflujo llegue a R =", "the reflux ratio reaches R ="},
    Entry{BatchText::NotApplicable, "—", "—"},
    Entry{BatchText::ModelAlpha, "Equilibrio de la ventana principal: volatilidad relativa alfa = %1",
          "Equilibrium of the main window: relative volatility alpha = %1"},
    Entry{BatchText::ModelTable, "Equilibrio de la ventana principal: tabla x-y de %1 puntos",
          "Equilibrium of the main window: x-y table of %1 points"},
    Entry{BatchText::ModelNamed, "Equilibrio de la ventana principal: %1 / %2, tabla x-y de %3 puntos",
          "Equilibrium of the main window: %1 / %2, x-y table of %3 points"},
    Entry{BatchText::ModelUnusable, "El equilibrio de la ventana principal no sirve todavía: corríjalo allí.",
          "The main window's equilibrium cannot be used yet: correct it there."},
    Entry{BatchText::CsvTitle, "Exportar curvas", "Export curves"},
    Entry{BatchText::CsvFilter, "Valores separados por comas (*.csv)|*.csv",
          "Comma-separated values (*.csv)|*.csv"},
    Entry{BatchText::PictureTitle, "Exportar imagen", "Export picture"},
    Entry{BatchText::PictureFilter, "Imagen PNG (*.png)|*.png|Dibujo SVG (*.svg)|*.svg",
          "PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg"},
    Entry{BatchText::PdfTitle, "Exportar PDF", "Export PDF"},
    Entry{BatchText::PdfFilter, "Documento PDF (*.pdf)|*.pdf", "PDF document (*.pdf)|*.pdf"},
    Entry{BatchText::FileCurves, "discontinua_curvas", "batch_curves"},
    Entry{BatchText::FileChart, "discontinua_grafico", "batch_chart"},
    Entry{BatchText::FileDiagram, "discontinua_diagrama", "batch_diagram"},
    Entry{BatchText::FilePages, "discontinua", "batch"},
    Entry{BatchText::WriteFailed, "No se pudo escribir el archivo", "The file could not be written"},
    Entry{BatchText::PrintFailed, "ERROR: No se pudo imprimir el documento.",
          "ERROR: The document could not be printed."},
    Entry{BatchText::PaperTooSmall, "ERROR: El tamaño del papel de la impresora es demasiado pequeño.",
          "ERROR: Paper size too small."},
    Entry{BatchText::PageTitle, "Destilación discontinua", "Batch distillation"},
    Entry{BatchText::PageInputs, "Datos", "Data"},
    Entry{BatchText::PageResults, "Resultados", "Results"},
    Entry{BatchText::PageMomentHeading, "Diagrama de McCabe-Thiele del momento elegido",
          "McCabe-Thiele diagram of the chosen moment"},
    Entry{BatchText::PageStagesHeading, " Etapa    x (líquido)  y (vapor)",
          " Stage    x (liquid)   y (vapour)"},
    Entry{
        BatchText::EnergyNeedsComponents,
        "La energía del rehervidor necesita el equilibrio de dos componentes (Equilibrio > Componentes...).",
        "The reboiler energy needs the equilibrium from two components (Equilibrium > Components...)."},
};

// The plots' texts, which the pictures of the command line and the browser share.
struct PlotEntry {
    BatchText id;
    batch::PlotText plot;
};

constexpr std::array kPlotTexts{
    PlotEntry{BatchText::AxisFraction, batch::PlotText::AxisFraction},
    PlotEntry{BatchText::AxisTime, batch::PlotText::AxisTime},
    PlotEntry{BatchText::Moment, batch::PlotText::Moment},
    PlotEntry{BatchText::MomentTime, batch::PlotText::MomentTime},
    PlotEntry{BatchText::SeriesStill, batch::PlotText::SeriesStill},
    PlotEntry{BatchText::SeriesDistillate, batch::PlotText::SeriesDistillate},
    PlotEntry{BatchText::SeriesAverage, batch::PlotText::SeriesAverage},
    PlotEntry{BatchText::SeriesReflux, batch::PlotText::SeriesReflux},
    PlotEntry{BatchText::AxisMoleFraction, batch::PlotText::AxisMoleFraction},
    PlotEntry{BatchText::AxisReflux, batch::PlotText::AxisReflux},
    PlotEntry{BatchText::DiagramCaption, batch::PlotText::DiagramCaption},
};

} // namespace

QString BatchTextOf(BatchText id, const QString& language) {
    for (const PlotEntry& e : kPlotTexts)
        if (e.id == id) return QString::fromStdString(batch::PlotTextOf(e.plot, language.toStdString()));
    for (const Entry& e : kTexts) {
        if (e.id != id) continue;
        if (language == "ESP") return QString::fromUtf8(e.esp);
        if (language == "ENG") return QString::fromUtf8(e.eng);
    }
    return {};
}

QString BatchNumber(double v, int digits, const QString& decimal) {
    return QString::fromStdString(batch::PlotNumber(v, digits, decimal.toStdString()));
}

QString BatchTextOf(BatchText id) {
    return BatchTextOf(id, appState().UiLanguage);
}

const std::vector<BatchCaption>& BatchCaptions() {
    static const std::vector<BatchCaption> captions = {
        {"mnu_Batch_ARCHIVO", "&Archivo", "&File"},
        {"mnu_Batch_CSV", "Exportar &curvas (CSV)...", "Export &curves (CSV)..."},
        {"mnu_Batch_CHART", "Exportar &gráfica...", "Export c&hart..."},
        {"mnu_Batch_DIAGRAM", "Exportar &diagrama...", "Export &diagram..."},
        {"mnu_Batch_PRINT", "&Imprimir...", "&Print..."},
        {"mnu_Batch_PDF", "Exportar P&DF...", "Export P&DF..."},
        {"mnu_Batch_CLOSE", "&Cerrar", "&Close"},
        {"FraINPUTS", "Carga y operación", "Charge and operation"},
        {"FraRESULTS", "Resultados", "Results"},
        {"LblMODE", "Operación", "Operation"},
        {"LblW0", "Carga W0 (mol)", "Charge W0 (mol)"},
        {"LblX0", "Fracción molar de A, x0", "Mole fraction of A, x0"},
        {"LblN", "Etapas N (con el rehervidor)", "Stages N (still included)"},
        {"LblR", "Relación de reflujo R = L/D", "Reflux ratio R = L/D"},
        {"LblXD", "Composición del destilado xD", "Distillate composition xD"},
        {"LblSTOP", "Parar cuando", "Stop when"},
        {"LblV", "Caudal de vapor V (mol/h)", "Boil-up rate V (mol/h)"},
        {"LblW", "Queda en el rehervidor W (mol)", "Left in the still W (mol)"},
        {"LblXW", "Composición del rehervidor xW", "Still composition xW"},
        {"LblD", "Destilado recogido D (mol)", "Distillate collected D (mol)"},
        {"LblXDAVG", "Destilado medio xD,med", "Average distillate xD,avg"},
        {"LblXDRANGE", "Destilado: al empezar → al terminar", "Distillate: first → last"},
        {"LblRRANGE", "Reflujo: al empezar → al terminar", "Reflux ratio: start → end"},
        {"LblVAPOUR", "Vapor producido (mol)", "Vapour boiled up (mol)"},
        {"LblTIME", "Tiempo (h)", "Time (h)"},
        {"LblQR", "Energía del rehervidor (kJ)", "Reboiler energy (kJ)"},
        {"LblQRDUTY", "Potencia media del rehervidor (kW)", "Mean reboiler duty (kW)"},
        {"LblAXIS", "Eje horizontal:", "Horizontal axis:"},
    };
    return captions;
}

} // namespace zorvek
