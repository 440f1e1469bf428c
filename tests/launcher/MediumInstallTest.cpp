// What a medium made by make_media installs, and what its setup refuses: a
// medium changed after it was made, links that lead outside the install folder,
// another product's or a newer version.
#include "MediaFixture.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace mediatest;

namespace {

// Every file under the folder, as paths relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class MediumInstallTest : public NewUserTest {
protected:
    Ran setup(const QString& medium, const QStringList& args = {}) const {
        return run("/bin/sh", QStringList{medium + "/VADevod.exe"} + args, env);
    }
    // A copy of the medium to change.
    static QString copyOfMedium() {
        const QString copy = testsupport::freshFolder("crafted");
        QProcess cp;
        cp.start("cp", {"-a", madeMedium() + "/.", copy});
        EXPECT_TRUE(cp.waitForFinished(60000) && cp.exitCode() == 0);
        return copy;
    }
    QString installed(const QString& key) const { return home + "/.local/opt/Orlesk/" + key; }
    std::optional<QString> registryText(const QString& key, const QString& name) const {
        const auto value = registry::RegistryStore().value(
            registry::HKEY_LOCAL_MACHINE, "SOFTWARE\\Haldor Building Components\\" + key, name);
        if (!value) return std::nullopt;
        return value->toText();
    }
};

TEST_F(MediumInstallTest, AnInstalledProductHoldsEveryFileTheBuildLaysOutForIt) {
    const QString bin = buildFolder() + "/bin";
    // What each product reads beside itself: its files, the program modules it
    // loads on first use (printing, the catalogue database), its pictures, the
    // fonts its reports print in with their licence.
    const std::pair<const char*, QStringList> products[] = {
        {"Detailing",
         {"*.XML", "*.BMP", "*.DAT", "Pictures/*.png", "AccPics/*.bmp", "lib*.so", "fonts/*.ttf",
          "fonts/LICENSE"}},
        {"Selvac",
         {"Chanprem.bin", "Channorm.bin", "Chanfull.bin", "Logo.BMP", "lib*.so", "fonts/*.ttf",
          "fonts/LICENSE"}},
        {"Galern2_2",
         {"help/Galern2_2.qch", "help/Galern2_2.qhc", "lib*.so", "fonts/*.ttf", "fonts/LICENSE"}},
        {"CorvellCp2",
         {"help/CorvellCp2.qch", "help/CorvellCp2.qhc", "lib*.so", "fonts/*.ttf", "fonts/LICENSE"}},
    };
    const Ran done = setup(madeMedium());
    ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
    for (const auto& [key, patterns] : products) {
        SCOPED_TRACE(key);
        QStringList expected;
        for (const QString& pattern : patterns) {
            const QString folder = QFileInfo(bin + "/" + pattern).path();
            const QString prefix = QDir(bin).relativeFilePath(folder);
            for (const QString& name : QDir(folder).entryList({QFileInfo(pattern).fileName()}, QDir::Files))
                expected << (prefix == "." ? name : prefix + "/" + name);
        }
        EXPECT_GE(expected.size(), 5);
        const QString target = installed(key);
        const QStringList present = filesUnder(target);
        for (const QString& file : expected) {
            SCOPED_TRACE(file.toStdString());
            ASSERT_TRUE(present.contains(file));
            EXPECT_EQ(testsupport::readAll(target + "/" + file), testsupport::readAll(bin + "/" + file));
        }
    }
    EXPECT_EQ(QDir(installed("Detailing") + "/AccPics").entryList(QDir::Files).size(),
              QDir(bin + "/AccPics").entryList(QDir::Files).size());
    // Every face of the three stand-ins, and the licence they ship under.
    for (const char* key : {"Detailing", "Selvac", "Galern2_2", "CorvellCp2"}) {
        SCOPED_TRACE(key);
        const QString fonts = installed(key) + "/fonts";
        for (const char* family : {"Sans", "Serif", "Mono"})
            for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"})
                EXPECT_TRUE(
                    QFileInfo(QStringLiteral("%1/Liberation%2-%3.ttf").arg(fonts, family, face)).isFile())
                    << family << " " << face;
        EXPECT_TRUE(testsupport::readAll(fonts + "/LICENSE").contains("SIL OPEN FONT LICENSE Version 1.1"));
    }
}

