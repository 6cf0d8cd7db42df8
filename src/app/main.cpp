/*
 * Hands the command line to RunProgram and returns its result as the exit code.
 */
#include "app/shell/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) { return RunProgram(argc, argv); }
