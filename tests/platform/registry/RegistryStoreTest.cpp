/*
 * Checks a registry kept as text files in a folder, one .ini file for a root, where a section is
 * headed by the full path of its key. Some tests go only through the store, while others write the
 * file by hand or read it back to pin down the format. Keys and value names are found in any case
 * but keep the spelling they were created with. The folder override is shared by the whole
 * program, so the test that sets it also clears it.
 */
#include "platform/registry/RegistryStore.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>

using namespace registry;
using testsupport::freshFolder;
using testsupport::readAll;
using testsupport::writeAll;

namespace {
const QString kKey = "SOFTWARE\\Haldor Building Components\\Selvac";
}

TEST(RegistryStore, DefaultFolderIsBelowTheUsersConfig) {
    // An empty override selects the default folder. It is cleared first so that the result does
    // not depend on an earlier test, and again at the end for the tests that follow.
    RegistryStore::setFolderOverride({});
    EXPECT_EQ(RegistryStore::folder(), testsupport::homeFolder() + "/config/Orlesk/registry");
    RegistryStore::setFolderOverride("/x/y");
    EXPECT_EQ(RegistryStore::folder(), "/x/y");
    RegistryStore::setFolderOverride({});
}

TEST(RegistryStore, ValuesOfEveryTypeRoundTrip) {
    RegistryStore store(freshFolder("reg"));
    ASSERT_TRUE(store.createKey(HKEY_LOCAL_MACHINE, kKey));
    // These values are hard to keep in a line of text: trailing blanks, a number above the signed
    // 32-bit range, bytes with a line feed and a zero, list entries holding a comma or a line end,
    // an empty name, and a name containing the characters that delimit names and sections. The
    // byte array is given its length of 3 so that its last zero counts.
    const QList<QPair<QString, RegistryValue>> values = {
        {"Path", RegistryValue::string("/opt/orlesk/selvac 2%/  ")},
        {"Expand", RegistryValue::string("%HOME%/x", REG_EXPAND_SZ)},
        {"Version", RegistryValue::dword(0xDEADBEEF)},
        {"Bytes", RegistryValue::binary(QByteArray("\x0A\xFF\x00", 3))},
        {"Multi", RegistryValue::multiString({"a,b", "c\r\nd", "\xC3\xA9"})},
        {"Other", RegistryValue::binary("xy", REG_RESOURCE_LIST)},
        {"", RegistryValue::string("default value")},
        {"odd=name;[@]", RegistryValue::string("v")},
    };
    for (const auto& [name, value] : values)
        ASSERT_TRUE(store.setValue(HKEY_LOCAL_MACHINE, kKey, name, value));
    for (const auto& [name, value] : values) {
        // Key and name are asked for in upper case, so this also checks that lookup ignores case.
        const auto back = store.value(HKEY_LOCAL_MACHINE, kKey.toUpper(), name.toUpper());
        ASSERT_TRUE(back.has_value()) << name.toStdString();
        EXPECT_TRUE(*back == value) << name.toStdString();
    }
    QStringList names;
    for (const auto& v : values)
        names.append(v.first);
    // Names come back in the order they were set and in their original case.
    EXPECT_EQ(store.valueNames(HKEY_LOCAL_MACHINE, kKey), names);
    // The other roots live in other files.
    EXPECT_FALSE(store.valueExists(HKEY_CURRENT_USER, kKey, "Path"));
}

TEST(RegistryStore, ValueAsText) {
    EXPECT_EQ(RegistryValue::dword(42).toText(), "42");
    EXPECT_EQ(RegistryValue::string("/opt/x", REG_EXPAND_SZ).toText(), "/opt/x");
    // The entries are joined by a zero character, with none after the last.
    EXPECT_EQ(RegistryValue::multiString({"a", "b"}).toText(), QString("a") + QChar(0) + "b");
    EXPECT_EQ(RegistryValue::binary("AB").toText(), "AB");
}