// A medium changed after it was made installs nothing of the changed product and
// changes nothing outside the install folder.
TEST_F(MediumInstallTest, ACraftedMediumIsRefusedAndNothingOutsideIsTouched) {
    const QString outside = testsupport::freshFolder("outside");
    testsupport::writeAll(outside + "/secret", "mine");
    QFile::setPermissions(outside + "/secret", QFile::ReadOwner);
    testsupport::writeAll(outside + "/Detailing", "#!/bin/sh\necho not the product\n");
    const auto unchanged = [&] {
        EXPECT_FALSE(QFileInfo(outside + "/secret").permissions() & (QFile::WriteOwner | QFile::ExeOwner));
        EXPECT_FALSE(QFileInfo(outside + "/Detailing").isExecutable());
    };
    struct Case {
        const char* name;
        std::function<void(const QString& medium)> craft;
        const char* said;
    };
    const Case cases[] = {
        {"the product folder is a link",
         [&](const QString& m) {
             QDir(m + "/Detailing").removeRecursively();
             QFile::link(outside, m + "/Detailing");
         },
         "is not a folder on the medium"},
        {"a file is a link",
         [&](const QString& m) {
             QFile::remove(m + "/Detailing/PRICE.DAT");
             QFile::link(outside + "/secret", m + "/Detailing/PRICE.DAT");
         },
         "/Detailing/PRICE.DAT on the medium is not a plain file or folder; nothing of Detailing was "
         "installed"},
        {"a folder is a link",
         [&](const QString& m) {
             QDir(m + "/Detailing/AccPics").removeRecursively();
             QFile::link(outside, m + "/Detailing/AccPics");
         },
         "/Detailing/AccPics on the medium is not a plain file or folder"},
        {"a file changed",
         [](const QString& m) { testsupport::writeAll(m + "/Detailing/Sections.XML", "<changed/>"); },
         "the files of Detailing on the medium do not match its list of checksums; nothing of Detailing was "
         "installed"},
        {"a file added",
         [](const QString& m) { testsupport::writeAll(m + "/Detailing/Pictures/extra.png", "x"); },
         "do not match its list of checksums"},
        {"a file missing", [](const QString& m) { QFile::remove(m + "/Detailing/AccPics/AngCleat.bmp"); },
         "do not match its list of checksums"},
        {"no list", [](const QString& m) { QFile::remove(m + "/SHA256SUMS"); }, "/SHA256SUMS is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString medium = copyOfMedium();
        c.craft(medium);
        const Ran refused = setup(medium, {"Detailing"});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.output.contains(c.said)) << refused.output.toStdString();
        EXPECT_FALSE(QFileInfo::exists(installed("Detailing")));
        EXPECT_EQ(QDir(home + "/.local/opt/Orlesk")
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
        EXPECT_EQ(registryText("Detailing", "Path"), std::nullopt);
        unchanged();
    }
    // The medium as made installs.
    const Ran done = setup(madeMedium(), {"Detailing"});
    EXPECT_EQ(done.exitCode, 0) << done.output.toStdString();
    EXPECT_EQ(registryText("Detailing", "Path"), installed("Detailing") + "/Detailing");
}

// The wind-speed and pressure-coefficient programs ship on the medium with the
// suite, though no launcher serves them: the setup installs each, records it
// and gives it a menu entry, and it runs from there.
TEST_F(MediumInstallTest, TheWindAndPressureProgramsAreInstalledFromTheMedium) {
    for (const QString key : {"Galern2_2", "CorvellCp2"}) {
        SCOPED_TRACE(key.toStdString());
        const Ran done = setup(madeMedium(), {key});
        ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
        EXPECT_EQ(done.output, "Installed " + key + " version 1.0 in " + installed(key) +
                                   ".\nOrlesk Toolkit: 1 product installed.\n");
        const QString program = installed(key) + "/" + key;
        EXPECT_TRUE(QFileInfo(program).isExecutable());
        EXPECT_EQ(registryText(key, "Path"), program);
        EXPECT_EQ(registryText(key, "Version"), "100");
        const QByteArray entry =
            testsupport::readAll(home + "/.local/share/applications/orlesk-" + key.toLower() + ".desktop");
        EXPECT_TRUE(entry.contains("\nExec=\"" + program.toUtf8() + "\"\n")) << entry.constData();
        EXPECT_FALSE(QFileInfo::exists(installed("Detailing")));

        // Started as the menu entry starts it, it opens its window and stays up.
        QProcess started;
        QProcessEnvironment desktop = env;
        desktop.insert("QT_QPA_PLATFORM", "offscreen");
        started.setProcessEnvironment(desktop);
        started.setWorkingDirectory(installed(key));
        started.start(program, {});
        ASSERT_TRUE(started.waitForStarted());
        EXPECT_FALSE(started.waitForFinished(2000)) << started.readAll().constData();
        started.kill();
        started.waitForFinished();
    }
}

TEST_F(MediumInstallTest, OnlyTheProductAskedForIsInstalledAndNeverOverANewerOne) {
    // A launcher's product that the medium lacks: nothing at all is installed.
    const Ran missing = setup(madeMedium(), {"Torvane"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.output.contains("Torvane is not on this medium")) << missing.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + "/.local/opt/Orlesk"));

    // Asked for Selvac: Detailing stays as it is.
    const Ran selvac = setup(madeMedium(), {"selvac"});
    ASSERT_EQ(selvac.exitCode, 0) << selvac.output.toStdString();
    EXPECT_EQ(selvac.output, "Installed Selvac version 1.0 in " + installed("Selvac") +
                                 ".\nOrlesk Toolkit: 1 product installed.\n");
    EXPECT_TRUE(QFileInfo(installed("Selvac") + "/SVDesign").isExecutable());
    EXPECT_FALSE(QFileInfo::exists(installed("Detailing")));
    EXPECT_EQ(registryText("Detailing", "Path"), std::nullopt);

    // Detailing 105 installed elsewhere: the medium's 100 leaves it as it is.
    const QString newer = testsupport::freshFolder("newer") + "/Detailing";
    testsupport::writeAll(newer, "#!/bin/sh\n");
    registry::RegistryStore store;
    const QString key = "SOFTWARE\\Haldor Building Components\\Detailing";
    ASSERT_TRUE(store.createKey(registry::HKEY_LOCAL_MACHINE, key));
    store.setValue(registry::HKEY_LOCAL_MACHINE, key, "Path", registry::RegistryValue::string(newer));
    store.setValue(registry::HKEY_LOCAL_MACHINE, key, "Version", registry::RegistryValue::string("105"));
    for (const QStringList& args : {QStringList{"Detailing"}, QStringList{}}) {
        const Ran kept = setup(madeMedium(), args);
        ASSERT_EQ(kept.exitCode, 0) << kept.output.toStdString();
        EXPECT_TRUE(kept.output.startsWith(
            "Detailing version 1.5 is installed, newer than this medium's version 1.0: left as it is.\n"))
            << kept.output.toStdString();
        EXPECT_EQ(registryText("Detailing", "Path"), newer);
        EXPECT_EQ(registryText("Detailing", "Version"), "105");
        EXPECT_FALSE(QFileInfo::exists(installed("Detailing")));
    }
    // Only when asked to.
    const Ran replaced = setup(madeMedium(), {"--replace-newer", "Detailing"});
    ASSERT_EQ(replaced.exitCode, 0) << replaced.output.toStdString();
    EXPECT_EQ(registryText("Detailing", "Version"), "100");
    EXPECT_EQ(registryText("Detailing", "Path"), installed("Detailing") + "/Detailing");
}

