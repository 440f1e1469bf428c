/*
 * Exercises the registry wrapper against a store kept in a fresh folder, so each test starts from
 * one known key. The fixture creates that key first, because a write is refused when its key does
 * not exist. The tests then write through one object and read back through it or through a second
 * one. They do so either with explicit root, key and name arguments or with a root of 0, which
 * makes the object use the properties set on it beforehand.
 */
#include "framework/cls2000Registry.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace registry;

namespace {
const QString kFirm = "SOFTWARE\\Haldor Building Components";

class Registry2000 : public ::testing::Test {
protected:
    void SetUp() override {
        // The override has to be in place before createKey, which would otherwise write outside
        // the fresh folder.
        RegistryStore::setFolderOverride(testsupport::freshFolder("registry"));
        ASSERT_TRUE(reg.createKey(HKEY_LOCAL_MACHINE, kFirm + "\\Selvac"));
    }
    void TearDown() override { RegistryStore::setFolderOverride({}); }
    cls2000Registry reg;
};
} // namespace

TEST_F(Registry2000, ProductPathAsTheCompanyObjectReadsIt) {
    ASSERT_TRUE(reg.setValue(HKEY_LOCAL_MACHINE, kFirm + "\\Selvac", "Path", "/opt/orlesk/Selvac", REG_SZ));
    cls2000Registry lookup;
    lookup.setRootKey(HKEY_LOCAL_MACHINE);
    // The key was created as "Selvac" and is looked up in lower case, so the read below also shows
    // that key names match whatever their case.
    lookup.setSubKey(kFirm + "\\selvac");
    lookup.setValueName("Path");
    // A root key of 0 means the object's own key and value; the arguments are ignored.
    EXPECT_TRUE(lookup.ValueNameExists(0, "ignored", "ignored"));
    EXPECT_EQ(lookup.Value(), "/opt/orlesk/Selvac");
    lookup.setValueName("Missing");
    EXPECT_FALSE(lookup.ValueNameExists(0, "", ""));
    EXPECT_EQ(lookup.Value(), "");
    lookup.setSubKey(kFirm + "\\Torvane");
    // This key was not created here. A missing key reads as empty text, just like a missing value
    // in an existing key.
    EXPECT_FALSE(lookup.SubKeyExists(0, ""));
    EXPECT_EQ(lookup.Value(), "");
}

TEST_F(Registry2000, ValuesReadBackAsTheirRealText) {
    const QString key = kFirm + "\\Selvac";
    // 5 + 300 = 305 characters, past the 255 limit that the last row is about.
    const QString longPath = "/opt/" + QString(300, 'p');
    const struct {
        const char* name;
        QString written;
        qint32 type;
        QString read;
    } cases[] = {
        {"Path", "/opt/orlesk", REG_SZ, "/opt/orlesk"},
        {"Expand", "$HOME/orlesk", REG_EXPAND_SZ, "$HOME/orlesk"}, // not 255 padded characters
        {"Version", "7", REG_DWORD, "7"},
        {"Big", "258", REG_DWORD_BIG_ENDIAN, "258"},
        {"Raw", "AB", REG_BINARY, "AB"},
        {"Multi", QString("a") + QChar(0) + "b", REG_MULTI_SZ, QString("a") + QChar(0) + "b"},
        {"Long", longPath, REG_SZ, longPath}, // more than 255 bytes still reads
    };
    // The type is checked as well as the text, since every row comes back as a string and the text
    // alone would not tell "7" the number from "7" the string.
    for (const auto& c : cases) {
        ASSERT_TRUE(reg.setValue(HKEY_LOCAL_MACHINE, key, c.name, c.written, c.type)) << c.name;
        EXPECT_EQ(reg.getValue(HKEY_LOCAL_MACHINE, key, c.name), c.read) << c.name;
        EXPECT_EQ(reg.getValueNameType(HKEY_LOCAL_MACHINE, key, c.name), c.type) << c.name;
        EXPECT_TRUE(reg.ValueNameExists(HKEY_LOCAL_MACHINE, key, c.name)) << c.name;
    }
    // "seven" is no number, so the write is refused as a whole: the earlier "7" and its type stay.
    // A name that was never written has type 0.
    EXPECT_FALSE(reg.setValue(HKEY_LOCAL_MACHINE, key, "Version", "seven", REG_DWORD));
    EXPECT_EQ(reg.getValue(HKEY_LOCAL_MACHINE, key, "Version"), "7");
    EXPECT_EQ(reg.getValueNameType(HKEY_LOCAL_MACHINE, key, "None"), 0);
}

