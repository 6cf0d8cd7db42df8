// Writes the program's icon as a PNG for the desktop entry of an installed program.
#include "app/surface/Toolkit.h"
#include "core/shell/QuietMessages.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv)
{
    QuietMessages::Install();
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: write_icon FILE.png\n");
        return 2;
    }
    return Toolkit::ProgramIcon().pixmap(64, 64).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
