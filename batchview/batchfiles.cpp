#include "batchfiles.h"
#include "qtdrawing.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>

#include "batchwindowtexts.h"
#include "imagecanvas.h"
#include "numtext.h"
#include "pdfexport.h"
#include "vectorcanvas.h"

namespace zorvek {

namespace {

template <typename Error> bool Fail(Error* error, const QFileDevice& file) {
    if (error)
        *error = Error{file.error() == QFileDevice::NoError ? 1 : static_cast<int>(file.error()),
                       file.errorString()};
    return false;
}

void Draw(DiagramCanvas& canvas, BatchPicture which, BatchPlot plot) {
    plot.caption = true; // a picture stands alone: it says which moment it shows
    if (which == BatchPicture::Diagram) {
        DrawBatchDiagram(canvas, plot);
    } else {
        canvas.Clear();
        DrawBatchCurves(canvas, plot, RectF(0, 0, canvas.Width(), canvas.Height()));
    }
}

constexpr double kLeft = 10;

void PageOne(PageWriter& writer, const BatchPlot& plot, const std::string& lines) {
    writer.StartPage();
    DiagramCanvas& canvas = writer.Canvas();
    canvas.SetFont("Arial", 11, true);
    canvas.SetTextPosition(kLeft, 10);
    canvas.PrintText(ToUtf8("ZORVEK - " + BatchTextOf(BatchText::PageTitle, ToQString(plot.language))));
    canvas.SetDrawWidth(std::max(1.0, 0.2 / 25.4 * canvas.Resolution()));
    canvas.Line(kLeft, 14.75, 180, 14.75);
    canvas.SetFont("Courier New", 10, true);
    // Below the lines as written, wrapped ones included.
    const double used = WriteLines(writer, lines, 18) + kLineStep;
    const double bottom = std::min(writer.PrintableHeight() - 5, used + 130);
    if (bottom - used > 60) DrawBatchCurves(canvas, plot, RectF(kLeft, used + 4, 180, bottom - used - 4));
    writer.PageBreak();
}

void PageTwo(PageWriter& writer, BatchPlot plot) {
    writer.StartPage();
    DiagramCanvas& canvas = writer.Canvas();
    plot.caption = true;
    DrawBatchDiagram(canvas, plot);
    canvas.SetFont("Courier New", 10, true);
    canvas.SetTextPosition(kLeft, 200);
    canvas.PrintText(ToUtf8(BatchTextOf(BatchText::PageMomentHeading, ToQString(plot.language))));
    // The stages of the moment, from the condenser down to the still: the liquid and the vapour of each.
    if (const batch::BatchPoint* p = plot.Moment()) {
        const std::vector<StairPoint> stairs = batch::BatchStaircase(plot.model, plot.stages, p->R, p->xD);
        const std::string& ds = plot.decimal;
        std::string lines =
            BatchTextOf(BatchText::PageStagesHeading, ToQString(plot.language)).toStdString() + "\r\n";
        for (size_t i = 1; i < stairs.size(); i += 2) {
            const std::string n = std::to_string((i + 1) / 2);
            lines += std::string(6 - std::min<size_t>(6, n.size()), ' ') + n + "    " +
                     FormatFixed4(stairs[i].x, ds) + "    " + FormatFixed4(stairs[i].y, ds) + "\r\n";
        }
        WriteLines(writer, lines, 205);
    }
    writer.PageBreak();
}

} // namespace

bool WriteBatchCsv(const QString& path, const batch::BatchResult& result, FileError* error) {
    QSaveFile file(path);
    const std::string text = batch::CurveCsv(result);
    if (!file.open(QIODevice::WriteOnly)) return Fail(error, file);
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return Fail(error, file);
    }
    if (!file.commit()) return Fail(error, file);
    return true;
}

bool WriteBatchPicture(const QString& path, BatchPicture which, const BatchPlot& plot, const QFont& font,
                       QSize pixels, PictureError* error) {
    const QString format = PictureFormatOf(path);
    if (format != "png" && format != "svg") {
        if (error) *error = PictureError{1, "Unknown picture format (use .png or .svg)"};
        return false;
    }
    if (pixels.width() < 100 || pixels.height() < 100) {
        if (error) *error = PictureError{1, "Invalid picture size"};
        return false;
    }
    // Drawn as a 700-pixel-wide picture scaled up, so that text keeps its proportion to the plot.
    const double scale = std::max(1.0, pixels.width() / 700.0);
    const QSizeF logical = QSizeF(pixels) / scale;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Fail(error, file);
    if (format == "png") {
        QImage image(pixels, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        {
            ImageCanvas canvas(image, CanvasIdentity::Picture4, font);
            Draw(canvas, which, plot);
        }
        if (!image.save(&file, "PNG")) {
            file.cancelWriting();
            return Fail(error, file);
        }
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(logical.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), logical));
        svg.setResolution(96);
        svg.setTitle("ZORVEK - " + BatchTextOf(BatchText::PageTitle, ToQString(plot.language)));
        QPainter painter(&svg);
        VectorCanvas canvas(painter, logical, CanvasIdentity::Picture4, font);
        Draw(canvas, which, plot);
    }
    if (!file.commit()) return Fail(error, file);
    return true;
}

PrintOutcome PrintBatchPages(PageDevice& device, const BatchPlot& plot, const std::string& lines, int copies,
                             bool collate) {
    if (!PaperLargeEnough(device.printableSizeMm())) return PrintOutcome::PaperTooSmall;
    PageWriter writer(device);
    if (!writer.IsOpen()) return PrintOutcome::DeviceFailed;
    for (int page : PageOrder(copies, collate)) {
        if (page == 1)
            PageOne(writer, plot, lines);
        else
            PageTwo(writer, plot);
    }
    return writer.End() ? PrintOutcome::Printed : PrintOutcome::DeviceFailed;
}

bool ExportBatchPdf(const QString& path, const BatchPlot& plot, const std::string& lines, FileError* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Fail(error, file);
    PrintOutcome outcome = PrintOutcome::DeviceFailed;
    {
        const std::unique_ptr<PageDevice> device = PdfPageDevice(&file, QFileInfo(path).completeBaseName());
        outcome = PrintBatchPages(*device, plot, lines, 1, true);
    }
    if (outcome != PrintOutcome::Printed) {
        file.cancelWriting();
        return Fail(error, file);
    }
    if (!file.commit()) return Fail(error, file);
    return true;
}

} // namespace zorvek