namespace {

// A copy of the medium whose Detailing is version 1.10, without the price list
// the earlier medium shipped (taken off its list of checksums too).
QString newerMedium(const QString& copy) {
    QByteArray ini = testsupport::readAll(copy + "/versions.ini");
    ini.replace("[Detailing]\r\nversion=100\r\n", "[Detailing]\r\nversion=110\r\n");
    testsupport::writeAll(copy + "/versions.ini", ini);
    QFile::remove(copy + "/Detailing/PRICE.DAT");
    QByteArrayList sums = testsupport::readAll(copy + "/SHA256SUMS").split('\n');
    sums.removeIf([](const QByteArray& line) { return line.endsWith("  Detailing/PRICE.DAT"); });
    testsupport::writeAll(copy + "/SHA256SUMS", sums.join('\n'));
    return copy;
}

} // namespace

// Files put in the program folder after the install (the business's client list
// for every user, pictures of its own accessories in AccPics, which the program
// reads beside itself) survive an update; what the media ship is replaced.
TEST_F(MediumInstallTest, AnUpdateKeepsWhatWasAddedToTheProgramFolder) {
    ASSERT_EQ(setup(madeMedium(), {"Detailing"}).exitCode, 0);
    const QString folder = installed("Detailing");
    const QByteArray shippedSections = testsupport::readAll(folder + "/Sections.XML");
    ASSERT_TRUE(QDir(folder).mkpath("Mine"));
    const std::pair<const char*, QByteArray> added[] = {
        {"Client.DAT", "\"Haldor Ltd\",\"Mill Lane\"\r\n"},
        {"AccPics/OwnCleat.bmp", "BM own picture"},
        {"Mine/notes.txt", "notes"},
    };
    for (const auto& [name, bytes] : added)
        testsupport::writeAll(folder + "/" + name, bytes);
    testsupport::writeAll(folder + "/Sections.XML", "<changed/>");

    const QString newer = newerMedium(copyOfMedium());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run ? "the same medium again" : "the newer medium");
        const Ran updated = setup(newer, {"Detailing"});
        ASSERT_EQ(updated.exitCode, 0) << updated.output.toStdString();
        EXPECT_EQ(updated.output.toStdString(), ("Installed Detailing version 1.10 in " + folder +
                                                 ".\n3 files added to the earlier copy were kept.\n"
                                                 "Orlesk Toolkit: 1 product installed.\n")
                                                    .toStdString());
        for (const auto& [name, bytes] : added)
            EXPECT_EQ(testsupport::readAll(folder + "/" + name).toStdString(), bytes.toStdString()) << name;
        // The medium's own files are the medium's; one the earlier medium shipped and this one
        // does not is gone, not taken for the user's.
        EXPECT_EQ(testsupport::readAll(folder + "/Sections.XML"), shippedSections);
        EXPECT_FALSE(QFileInfo::exists(folder + "/PRICE.DAT"));
        EXPECT_TRUE(QFileInfo(folder + "/Detailing").isExecutable());
        EXPECT_EQ(registryText("Detailing", "Version"), "110");
        EXPECT_EQ(QDir(home + "/.local/opt/Orlesk")
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Detailing"});
    }
}

