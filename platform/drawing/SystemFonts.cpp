#include "platform/drawing/SystemFonts.h"

#ifdef ORLESK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace SystemFonts {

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

} // namespace SystemFonts
