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
    for (const char* key : {"Detailing", "Selvac"}) {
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