TEST_F(Registry2000, WritingNeedsAnExistingKeyAndARealRoot) {
    EXPECT_FALSE(reg.setValue(0, kFirm + "\\Selvac", "Path", "x", REG_SZ));
    EXPECT_FALSE(reg.setValue(HKEY_LOCAL_MACHINE, kFirm + "\\Missing", "Path", "x", REG_SZ));
    // Value assigned through the properties.
    reg.setRootKey(HKEY_LOCAL_MACHINE);
    // Root, key, name and type all come before the value, because the assignment carries nothing
    // but the value itself.
    reg.setSubKey(kFirm + "\\Selvac");
    reg.setValueName("Version");
    reg.setValueType(REG_DWORD);
    reg.setValue(QVariant(12));
    EXPECT_EQ(reg.Value(), "12");
}

TEST_F(Registry2000, EnumeratesValuesAndSubKeys) {
    const QString key = kFirm + "\\Selvac";
    // The old row and the odd count of -5 are there to be noticed: the row must go even when the
    // key holds no values, while the count is left untouched.
    QList<cls2000Registry::ValueColumn> table{{"stale", "x"}};
    qint32 size = -5;
    EXPECT_TRUE(reg.enumValues(table, size, HKEY_LOCAL_MACHINE, key));
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(size, -5); // no values: the caller's count stays

    ASSERT_TRUE(reg.setValue(HKEY_LOCAL_MACHINE, key, "Path", "/opt/s", REG_SZ));
    // Two raw bytes, listed below as two hex digits each: 0A and FF give "0AFF". getValue, by
    // contrast, hands binary data back as characters.
    ASSERT_TRUE(reg.setValue(HKEY_LOCAL_MACHINE, key, "Blob", QString::fromLatin1("\x0A\xFF"), REG_BINARY));
    ASSERT_TRUE(reg.setValue(HKEY_LOCAL_MACHINE, key, "Version", "3", REG_DWORD));
    ASSERT_TRUE(reg.setValue(HKEY_LOCAL_MACHINE, key, "Expand", "x", REG_EXPAND_SZ));
    EXPECT_TRUE(reg.enumValues(table, size, HKEY_LOCAL_MACHINE, key));
    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(size, 4);
    const QStringList names{table[0].name, table[1].name, table[2].name, table[3].name};
    const QStringList data{table[0].data, table[1].data, table[2].data, table[3].data};
    // The order is that of writing, not of the alphabet. The expandable string is listed by name
    // but with empty data.
    EXPECT_EQ(names, (QStringList{"Path", "Blob", "Version", "Expand"}));
    EXPECT_EQ(data, (QStringList{"/opt/s", "0AFF", "3", ""}));

    // A failed listing clears the table too, so the four rows from before cannot be taken for its
    // result.
    EXPECT_FALSE(reg.enumValues(table, size, HKEY_LOCAL_MACHINE, kFirm + "\\Missing"));
    EXPECT_TRUE(table.isEmpty());

    ASSERT_TRUE(reg.createKey(HKEY_LOCAL_MACHINE, kFirm + "\\Torvane"));
    EXPECT_EQ(reg.enumSubKeys(HKEY_LOCAL_MACHINE, kFirm), (QStringList{"Selvac", "Torvane"}));
    EXPECT_TRUE(reg.enumSubKeys(HKEY_LOCAL_MACHINE, kFirm + "\\Missing").isEmpty());
    reg.setRootKey(HKEY_LOCAL_MACHINE);
    reg.setSubKey(kFirm);
    // With a root of 0 the argument is passed over and the object's own key is listed: Selvac and
    // Torvane.
    EXPECT_EQ(reg.enumSubKeys(0, "ignored").size(), 2);
}

TEST_F(Registry2000, DeletesValuesAndKeys) {
    const QString key = kFirm + "\\Selvac";
    ASSERT_TRUE(reg.setValue(HKEY_LOCAL_MACHINE, key, "Path", "/opt/s", REG_SZ));
    // Written as "Path", deleted as "path": value names ignore case as well. The second try fails
    // because the value is gone.
    EXPECT_TRUE(reg.deleteValueName(HKEY_LOCAL_MACHINE, key, "path"));
    EXPECT_FALSE(reg.deleteValueName(HKEY_LOCAL_MACHINE, key, "path"));
    // Keys have to be deleted from the bottom up; the firm's key is refused as long as Selvac is
    // below it.
    EXPECT_FALSE(reg.deleteKey(HKEY_LOCAL_MACHINE, kFirm)); // has a sub key
    EXPECT_TRUE(reg.deleteKey(HKEY_LOCAL_MACHINE, key));
    EXPECT_FALSE(reg.SubKeyExists(HKEY_LOCAL_MACHINE, key));
    EXPECT_FALSE(reg.deleteKey(HKEY_LOCAL_MACHINE, key));
}
