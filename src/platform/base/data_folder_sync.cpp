#include "platform/base/data_folder_sync.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace zedu {

void DataFolderWritten() {
#if defined(__EMSCRIPTEN__)
    // web/pre.js: copies the folder into the browser's store after the current task.
    EM_ASM({
        if (Module.zeduPersist) Module.zeduPersist();
    });
#endif
}

}  // namespace zedu
