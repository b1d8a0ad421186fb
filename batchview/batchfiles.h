// The batch window's files and pages: the curve as CSV, either plot as a PNG or SVG picture, and the two
// printed pages (the data, the results and the curves; the diagram of the chosen moment) on a printer or
// in a PDF file. Each file is replaced only when complete.
#pragma once
#include <QFont>
#include <QSize>
#include <QString>
#include <string>

#include "batchplots.h"
#include "diagramexport.h"
#include "files.h"
#include "pagedevice.h"
#include "pagewriter.h"

namespace zorvek {

bool WriteBatchCsv(const QString& path, const batch::BatchResult& result, FileError* error);

enum class BatchPicture { Curves, Diagram };
// The plot drawn on a picture of that many pixels (PNG) or logical pixels (SVG), by the path's extension.
bool WriteBatchPicture(const QString& path, BatchPicture which, const BatchPlot& plot, const QFont& font,
                       QSize pixels, PictureError* error);

// The pages: page 1 the title, `lines` (the data and results, CR LF between lines) and the curves; page 2
// the diagram of the chosen moment. Copies repeat the pages as the case's pages do.
PrintOutcome PrintBatchPages(PageDevice& device, const BatchPlot& plot, const std::string& lines, int copies,
                             bool collate);
bool ExportBatchPdf(const QString& path, const BatchPlot& plot, const std::string& lines, FileError* error);

} // namespace zorvek