TEST(RegistryStore, HandWrittenFileReads) {
    const QString folder = freshFolder("reg");
    // Unlike the text the store is given in the test of changed files, Path has no "sz:" before
    // it, and the lines end in a bare line feed. Both must still be read.
    writeAll(folder + "/HKEY_LOCAL_MACHINE.ini",
             "[SOFTWARE\\Haldor Building Components\\Detailing]\n"
             "Path=/opt/orlesk/detailing\nVersion=dword:00000005\nBad=dword:zz\nBlob=hex:0a,ff\n");
    RegistryStore store(folder);
    const QString key = "software\\haldor building components\\detailing";
    EXPECT_EQ(store.value(HKEY_LOCAL_MACHINE, key, "path")->toText(), "/opt/orlesk/detailing");
    EXPECT_EQ(store.value(HKEY_LOCAL_MACHINE, key, "Version")->number, 5u);
    // "zz" is no number, so the value counts as absent rather than as 0.
    EXPECT_FALSE(store.value(HKEY_LOCAL_MACHINE, key, "Bad").has_value());
    EXPECT_EQ(store.value(HKEY_LOCAL_MACHINE, key, "Blob")->bytes, QByteArray("\x0A\xFF"));
    // The whole key at once: the unreadable value is left out, the order kept.
    QStringList names;
    for (const auto& [name, value] : store.values(HKEY_LOCAL_MACHINE, key))
        names << name + "=" + value.toText();
    // Binary data turns into text one character for each byte: 0a becomes the line feed and ff the
    // character U+00FF. The dword 00000005 reads as plain "5".
    EXPECT_EQ(names,
              (QStringList{"Path=/opt/orlesk/detailing", "Version=5", QString("Blob=\n") + QChar(0xFF)}));
    // Parents of a listed key exist without a section of their own.
    EXPECT_TRUE(store.keyExists(HKEY_LOCAL_MACHINE, "SOFTWARE"));
    EXPECT_EQ(store.subKeys(HKEY_LOCAL_MACHINE, "Software"), (QStringList{"Haldor Building Components"}));
}

TEST(RegistryStore, KeysCreateEnumerateAndDelete) {
    const QString folder = freshFolder("reg");
    RegistryStore store(folder);
    const QString firm = "SOFTWARE\\Haldor Building Components";
    // Listing below a key that does not exist gives an empty list, and does not create the key.
    EXPECT_TRUE(store.subKeys(HKEY_LOCAL_MACHINE, firm).isEmpty());
    EXPECT_FALSE(store.keyExists(HKEY_LOCAL_MACHINE, firm));
    for (const char* product : {"Torvane", "selvac", "Plenor", "T907\\Sub"})
        ASSERT_TRUE(store.createKey(HKEY_LOCAL_MACHINE, firm + "\\" + product));
    ASSERT_TRUE(store.createKey(HKEY_LOCAL_MACHINE, firm + "\\SELVAC\\")); // exists already
    // Sub keys are sorted without regard to case: by character code "selvac" would come last. T907
    // was never created by itself but appears as the parent of T907\Sub, and creating SELVAC again
    // neither adds an entry nor changes the spelling. The trailing backslash in the path is
    // ignored.
    EXPECT_EQ(store.subKeys(HKEY_LOCAL_MACHINE, firm + "\\"),
              (QStringList{"Plenor", "selvac", "T907", "Torvane"}));
    // The empty path stands for the root itself, which exists and can be listed but, as checked
    // further down, not deleted.
    EXPECT_EQ(store.subKeys(HKEY_LOCAL_MACHINE, ""), (QStringList{"SOFTWARE"}));
    EXPECT_TRUE(store.keyExists(HKEY_LOCAL_MACHINE, ""));

    // A value needs its key.
    EXPECT_FALSE(store.setValue(HKEY_LOCAL_MACHINE, firm + "\\Missing", "Path", RegistryValue::string("x")));
    ASSERT_TRUE(store.setValue(HKEY_LOCAL_MACHINE, firm + "\\Torvane", "Path", RegistryValue::string("/t")));
    EXPECT_TRUE(store.deleteValue(HKEY_LOCAL_MACHINE, firm + "\\torvane", "PATH"));
    // The second call finds nothing left to delete and says so by returning false.
    EXPECT_FALSE(store.deleteValue(HKEY_LOCAL_MACHINE, firm + "\\torvane", "PATH"));

    // A key with sub keys stays; a leaf goes with its values.
    EXPECT_FALSE(store.deleteKey(HKEY_LOCAL_MACHINE, firm + "\\T907"));
    ASSERT_TRUE(store.setValue(HKEY_LOCAL_MACHINE, firm + "\\Plenor", "Path", RegistryValue::string("/p")));
    EXPECT_TRUE(store.deleteKey(HKEY_LOCAL_MACHINE, firm + "\\plenor"));
    EXPECT_FALSE(store.keyExists(HKEY_LOCAL_MACHINE, firm + "\\Plenor"));
    EXPECT_FALSE(store.deleteKey(HKEY_LOCAL_MACHINE, firm + "\\Plenor"));
    EXPECT_FALSE(store.deleteKey(HKEY_LOCAL_MACHINE, ""));

    // Unknown roots do nothing.
    EXPECT_FALSE(store.createKey(0x1234, "A"));
    // The empty path exists below a known root, so false here comes from the root alone.
    EXPECT_FALSE(store.keyExists(0, ""));
    // Reads the file itself: the section carries the full path, the lines end in CR LF, and the
    // refused deletion of T907 has left its sub key there.
    EXPECT_TRUE(readAll(folder + "/HKEY_LOCAL_MACHINE.ini")
                    .contains("[SOFTWARE\\Haldor Building Components\\T907\\Sub]\r\n"));
}

