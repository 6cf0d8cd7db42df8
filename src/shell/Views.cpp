#include "shell/Views.h"

#include "macroview/frmMacroView.h"
#include "shell/MDIMain.h"

void RegisterViews()
{
    MDIMain::SetViewFactory(1, [] { return new frmMacroView; });
}
