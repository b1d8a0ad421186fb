// FormMain's export of the diagram: a PNG of a chosen size, an SVG of vectors or a PDF of the diagram
// alone, drawn as the screen diagram shows it (its view, colours and overlays, discs at the points), and the
// image the Edit menu copies. A rejected case exports the partial diagram the screen shows.
#include <QAction>
#include <QImage>

#include "appstate.h"
#include "desktoptexts.h"
#include "diagramexport.h"
#include "diagramview.h"
#include "dialogfolders.h"
#include "files.h"
#include "formmain.h"
#include "overlays.h"
#include "picturesizedialog.h"
#include "seams.h"

namespace zorvek {

namespace {

// After Clear the diagram is blank until the next calculation.
bool Blank(const QImage& image) {
    for (int row = 0; row < image.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int col = 0; col < image.width(); ++col)
            if ((pixels[col] & 0xffffff) != 0xffffff) return false;
    }
    return true;
}

} // namespace

DiagramOptions FormMain::ExportOptions() {
    DiagramOptions options = DrawingOptions(false);
    options.view = Picture1->View();
    if (TableMode) options.twoLiquids = FindFlatStretch(TablaELV);
    // The overlays the View menu has on, as the screen draws them.
    options.overlays = [this](DiagramCanvas& canvas, const DiagramOptions& picture) {
        DrawAnalysisOverlays(canvas, picture);
    };
    options.extraLegend = OverlayLegendEntries(options);
    // A general column: its content over the background that ShownOutcome gives, with its own legend.
    if (const ColumnOutcome* column = ColumnOutcomeShown()) {
        options.overlays = [column](DiagramCanvas& canvas, const DiagramOptions& picture) {
            DrawColumnContent(canvas, *column, picture);
        };
        options.extraLegend.clear();
    }
    return options;
}

QString FormMain::ExportDialogFolder() const {
    // The case's own folder, else the folder of the last export, else that of the last case.
    const QString caseFolder = DocumentName.isEmpty() ? QString() : FolderOf(DocumentName);
    return DialogStartFolder({caseFolder, RememberedFolder(kLastExportFolderKey),
                              RememberedFolder(kLastCaseFolderKey), appState().PATH_FILE});
}

const DesignOutcome* FormMain::ShownOutcome() {
    if (Blank(Picture1->Image())) return nullptr;
    return ColumnOutcomeShown() ? &column_.background : &LastOutcome;
}

QImage FormMain::ScreenDiagramImage(QSize pixels, double scale) {
    return DiagramImage(ShownOutcome(), ExportOptions(), Picture1->font(), pixels, scale);
}

void FormMain::mnu_Archivo_EXPORTDIAGRAM_Click() {
    FileDialogRequest request;
    request.save = true;
    request.title = desktoptext::ExportDialogTitle();
    request.filter = desktoptext::ExportFilter();
    request.folder = ExportDialogFolder();
    if (!DocumentName.isEmpty()) {
        const QString name = DocumentName.mid(DocumentName.lastIndexOf('/') + 1);
        const int dot = name.lastIndexOf('.');
        request.fileName = (dot > 0 ? name.left(dot) : name) + ".png";
    }
    request.overwritePrompt = true;
    QString path = ChooseSaveFile(this, request, "png");
    if (path.isEmpty()) return;
    if (PictureFormatOf(path).isEmpty()) path += ".png";
    QSize pixels(kExportPixels, kExportPixels);
    if (PictureFormatOf(path) == "png") {
        PictureSizeDialog dialog(this, pixels);
        if (dialog.exec() != QDialog::Accepted) return;
        pixels = dialog.Size();
    }
    ExportDiagram(path, pixels);
}

bool FormMain::ExportDiagram(const QString& path, QSize pixels) {
    BusyCursor busy;
    PictureError error;
    const double scale = PictureScale(pixels, devicePixelRatioF());
    const bool written =
        WriteDiagramPicture(path, ShownOutcome(), ExportOptions(), Picture1->font(), pixels, scale, &error);
    busy.Restore();
    if (!written) ShowError(this, desktoptext::ExportFailed(path, error.code, error.description));
    if (written) RememberFolderOf(kLastExportFolderKey, path);
    return written;
}

} // namespace zorvek
