/*
 * Hands one drawing function either a printer or a PDF writer, both set to A4 with the same
 * margins. `Print` and `SaveAsPdf` meet in `SavePdf`, which asks for a path, has `WritePdf` fill
 * it and reports the outcome. The responder is the only state shared between calls: it decides
 * whether a printer counts as set up and who answers for the dialog.
 */
#include "app/surface/WorksheetPrinting.h"

#include "app/surface/MessageBox.h"
#include "app/surface/SaveFileDialog.h"
#include "app/surface/StatusLine.h"
#include "core/shell/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
std::function<bool(QPrinter&)>& responder()
{
    // Built on first use and returned by reference, so `SetResponder` replaces the very function
    // that the other methods test and call.
    static std::function<bool(QPrinter&)> r;
    return r;
}

const QMarginsF Margins(15, 15, 15, 15);
} // namespace

void WorksheetPrinting::SetResponder(std::function<bool(QPrinter&)> r) { responder() = std::move(r); }

bool WorksheetPrinting::PrinterSetUp() { return responder() || !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString WorksheetPrinting::WritePdf(const QString& path, const Draw& draw)
{
    return SafeFile::Write(path, [&draw](QIODevice& device) {
        {
            // The inner block ends the writer's life before the device's size is read, so the size
            // is taken when the writer has nothing more to add.
            QPdfWriter pdf(&device);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(Margins, QPageLayout::Millimeter);
            // At 600 dots to the inch the area inside the margins, 180 by 267 mm, is about 4250 by
            // 6300 dots. A printer may have another resolution, so `draw` has to take its scale
            // from the device it gets.
            pdf.setResolution(600);
            pdf.setCreator(QStringLiteral("Nimbulo"));
            draw(pdf);
        }
        // A page the painter could not draw leaves nothing: not a PDF to call saved.
        return device.size() > 0;
    });
}

void WorksheetPrinting::SaveAsPdf(QWidget* parent, const QString& pdfName, const Draw& draw)
{
    SavePdf(parent, pdfName, draw, tr("Save the worksheet as PDF"));
}

void WorksheetPrinting::SavePdf(QWidget* parent, const QString& pdfName, const Draw& draw, const QString& title)
{
    const QString path = AskSaveFileInLastFolder(parent, title, pdfName, tr("PDF documents (*.pdf)"));
    // An empty path ends the call quietly: nothing is written, and neither a message nor the
    // status line appears.
    if (path.isEmpty())
        return;
    const QString problem = WritePdf(path, draw);
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, tr("Save the worksheet as PDF"));
        return;
    }
    // Reached only after a successful write, so a folder that could not be written to is not
    // remembered.
    RememberSaveFolder(path);
    SetStatusText(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

void WorksheetPrinting::Print(QWidget* parent, const QString& pdfName, const Draw& draw)
{
    // Without a printer the worksheet still reaches paper: as a PDF to print elsewhere.
    if (!PrinterSetUp()) {
        SavePdf(parent, pdfName, draw, tr("No printer is set up: save the worksheet as PDF"));
        return;
    }
    // Paper, margins and name are set before the dialog or the responder sees the printer, so they
    // are its starting values and whatever it chooses wins.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(Margins, QPageLayout::Millimeter);
    // Only the last suffix goes: "gas.v2.pdf" becomes "gas.v2".
    printer.setDocName(QFileInfo(pdfName).completeBaseName());
    printer.setCreator(QStringLiteral("Nimbulo"));
    bool accepted = false;
    if (responder()) {
        accepted = responder()(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("dlgPrint"));
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;
    draw(printer);
    // `draw` returns nothing, so a failure while printing shows only in the printer's state
    // afterwards.
    if (printer.printerState() == QPrinter::Error) {
        MsgBox(tr("The worksheet could not be printed on %1.").arg(printer.printerName()), MsgButtons::OK,
               MsgIcon::Critical, tr("Print worksheet"));
        return;
    }
    // An output file name means the pages went to a file, so the message gives its path instead of
    // a printer.
    SetStatusText(printer.outputFileName().isEmpty()
                      ? tr("The worksheet went to the printer %1").arg(printer.printerName())
                      : tr("Saved %1").arg(QDir::toNativeSeparators(printer.outputFileName())));
}
