#include "zorvek_cli_pictures.h"

#include <cstdio>

#include "batchplots.h"
#include "columndiagram.h"
#include "diagrampicture.h"
#include "textfile.h"

#ifdef ZORVEK_CLI_PDF
#include <QFont>
#include <QGuiApplication>
#include <memory>

#include "casepages.h"
#include "diagramexport.h"
#endif

namespace zorvek {

void QuietQtMessages() {
#ifdef ZORVEK_CLI_PDF
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) std::fprintf(stderr, "zorvek-cli: %s\n", qPrintable(message));
    });
#endif
}

namespace {

std::optional<std::string> WriteSvgPicture(const std::string& path, const std::string& svg) {
    std::string error;
    int code = 0;
    if (!WriteWholeTextFile(path, svg, error, &code))
        return "ERROR: Unable to export the diagram: " + path + " - Error : " + std::to_string(code) + " - " +
               error;
    return std::nullopt;
}

// The PNG asked for (none when pngPath is empty) of the outcome drawn with the options, through Qt.
std::optional<std::string> WritePngPicture(const CasePictures& pictures, const DesignOutcome& outcome,
                                           const DiagramOptions& options) {
    if (pictures.pngPath.empty()) return std::nullopt;
#ifdef ZORVEK_CLI_PDF
    const std::unique_ptr<QGuiApplication> app = EnsureGuiApplication();
    // The window's picture font: 11-pixel Arial.
    QFont font("Arial");
    font.setPixelSize(11);
    const QSize pixels(pictures.width, pictures.height);
    PictureError error;
    if (!WriteDiagramPng(QString::fromStdString(pictures.pngPath), &outcome, options, font, pixels,
                         PictureScale(pixels, 1), &error))
        return "ERROR: Unable to export the diagram: " + pictures.pngPath +
               " - Error : " + std::to_string(error.code) + " - " + error.description.toStdString();
    return std::nullopt;
#else
    (void)outcome, (void)options;
    return "--png needs the Qt build";
#endif
}

} // namespace

std::optional<std::string> WriteCasePictures(const CasePictures& pictures, const DesignOutcome& outcome,
                                             const std::string& nameA, const CalcSettings& settings) {
    const DiagramOptions options = CaseDiagramOptions(settings.UiLanguage, settings.DecimalSymbol, nameA);
    if (auto error = WritePngPicture(pictures, outcome, options)) return error;
    if (pictures.svgPath.empty()) return std::nullopt;
    return WriteSvgPicture(pictures.svgPath,
                           DesignDiagramSvg(&outcome, options, pictures.width, pictures.height));
}

std::optional<std::string> WriteColumnPictures(const CasePictures& pictures, const std::string& lang,
                                               const std::string& decimal, const ColumnOutcome& outcome,
                                               const std::string& nameA) {
    if (pictures.pngPath.empty() && pictures.svgPath.empty()) return std::nullopt;
    DiagramOptions options = CaseDiagramOptions(lang, decimal, nameA);
    // The export draws its background; the column is drawn over it.
    options.overlays = [&outcome](DiagramCanvas& canvas, const DiagramOptions& o) {
        DrawColumnContent(canvas, outcome, o);
    };
    DesignOutcome background;
    background.reached = Reached::Background;
    if (auto error = WritePngPicture(pictures, background, options)) return error;
    if (pictures.svgPath.empty()) return std::nullopt;
    return WriteSvgPicture(
        pictures.svgPath,
        ColumnDiagramSvg(outcome, CaseDiagramOptions(lang, decimal, nameA), pictures.width, pictures.height));
}

std::optional<std::string> WriteBatchPictures(const CasePictures& pictures, const std::string& lang,
                                              const std::string& decimal, const api::BatchRun& run) {
    const BatchPlot plot = BatchPlotOf(run.result, run.plan, run.model, run.nameA, lang, decimal);
    if (!pictures.svgPath.empty())
        if (auto error =
                WriteSvgPicture(pictures.svgPath, BatchDiagramSvg(plot, pictures.width, pictures.height)))
            return error;
    if (pictures.svgCurvesPath.empty()) return std::nullopt;
    return WriteSvgPicture(pictures.svgCurvesPath, BatchCurvesSvg(plot, pictures.width, pictures.height));
}

} // namespace zorvek
