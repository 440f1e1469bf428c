/*
 * Runs Launcher::Load against a FakeDesktop and tells from the recorded calls which way the
 * launcher went: install, activate an open window, or launch, with or without an update question
 * first. A scenario writes the registry entry and, where wanted, a versions.ini, then builds a
 * Launcher and loads it. Message boxes are answered and read back through ScriptedPrompts, apart
 * from the CD prompt, which FakeDesktop counts. The looping tests renew the fixture themselves, so
 * that one row's registry values and versions.ini do not reach the next. The last test checks the
 * version parser alone.
 */
#include "LauncherFixture.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"

namespace {

// The AskThen outcomes show the update question first: Yes leads to the install, No to the launch.
enum class Then { Install, Activate, Launch, AskThenInstall, AskThenLaunch };

struct Case {
    const char* name;
    // When path and version are both nullopt, the product key is not created at all.
    std::optional<QString> path;
    std::optional<QString> version;
    std::optional<QByteArray> versionsIni; // nullopt: no file beside the launcher
    bool running;
    Then then;
    // Rows that expect a question but name no answer decline it and so end in AskThenLaunch.
    int answer = vb::vbNo;
};

const QString kProduct = "/opt/Orlesk/Detailing/Detailing";
QByteArray cd(int version) {
    return "[Detailing]\r\nversion=" + QByteArray::number(version) + "\r\n";
}

} // namespace

TEST_F(LauncherTest, DecidesBetweenInstallActivateUpdateAndLaunch) {
    // Several rows sit on either side of a limit to pin down the fallbacks. Without a usable
    // installed Version, CD 99 launches and CD 100 asks, so the fallback acts as 99. 70000 must
    // fall back too, or CD 100 would count as older. Without a usable CD version, an installed -1
    // asks and 0 launches, so the CD counts as 0. The value " 7 " has to be read as 7, since 99
    // would not ask for CD 8.
    const Case cases[] = {
        {"no key", std::nullopt, std::nullopt, cd(5), false, Then::Install},
        {"Path NA", QString("NA"), QString("3"), cd(5), false, Then::Install},
        {"Path NA while running", QString("NA"), QString("3"), cd(5), true, Then::Install},
        {"Path na is a path", QString("na"), QString("5"), cd(5), false, Then::Launch},
        {"running, older", kProduct, QString("3"), cd(5), true, Then::Activate},
        {"older, yes", kProduct, QString("3"), cd(5), false, Then::AskThenInstall, vb::vbYes},
        {"older, no", kProduct, QString("3"), cd(5), false, Then::AskThenLaunch, vb::vbNo},
        {"equal", kProduct, QString("5"), cd(5), false, Then::Launch},
        {"newer installed", kProduct, QString("6"), cd(5), false, Then::Launch},
        // Versions are major x 100 + minor: 1.10 is newer than 1.9.
        {"1.9 installed, CD 1.10", kProduct, QString("109"), cd(110), false, Then::AskThenLaunch},
        {"1.10 installed, CD 1.9", kProduct, QString("110"), cd(109), false, Then::Launch},
        {"no Version, CD 99", kProduct, std::nullopt, cd(99), false, Then::Launch},
        {"no Version, CD 100", kProduct, std::nullopt, cd(100), false, Then::AskThenLaunch},
        {"Version not a number", kProduct, QString("v2"), cd(99), false, Then::Launch},
        {"Version beyond 16 bits", kProduct, QString("70000"), cd(100), false, Then::AskThenLaunch},
        {"Version with blanks", kProduct, QString(" 7 "), cd(8), false, Then::AskThenLaunch},
        {"negative Version", kProduct, QString("-2"), cd(-1), false, Then::AskThenLaunch},
        {"no versions.ini", kProduct, QString("-1"), std::nullopt, false, Then::AskThenLaunch},
        {"empty versions.ini", kProduct, QString("0"), QByteArray(), false, Then::Launch},
        {"no section", kProduct, QString("-1"), QByteArray("[Selvac]\r\nversion=9\r\n"), false,
         Then::AskThenLaunch},
        {"empty value", kProduct, QString("0"), QByteArray("[Detailing]\r\nversion=\r\n"), false,
         Then::Launch},
        {"CD version not a number", kProduct, QString("0"), QByteArray("[detailing]\r\nVERSION=new\r\n"),
         false, Then::Launch},
        {"CD section in any case", kProduct, QString("0"), QByteArray("[DETAILING]\r\nVersion=1\r\n"), false,
         Then::AskThenLaunch},
    };
    const LauncherBuild& wiz = *LauncherBuild::named("Opener_Wiz");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already called SetUp once; calling it again per row gives new folders, so a
        // row without versions.ini does not find the previous row's file.
        SetUp();
        if (c.path || c.version) setInstalled("Detailing", c.path, c.version);
        if (c.versionsIni) writeVersions(*c.versionsIni);
        ScriptedPrompts prompts;
        prompts.answer(c.answer);
        FakeDesktop desktop;
        // Answers the window search. A Path of NA outranks it: that row installs although a window
        // is open.
        desktop.running = c.running;
        Launcher launcher(wiz, desktop);
        launcher.Load();

        const bool install = c.then == Then::Install || c.then == Then::AskThenInstall;
        const bool asked = c.then == Then::AskThenInstall || c.then == Then::AskThenLaunch;
        const bool launched = c.then == Then::Launch || c.then == Then::AskThenLaunch;
        // value(0) gives an empty string for an empty list, so a launcher that reported nothing
        // fails here without an out-of-range access.
        EXPECT_EQ(desktop.statuses.value(0), "Searching for Orlesk Wizard...");
        // An install agreed to in the update question does not show this status; only one chosen
        // without asking does.
        EXPECT_EQ(desktop.statuses.contains("Installing Orlesk Wizard..."), c.then == Then::Install);
        // No medium is present, so an install comes to the CD prompt, where the fake replies
        // Cancel because no answer is queued.
        EXPECT_EQ(desktop.promptsShown > 0, install);
        EXPECT_EQ(desktop.calls("activate:"),
                  c.then == Then::Activate ? QStringList{"activate:Detailing Software"} : QStringList{});
        // Found running: no version check follows.
        EXPECT_EQ(desktop.statuses.contains("Checking Orlesk Wizard version..."),
                  c.then != Then::Install && c.then != Then::Activate);
        EXPECT_EQ(prompts.messages().size(), asked ? 1 : 0);
        // The path is dereferenced only for launching rows, as the "no key" row has none.
        EXPECT_EQ(desktop.calls("open:"),
                  launched ? QStringList{"open:" + *c.path + "|" + Common().ExtractPathName(*c.path)}
                           : QStringList{});
        if (launched) {
            EXPECT_EQ(desktop.statuses.last(), "Launching Orlesk Wizard...");
        }
        TearDown();
    }
}

