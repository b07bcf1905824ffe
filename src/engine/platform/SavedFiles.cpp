#include "engine/platform/SavedFiles.h"

#ifdef __EMSCRIPTEN__
// Defined by the page's platform library (src/engine/platform/web/library.js).
extern "C" void pk_web_save_files();
#endif

namespace pk {

void savedFilesChanged() {
#ifdef __EMSCRIPTEN__
    pk_web_save_files();
#endif
}

} // namespace pk
