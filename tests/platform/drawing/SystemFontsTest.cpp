#include "platform/drawing/SystemFonts.h"

#include <gtest/gtest.h>

#if __has_include(<fontconfig/fontconfig.h>)
#include <fontconfig/fontconfig.h>
#define HAVE_FONT_LIBRARY 1
#endif

// Ready waits for the load started in the background, and answers at once
// when none was started; after it the configuration loaded is the current
// one, with the system's fonts.
TEST(SystemFonts, ReadyWaitsForTheBackgroundLoad) {
    EXPECT_FALSE(SystemFonts::Ready());
    SystemFonts::LoadInBackground();
#ifdef HAVE_FONT_LIBRARY
    ASSERT_TRUE(SystemFonts::Ready());
    EXPECT_NE(FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem), nullptr);
#endif
    // Once done, it stays done.
    EXPECT_EQ(SystemFonts::Ready(), SystemFonts::Ready());
}