TEST_F(LauncherTest, EachBuildSpeaksOfItsOwnProduct) {
    struct Texts {
        const char* build;
        const char* key;
        const char* caption;
        // Spelled out in full because the product's name can change within the text: "Orlesk
        // Torvane" is out of date, but "Torvane" is to be updated.
        const char* question;
        // The status after a No, held as literal text, while the up-to-date launch is checked
        // against productPhrase.
        const char* declined;
        // Compared with the build's own flag; the on-top sequence expected after the question is
        // the same for either value.
        bool promptLeavesTop;
    };
    const Texts builds[] = {
        {"Opener_Wiz", "Detailing", "Detailing Software",
         "The Orlesk Toolkit has detected that the version of Orlesk Wizard installed on your machine is out "
         "of "
         "date\r\r\rDo you want the Orlesk Toolkit to update Orlesk Wizard now? (Strongly recommended)",
         "Launching Orlesk Wizard...", false},
        {"Opener_Tor", "Torvane", "Torvane Design Software",
         "The Orlesk Toolkit has detected that the version of Orlesk Torvane installed on your machine is "
         "out of "
         "date\r\r\rDo you want the Orlesk Toolkit to update Torvane now? (Strongly recommended)",
         "Launching Orlesk Torvane...", true},
        {"Opener_Sel", "Selvac", "Selvac Design Software",
         "The Orlesk Toolkit has detected that the version of Orlesk Selvac installed on your machine is out "
         "of "
         "date\r\r\rDo you want the Orlesk Toolkit to update Selvac now? (Strongly recommended)",
         "Launching Orlesk Slevac...", false},
        {"Opener_Ple", "Plenor", "Plenor Design",
         "The Orlesk Toolkit has detected that the version of Orlesk Plenor installed on your machine is out "
         "of "
         "date\r\r\rDo you want the Orlesk Toolkit to update Plenor now? (Strongly recommended)",
         "Launching Orlesk Plenor...", false},
    };
    // A build added to the launcher fails here until it gets a row in the table.
    ASSERT_EQ(LauncherBuild::all().size(), 4);
    EXPECT_EQ(LauncherBuild::named("Opener_Xyz"), nullptr);
    for (const Texts& t : builds) {
        SCOPED_TRACE(t.build);
        const LauncherBuild& build = *LauncherBuild::named(t.build);
        EXPECT_EQ(build.captionPart, t.caption);
        EXPECT_EQ(build.promptLeavesTop, t.promptLeavesTop);
        const QString phrase = build.productPhrase;

        // Declined update: the question between the on-top changes, then the launch.
        SetUp();
        setInstalled(t.key, "/opt/p/prog", "1");
        writeVersions("[" + QByteArray(t.key) + "]\r\nversion=2\r\n");
        {
            ScriptedPrompts prompts;
            prompts.answer(vb::vbNo);
            FakeDesktop desktop;
            Launcher launcher(build, desktop);
            launcher.Load();
            // Fatal because the next lines index the first message. It leaves the test at once,
            // and gtest still calls TearDown.
            ASSERT_EQ(prompts.messages().size(), 1);
            EXPECT_EQ(prompts.messages()[0].text, t.question);
            EXPECT_EQ(prompts.messages()[0].title, "Orlesk Toolkit");
            EXPECT_EQ(prompts.messages()[0].buttons, vb::vbYesNo | vb::vbExclamation);
            EXPECT_EQ(desktop.statuses, (QStringList{"Searching for " + phrase + "...",
                                                     "Checking " + phrase + " version...", t.declined}));
            EXPECT_EQ(desktop.calls("top:"), (QStringList{"top:on", "top:off", "top:on"}));
            EXPECT_EQ(desktop.calls("find:"), QStringList{QString("find:") + t.caption});
        }
        // Up to date: launched as the product phrase says, on-top untouched.
        setInstalled(t.key, "/opt/p/prog", "2");
        {
            // versions.ini still says 2 from the run above, so the installed 2 is equal and no
            // question comes.
            FakeDesktop desktop;
            Launcher launcher(build, desktop);
            launcher.Load();
            EXPECT_EQ(desktop.statuses.last(), "Launching " + phrase + "...");
            EXPECT_EQ(desktop.calls("top:"), QStringList{"top:on"});
        }
        // Running: activated.
        {
            FakeDesktop desktop;
            desktop.running = true;
            Launcher launcher(build, desktop);
            launcher.Load();
            EXPECT_EQ(desktop.statuses.last(), "Activating " + phrase + "...");
            EXPECT_EQ(desktop.calls("activate:"), QStringList{QString("activate:") + t.caption});
        }
        TearDown();
    }
}

