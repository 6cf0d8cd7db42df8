#pragma once
// What a PDF holds, as poppler's tools read it: its words, its page size and its pictures'
// resolution. The tools are a build package (tools/packages.txt, poppler-utils).
#include <QProcess>
#include <algorithm>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace PdfText {

/// The output of one of poppler's tools on `pdf`, or an empty text with `problem` set.
inline QString Run(const QString& tool, const QStringList& arguments, QString* problem)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        *problem = tool + QStringLiteral(" is missing: bash tools/install_packages.sh build installs poppler-utils");
        return QString();
    }
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        *problem = tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// The text of `pdf`, each page's words in reading order, runs of blanks made one.
inline QString Words(const QString& pdf, QString* problem)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
               problem)
        .simplified();
}

/// "Pages:" and "Page size:" as pdfinfo tells them.
inline QString Info(const QString& pdf, QString* problem) { return Run(QStringLiteral("pdfinfo"), {pdf}, problem); }

/// The lowest resolution of the PDF's pictures, in dots an inch across; 0 without pictures.
inline int LowestPictureDpi(const QString& pdf, QString* problem)
{
    const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, problem).split('\n');
    int lowest = 0;
    // Two header lines, then one a picture: page num type width height color comp bpc enc interp object ID x-ppi ...
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList cells = lines[i].simplified().split(' ');
        if (cells.size() < 14)
            continue;
        const int dpi = cells[12].toInt();
        lowest = lowest == 0 ? dpi : std::min(lowest, dpi);
    }
    return lowest;
}

} // namespace PdfText