TEST(RegistryStore, BracketsAndBlanksInKeyNamesStayInTheirKey) {
    RegistryStore store(freshFolder("reg"));
    // Only the backslash separates keys. The first name below SOFTWARE is "A]b[ " with its
    // trailing blank, the second " c " with a blank on either side; neither the bracket nor the
    // blanks may be trimmed or taken for the end of the section heading.
    const QString odd = "SOFTWARE\\A]b[ \\ c ";
    ASSERT_TRUE(store.createKey(HKEY_CURRENT_USER, odd));
    ASSERT_TRUE(store.setValue(HKEY_CURRENT_USER, odd, "n", RegistryValue::dword(1)));
    EXPECT_EQ(store.subKeys(HKEY_CURRENT_USER, "SOFTWARE"), (QStringList{"A]b[ "}));
    EXPECT_EQ(store.subKeys(HKEY_CURRENT_USER, "SOFTWARE\\A]b[ "), (QStringList{" c "}));
    EXPECT_EQ(store.value(HKEY_CURRENT_USER, odd, "n")->number, 1u);
}

// A root file read once is read again whenever it changed, even when another
// program kept its size and put its old modification time back.
TEST(RegistryStore, AFileChangedBehindTheStoreReadsAnew) {
    const QString folder = freshFolder("reg");
    const QString path = folder + "/HKEY_LOCAL_MACHINE.ini";
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    // Writes the text and then sets the modification time to the same moment an hour ago, so two
    // files written this way with texts of equal length agree in both size and time.
    const auto writeOld = [&](const QByteArray& text) {
        writeAll(path, text);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    };
    RegistryStore store(folder);
    writeOld("[Key]\r\nPath=sz:aaaa\r\n");
    EXPECT_EQ(store.value(HKEY_LOCAL_MACHINE, "Key", "Path")->text, "aaaa");
    // Asks again with the file unchanged, so that a repeated read has to give the same answer.
    EXPECT_EQ(store.value(HKEY_LOCAL_MACHINE, "Key", "Path")->text, "aaaa");
    writeOld("[Key]\r\nPath=sz:bbbb\r\n");
    // "aaaa" and "bbbb" are equally long and the time was put back, so neither size nor
    // modification time shows the change; the store has to notice it by other means.
    EXPECT_EQ(store.value(HKEY_LOCAL_MACHINE, "Key", "Path")->text, "bbbb");
    ASSERT_TRUE(store.setValue(HKEY_LOCAL_MACHINE, "Key", "Path", RegistryValue::string("cccc")));
    // What the store wrote itself must replace what it had read before.
    EXPECT_EQ(store.value(HKEY_LOCAL_MACHINE, "Key", "Path")->text, "cccc");
    ASSERT_TRUE(QFile::remove(path));
    // With the file gone its values are gone too, and nothing read earlier may be handed out.
    EXPECT_FALSE(store.value(HKEY_LOCAL_MACHINE, "Key", "Path").has_value());
}
