#include "platform/drawing/SystemFonts.h"

#include <thread>

#ifdef ORLESK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace SystemFonts {

namespace {
// The load under way; a program that leaves before Ready waits for it here.
struct Background {
    std::thread thread;
    bool loaded = false;
    ~Background() {
        if (thread.joinable()) thread.join();
    }
};
Background s_background;
} // namespace

bool Load() {
#ifdef ORLESK_HAVE_FONTCONFIG
    // A second call would replace the configuration the fonts came from.
    static bool tried = false;
    if (tried) return false;
    tried = true;
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    bool done = false;
    // A configuration without cache folders gets the library's defaults, with
    // its warning; that case is left to it, as is one that does not load.
    if (FcConfigParseAndLoad(config, nullptr, FcTrue)) {
        FcStrList* caches = FcConfigGetCacheDirs(config);
        const bool cached = caches && FcStrListNext(caches);
        if (caches) FcStrListDone(caches);
        done = cached && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    }
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return done;
#else
    return false;
#endif
}

void LoadInBackground() {
    if (s_background.thread.joinable()) return;
    try {
        s_background.thread = std::thread([] { s_background.loaded = Load(); });
    } catch (const std::system_error&) {
        // No thread to be had: load here.
        s_background.loaded = Load();
    }
}

bool Ready() {
    if (s_background.thread.joinable()) s_background.thread.join();
    return s_background.loaded;
}

} // namespace SystemFonts
