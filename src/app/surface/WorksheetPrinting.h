#pragma once
#include <QCoreApplication>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

/// Prints or saves a one-page worksheet drawn by a function: on the printer the system's print
/// dialog chooses, A4 unless it chooses another paper, or as an A4 PDF through the save dialog,
/// which is also what printing does where no printer is set up. A PDF is written whole or not
/// at all; the status line says what became of the worksheet, a message box why not.
class WorksheetPrinting {
    Q_DECLARE_TR_FUNCTIONS(WorksheetPrinting)
public:
    using Draw = std::function<void(QPagedPaintDevice&)>;

    /// "Print worksheet...": the print dialog, or the PDF where no printer is set up.
    static void Print(QWidget* parent, const QString& pdfName, const Draw& draw);
    /// "Worksheet as PDF...": the save dialog in the folder saved to last.
    static void SaveAsPdf(QWidget* parent, const QString& pdfName, const Draw& draw);
    /// `SaveAsPdf` when `pdf`, else `Print`.
    static void Output(QWidget* parent, const QString& pdfName, const Draw& draw, bool pdf)
    {
        pdf ? SaveAsPdf(parent, pdfName, draw) : Print(parent, pdfName, draw);
    }
    /// Writes the PDF of `draw` to `path` (A4, 15 mm margins); an empty answer on success, else why not.
    static QString WritePdf(const QString& path, const Draw& draw);

    /// Whether a printer is set up on this computer (or a responder stands in for the dialog).
    static bool PrinterSetUp();
    /// Answers the print dialog without a person (tests): gets the printer the dialog would
    /// set up and answers whether to print on it; while one is set, a printer counts as set
    /// up. An empty function brings the real dialog back.
    static void SetResponder(std::function<bool(QPrinter&)> responder);

private:
    static void SavePdf(QWidget* parent, const QString& pdfName, const Draw& draw, const QString& title);
};
