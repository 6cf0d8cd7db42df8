/*
 * Registers one factory per view with the main window: the introduction and the micro view also
 * receive the navigator passed to their factory, while the macro view is built without it.
 */
#include "app/shell/Views.h"

#include "app/introduction/frmIntroduction.h"
#include "app/macroview/frmMacroView.h"
#include "app/microview/frmMicroView.h"
#include "app/shell/MDIMain.h"

void RegisterViews()
{
    MDIMain::SetViewFactory(int(View::Introduction), [](ViewNavigator& navigator) {
        auto* view = new frmIntroduction;
        view->setNavigator(&navigator);
        return view;
    });
    MDIMain::SetViewFactory(int(View::MacroView), [](ViewNavigator&) { return new frmMacroView; });
    MDIMain::SetViewFactory(int(View::MicroView), [](ViewNavigator& navigator) {
        auto* view = new frmMicroView;
        view->setNavigator(&navigator);
        return view;
    });
}