// A second Load puts the window on top again but opens nothing. Without versions.ini the CD counts
// as 0, below the installed 1, so no question interferes.
TEST_F(LauncherTest, LoadRunsOnce) {
    setInstalled("Detailing", QString("/opt/p/prog"), QString("1"));
    FakeDesktop desktop;
    Launcher launcher(*LauncherBuild::named("Opener_Wiz"), desktop);
    launcher.Load();
    launcher.Load();
    EXPECT_EQ(desktop.calls("open:").size(), 1);
    EXPECT_EQ(desktop.calls("top:"), (QStringList{"top:on", "top:on"}));
}

TEST_F(LauncherTest, AFailedLaunchIsReported) {
    setInstalled("Detailing", QString("/opt/missing/Detailing"), QString("1"));
    ScriptedPrompts prompts;
    FakeDesktop desktop;
    desktop.startsSucceed = false;
    Launcher launcher(*LauncherBuild::named("Opener_Wiz"), desktop);
    launcher.Load();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, "Orlesk Toolkit - Error");
    EXPECT_EQ(prompts.messages()[0].text, "Unable to start /opt/missing/Detailing.");
}

TEST(LauncherVersions, WholeNumbersOfSixteenBits) {
    // The whole text must be one decimal number within -32768 to 32767. Outer blanks and a sign
    // are accepted, but "5 5" is refused rather than read as 5.
    const std::pair<const char*, std::optional<qint16>> cases[] = {
        {"7", 7},
        {" 12 ", 12},
        {"+3", 3},
        {"-32768", qint16(-32768)},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"5 5", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Launcher::wholeNumber(text), expected);
    }
}
