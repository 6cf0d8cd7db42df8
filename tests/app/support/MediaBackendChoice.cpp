// Linked into every test and benchmark: run by CTest or by hand, each plays clips with the media
// backend the program would choose. This runs before main(), so before any application object.
#include "app/macroview/MediaBackend.h"

namespace {
const bool backendChosen = (SelectMediaBackend(), true);
}
