/*
 * Gives the main window a function for each view index, 0 to 2; a view is made when its function
 * is called.
 */
#include "shell/Views.h"

#include "introduction/frmIntroduction.h"
#include "macroview/frmMacroView.h"
#include "microview/frmMicroView.h"
#include "shell/MDIMain.h"

void RegisterViews()
{
    MDIMain::SetViewFactory(0, [] { return new frmIntroduction; });
    MDIMain::SetViewFactory(1, [] { return new frmMacroView; });
    MDIMain::SetViewFactory(2, [] { return new frmMicroView; });
}
