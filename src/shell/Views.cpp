#include "shell/Views.h"

#include "help/GuidePages.h"
#include "introduction/frmIntroduction.h"
#include "macroview/frmMacroView.h"
#include "microview/frmMicroView.h"
#include "shell/MDIMain.h"
#include "shell/ProgramLanguage.h"

void RegisterViews()
{
    MDIMain::SetViewFactory(0, [] { return new frmIntroduction; });
    MDIMain::SetViewFactory(1, [] { return new frmMacroView; });
    MDIMain::SetViewFactory(2, [] { return new frmMicroView; });
    // The guide is read in the language the program speaks.
    GuidePages::setLanguageSource([] { return GuidePages::ForProgramLanguage(int(ProgramLanguage::Current())); });
}
