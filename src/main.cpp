/*
 * Hands the process to RunProgram and returns its exit code.
 */
#include "shell/GlobDef.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