// An earlier copy the setup cannot remove (one made read-only, which rm refuses
// for another user's files) leaves the update installed and recorded, and is said.
TEST_F(MediumInstallTest, AnEarlierCopyThatCannotBeRemovedLeavesTheUpdateInstalledAndRecorded) {
    ASSERT_EQ(setup(madeMedium(), {"Detailing"}).exitCode, 0);
    const QString tools = testsupport::freshFolder("tools");
    testsupport::writeAll(tools + "/rm",
                          "#!/bin/sh\n"
                          "for a in \"$@\"; do case \"$a\" in */.Detailing.old.*) "
                          "echo \"rm: cannot remove '$a': Permission denied\" >&2; exit 1;; esac; done\n"
                          "exec /bin/rm \"$@\"\n");
    QFile::setPermissions(tools + "/rm", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment refusing = env;
    refusing.insert("PATH", tools + ":" + env.value("PATH"));

    QProcess process;
    process.setProcessEnvironment(refusing);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("/bin/sh", {newerMedium(copyOfMedium()) + "/VADevod.exe", "Detailing"});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString output = QString::fromUtf8(process.readAll());
    ASSERT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.startsWith("Installed Detailing version 1.10 in " + installed("Detailing") + ".\n"))
        << output.toStdString();
    EXPECT_TRUE(output.contains(QRegularExpression(
        "The earlier copy of Detailing could not be removed entirely; .*/\\.Detailing\\.old\\.[0-9]+ may be "
        "deleted\\.\n")))
        << output.toStdString();
    EXPECT_EQ(registryText("Detailing", "Version"), "110");
    EXPECT_TRUE(QFileInfo(installed("Detailing") + "/Detailing").isExecutable());
    EXPECT_FALSE(QFileInfo::exists(installed("Detailing") + "/PRICE.DAT"));
}

// A damaged version record is no version: the launchers read it as none and
// offer the medium's, so the setup installs over it rather than keep it as newer,
// which would have the same update offered, and refused, at every start.
TEST_F(MediumInstallTest, ADamagedVersionRecordIsInstalledOver) {
    const QString key = "SOFTWARE\\Haldor Building Components\\Detailing";
    for (const char* damaged : {"40000", "-40000", "99999999999999999999", "1.10", "abc", ""}) {
        SCOPED_TRACE(damaged);
        registry::RegistryStore store;
        ASSERT_TRUE(store.createKey(registry::HKEY_LOCAL_MACHINE, key));
        store.setValue(registry::HKEY_LOCAL_MACHINE, key, "Version",
                       registry::RegistryValue::string(damaged));
        const Ran done = setup(madeMedium(), {"Detailing"});
        ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
        EXPECT_EQ(done.output.toStdString(), ("Installed Detailing version 1.0 in " + installed("Detailing") +
                                              ".\nOrlesk Toolkit: 1 product installed.\n")
                                                 .toStdString());
        EXPECT_EQ(registryText("Detailing", "Version"), "100");
    }
}
