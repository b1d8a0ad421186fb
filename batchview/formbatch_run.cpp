// FormBatch's run: the fields read into the batch library's call, the results written back, the moment
// of the slider, the two plots, and the file and print commands.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QStandardItemModel>
#include <cmath>

#include "appstate.h"
#include "batchplottexts.h"
#include "curve.h"
#include "diagramview.h"
#include "dialogfolders.h"
#include "formbatch.h"
#include "frmimprimir.h"
#include "imagecanvas.h"
#include "mccabediagram.h"
#include "numtext.h"
#include "pdfexport.h"
#include "printerseam.h"
#include "qtdrawing.h"
#include "seams.h"

namespace zorvek {

namespace {

void Write(QLineEdit* field, const QString& text) {
    if (field->text() == text) return;
    field->setText(text);
    field->setCursorPosition(0);
}

double Read(const QLineEdit* field) {
    return ParseNumber(field->text().toStdString());
}

} // namespace

void FormBatch::ReadPlan(batch::BatchInput& plan) const {
    plan = batch::BatchInput{};
    plan.mode = static_cast<batch::Mode>(CmbMODE->currentIndex());
    plan.W0 = Read(TextW0);
    plan.x0 = Read(TextX0);
    const double N = Read(TextN);
    // A number of stages that is not whole is refused as one out of range.
    plan.stages = N == std::floor(N) && N >= 1 && N <= batch::kMaxStages ? static_cast<int>(N) : 0;
    plan.R = Read(TextR);
    plan.xD = Read(TextXD);
    plan.stop = static_cast<batch::StopKind>(CmbSTOP->currentIndex());
    plan.stopValue = Read(TextSTOP);
    if (!TextV->text().trimmed().isEmpty()) plan.boilup = Read(TextV);
}

void FormBatch::Calculate() {
    ReadPlan(LastPlan);
    LastResult = batch::SolveBatch(LastPlan, model_);
    SolveEnergy();
    // The slider starts at the end of the run.
    const int last = LastResult.ok ? static_cast<int>(LastResult.curve.size()) - 1 : 0;
    {
        const QSignalBlocker block(SliderMOMENT);
        SliderMOMENT->setRange(0, last);
        SliderMOMENT->setValue(last);
    }
    // The time axis needs a boil-up rate.
    const bool times = LastResult.ok && LastResult.end.time.has_value();
    if (auto* items = qobject_cast<QStandardItemModel*>(CmbAXIS->model())) {
        QStandardItem* item = items->item(1);
        item->setFlags(times ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    }
    if (!times && CmbAXIS->currentIndex() == 1) {
        const QSignalBlocker block(CmbAXIS);
        CmbAXIS->setCurrentIndex(0);
    }
    WriteResults(); // and draws
}

void FormBatch::WriteResults() {
    const QString ds = appState().DecimalSymbol;
    const batch::BatchResult& r = LastResult;
    const std::string language = appState().LanguageStd();
    // A refusal in red; a note on a solved run (two liquids) in the blue of the program's other notes.
    QPalette palette = LblMESSAGE->palette();
    palette.setColor(QPalette::WindowText, r.ok ? QColor(0, 80, 176) : QColor(192, 0, 0));
    LblMESSAGE->setPalette(palette);
    if (r.ok) {
        const batch::BatchPoint &s = r.start, &e = r.end;
        Write(TextW, BatchNumber(e.W, 5, ds));
        Write(TextXW, BatchNumber(e.xW, 4, ds));
        Write(TextD, BatchNumber(e.D, 5, ds));
        Write(TextXDAVG, BatchNumber(e.xDavg, 4, ds));
        Write(TextXDRANGE, BatchNumber(s.xD, 4, ds) + QString::fromUtf8(" → ") + BatchNumber(e.xD, 4, ds));
        Write(TextRRANGE, BatchNumber(s.R, 5, ds) + QString::fromUtf8(" → ") + BatchNumber(e.R, 5, ds));
        Write(TextVAPOUR, BatchNumber(e.vapour, 5, ds));
        Write(TextTIME, e.time ? BatchNumber(*e.time, 5, ds) : BatchTextOf(BatchText::NotApplicable));
        // A run across a flat stretch of the table (two liquids) says what it does there.
        if (r.note)
            LblMESSAGE->setText(QString::fromStdString(batch::NoteText(*r.note, language, ds.toStdString())));
        else
            LblMESSAGE->clear();
    } else {
        LblMESSAGE->setText(
            QString::fromStdString(batch::MessageText(r.problem, language, ds.toStdString())));
        leftScroll_->ensureWidgetVisible(LblMESSAGE);
    }
    // While the message shows, the results of an earlier run must not pass for this one's.
    for (QLineEdit* f : {TextW, TextXW, TextD, TextXDAVG, TextXDRANGE, TextRRANGE, TextVAPOUR, TextTIME,
                         TextQR, TextQRDUTY}) {
        QPalette palette = f->palette();
        palette.setColor(QPalette::Text, r.ok ? QColor(Qt::black) : QColor(160, 160, 160));
        f->setPalette(palette);
    }
    WriteEnergy();
    ShowMoment(SliderMOMENT->value());
}

void FormBatch::SolveEnergy() {
    // A refused run keeps the energy of the last one solved, greyed with its other results, while the
    // components stay.
    if (!LastResult.ok && energyPair_) return;
    LastEnergy.reset();
    if (!LastResult.ok) return;
    if (energyPair_ && model_.TableMode)
        LastEnergy =
            energy::BatchReboilerEnergy(*energyPair_, model_, LastPlan, LastResult, appState().DecimalStd());
}

void FormBatch::WriteEnergy() {
    const QString none = BatchTextOf(BatchText::NotApplicable);
    const std::string language = appState().LanguageStd();
    QString energy = none, duty = none, text;
    if (LastEnergy && LastEnergy->ok()) {
        const energy::BatchEnergyTexts t =
            energy::BatchEnergyTextsOf(*LastEnergy, language, appState().DecimalStd());
        energy = QString::fromStdString(t.energy);
        if (!t.duty.empty()) duty = QString::fromStdString(t.duty);
        QStringList lines{QString::fromStdString(t.totalLine), QString::fromStdString(t.partsLine),
                          QString::fromStdString(t.notCounted)};
        for (const std::string& note : t.notes) lines << QString::fromStdString(note);
        text = lines.join("\n");
    } else if (LastEnergy) {
        text = QString::fromStdString(LastEnergy->message.In(language));
    } else if (!energyProblem_.empty()) {
        text = QString::fromStdString(energyProblem_.In(language));
    }
    Write(TextQR, energy);
    Write(TextQRDUTY, duty);
    // The notes of a run kept while a refused one shows are greyed with its other results.
    QPalette notes = LblENERGY->palette();
    notes.setColor(QPalette::WindowText, LastResult.ok ? QColor(80, 80, 80) : QColor(160, 160, 160));
    LblENERGY->setPalette(notes);
    LblENERGY->setText(text);
    LblENERGY->setVisible(!text.isEmpty());
    const QString why =
        energyPair_ || !energyProblem_.empty() ? QString() : BatchTextOf(BatchText::EnergyNeedsComponents);
    TextQR->setToolTip(why);
    TextQRDUTY->setToolTip(why);
}

void FormBatch::WriteModelCaption() {
    if (!haveModel_) {
        LblMODEL->clear();
        return;
    }
    const QString ds = appState().DecimalSymbol;
    QString text;
    if (!model_.TableMode)
        text = BatchTextOf(BatchText::ModelAlpha).arg(BatchNumber(model_.alpha, 5, ds));
    else if (!nameA_.trimmed().isEmpty() && !nameB_.trimmed().isEmpty())
        text = BatchTextOf(BatchText::ModelNamed).arg(nameA_.trimmed(), nameB_.trimmed()).arg(tablePoints_);
    else
        text = BatchTextOf(BatchText::ModelTable).arg(tablePoints_);
    LblMODEL->setText(text);
}

void FormBatch::ShowMoment(int index) {
    const BatchPlot plot = Plot();
    if (const batch::BatchPoint* p = plot.Moment()) {
        LblMOMENT->setText(ToQString(batch::MomentLine(*p, plot.language, plot.decimal)));
    } else {
        LblMOMENT->setText(QString());
    }
    (void)index;
    Redraw();
}

BatchPlot FormBatch::Plot() const {
    BatchPlot plot;
    plot.result = &LastResult;
    plot.model = model_;
    plot.modelUsable = haveModel_ && batch::EquilibriumCurve::From(model_).has_value();
    plot.stages = LastPlan.mode == batch::Mode::Simple ? 1 : LastPlan.stages;
    plot.x0 = LastPlan.x0;
    plot.moment = static_cast<size_t>(std::max(0, SliderMOMENT->value()));
    plot.timeAxis = CmbAXIS->currentIndex() == 1;
    plot.language = ToUtf8(appState().UiLanguage);
    plot.decimal = ToUtf8(appState().DecimalSymbol);
    AxisTitlesFor(ToUtf8(nameA_), plot.language, plot.axisTitleX, plot.axisTitleY);
    return plot;
}

void FormBatch::Redraw() {
    DrawDiagram();
    DrawCurves();
}

void FormBatch::DrawDiagram() {
    {
        ImageCanvas canvas(PictureDIAGRAM->Image(), CanvasIdentity::Picture1, PictureDIAGRAM->font());
        DrawBatchDiagram(canvas, Plot());
    }
    PictureDIAGRAM->update();
}

void FormBatch::DrawCurves() {
    {
        ImageCanvas canvas(PictureCURVES->Image(), CanvasIdentity::Picture1, PictureCURVES->font());
        canvas.Clear();
        DrawBatchCurves(canvas, Plot(), RectF(0, 0, canvas.Width(), canvas.Height()));
    }
    PictureCURVES->update();
}

std::string FormBatch::PageLines() const {
    QStringList lines;
    auto caption = [this](const char* name) {
        const QLabel* label = findChild<QLabel*>(name);
        return label ? label->text() : QString();
    };
    auto item = [&](const char* name, const QLineEdit* field) {
        lines << "  " + caption(name) + ": " + field->text();
    };
    lines << BatchTextOf(BatchText::PageInputs);
    if (!LblMODEL->text().isEmpty()) lines << "  " + LblMODEL->text();
    lines << "  " + caption("LblMODE") + ": " + CmbMODE->currentText();
    item("LblW0", TextW0);
    item("LblX0", TextX0);
    if (TextN->isEnabled()) item("LblN", TextN);
    if (TextR->isEnabled()) item("LblR", TextR);
    if (TextXD->isEnabled()) item("LblXD", TextXD);
    lines << "  " + caption("LblSTOP") + " " + CmbSTOP->currentText() + " " + TextSTOP->text();
    if (!TextV->text().trimmed().isEmpty()) item("LblV", TextV);
    lines << "" << BatchTextOf(BatchText::PageResults);
    if (LastResult.ok) {
        item("LblW", TextW);
        item("LblXW", TextXW);
        item("LblD", TextD);
        item("LblXDAVG", TextXDAVG);
        item("LblXDRANGE", TextXDRANGE);
        item("LblRRANGE", TextRRANGE);
        item("LblVAPOUR", TextVAPOUR);
        if (LastResult.end.time) item("LblTIME", TextTIME);
        if (energyPair_ || !energyProblem_.empty()) { // the reboiler energy, with component data
            item("LblQR", TextQR);
            if (LastResult.end.time) item("LblQRDUTY", TextQRDUTY);
            for (const QString& line : LblENERGY->text().split('\n', Qt::SkipEmptyParts))
                lines << "  " + line;
        }
    } else {
        lines << "  " + LblMESSAGE->text();
    }
    lines << "" << LblMOMENT->text();
    return lines.join("\r\n").toStdString();
}

QString FormBatch::SaveDialog(BatchText title, BatchText filter, BatchText name, const QString& extension) {
    FileDialogRequest request;
    request.save = true;
    request.title = BatchTextOf(title);
    request.filter = BatchTextOf(filter);
    request.folder = DialogStartFolder(
        {RememberedFolder(kLastExportFolderKey), RememberedFolder(kLastCaseFolderKey), appState().PATH_FILE});
    request.fileName = BatchTextOf(name) + "." + extension;
    request.overwritePrompt = true;
    // A name typed without an extension gets the offered one, asking before it replaces a file.
    return ChooseSaveFile(this, request, extension);
}

void FormBatch::ShowWriteError(const QString& path, int code, const QString& description) {
    ShowError(this, BatchTextOf(BatchText::WriteFailed) + "\r\n" + path +
                        "\r\nError : " + QString::number(code) + " - " + description);
}

bool FormBatch::ExportCurves(const QString& path) {
    if (!LastResult.ok) {
        ShowError(this, LblMESSAGE->text());
        return false;
    }
    FileError error;
    if (WriteBatchCsv(path, LastResult, &error)) return true;
    ShowWriteError(path, error.code, error.description);
    return false;
}

bool FormBatch::ExportPicture(const QString& path, BatchPicture which) {
    const QSize pixels = which == BatchPicture::Diagram ? QSize(1600, 1600) : QSize(1600, 1000);
    PictureError error;
    if (WriteBatchPicture(path, which, Plot(), PictureDIAGRAM->font(), pixels, &error)) return true;
    ShowWriteError(path, error.code, error.description);
    return false;
}

bool FormBatch::ExportPdf(const QString& chosen) {
    if (!LastResult.ok) {
        ShowError(this, LblMESSAGE->text());
        return false;
    }
    const QString path = WithPdfExtension(chosen);
    FileError error;
    BusyCursor busy;
    const bool written = ExportBatchPdf(path, Plot(), PageLines(), &error);
    busy.Restore();
    if (written) return true;
    ShowWriteError(path, error.code, error.description);
    return false;
}

void FormBatch::PrintBatch() {
    if (!printerSeam().printerNames || printerSeam().printerNames().isEmpty()) return;
    if (!LastResult.ok) {
        ShowError(this, LblMESSAGE->text());
        return;
    }
    {
        frmImprimir dialog(this);
        dialog.exec();
    }
    AppState& state = appState();
    if (!state.PrintAccepted) return;
    std::unique_ptr<PageDevice> device = printerSeam().openPrinter ? printerSeam().openPrinter() : nullptr;
    if (!device) {
        ShowError(this, BatchTextOf(BatchText::PrintFailed));
        return;
    }
    if (!PaperLargeEnough(device->printableSizeMm())) {
        ShowError(this, BatchTextOf(BatchText::PaperTooSmall));
        return;
    }
    BatchPlot plot = Plot();
    plot.blackAndWhite = state.BlackAndWhite;
    BusyCursor busy;
    const PrintOutcome outcome =
        PrintBatchPages(*device, plot, PageLines(), state.PrintCopies, state.PrintCollate);
    busy.Restore();
    if (outcome == PrintOutcome::DeviceFailed) ShowError(this, BatchTextOf(BatchText::PrintFailed));
}

} // namespace zorvek
