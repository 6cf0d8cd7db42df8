#include "shell/GlobDef.h"

#include <QMainWindow>

// Until the splash and the main window exist, the program opens an empty main window.
void Main()
{
    auto* w = new QMainWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("Phyludo - The Nimbulon (Nimbulo)"));
    w->showMaximized();
}

void EndSplash() {}
