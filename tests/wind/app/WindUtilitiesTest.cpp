// The wind program's utility units: list texts and the string text device, the settings
// file's keys, the version block parser, the Windows version table and help pages.
#include "platform/ini/IniFile.h"
#include "wind/app/QWLUtils.h"
#include "wind/app/StringTextDevice.h"
#include "wind/app/TVersionInfo.h"
#include "wind/app/WindLists.h"
#include "wind/app/WindSettings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QTextStream>

using namespace windlists;

TEST(WindLists, ScrollBarPositionsAndSnapping) {
    struct Case {
        int position;
        double value;
    } cases[] = {{0, 1.0}, {500, 31.5}, {1000, 1000.0}, {100, 2.0}, {333, 10.0}, {400, 15.8}, {700, 126.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(scrollValue(c.position), c.value) << c.position;
    EXPECT_EQ(valueText(scrollValue(1000)), "1000.0");
    EXPECT_EQ(scrollPosition(std::sqrt(1000.0)), 500);
    EXPECT_EQ(scrollPosition(31.5), 499);
    EXPECT_EQ(scrollPosition(1), 0);
    EXPECT_EQ(scrollPosition(1000), 1000);
    EXPECT_EQ(scrollPosition(0), 0); // no logarithm: the start of the scale
    EXPECT_EQ(scrollPosition(-5), 0);
    EXPECT_EQ(scrollPosition(5000), 1000);
}

TEST(WindLists, TextsOfValuesAndLists) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{5, "5.0"}, {31.5, "31.5"}, {12.25, "12.3"}, {123.45, "123.5"},   {1234.5, "1235.0"},
                 {0, "0.0"}, {0.04, "0.0"},  {-2.5, "-2.5"},  {12345, "1.235E+04"}};
    for (const Case& c : cases)
        EXPECT_EQ(valueText(c.value), QLatin1String(c.text)) << c.value;
    EXPECT_EQ(listText({5, 20, 50}), "3,5.0,20.0,50.0");
    QList<float> many(100, 123.5f);
    EXPECT_EQ(listText(many).size(), 255);
}

TEST(WindLists, ReadingAListFillsWhatItCould) {
    QList<float> list{1, 2};
    EXPECT_TRUE(ReadList("3,10,20,50", list));
    EXPECT_EQ(list, QList<float>({10, 20, 50}));
    EXPECT_TRUE(ReadList("8,2,5,10,15,20,30,50,100", list));
    EXPECT_EQ(list, defaultHeights());
    EXPECT_TRUE(ReadList(" 2 ,\t1.5,\r\n2.5", list));
    EXPECT_EQ(list, QList<float>({1.5f, 2.5f}));
    EXPECT_FALSE(ReadList("3,10,x,50", list));
    EXPECT_EQ(list, QList<float>({10, 0, 0}));
    list = {7};
    EXPECT_FALSE(ReadList("x,1", list));
    EXPECT_EQ(list, QList<float>{7}); // a bad count leaves the list
    EXPECT_FALSE(ReadList("-1,5", list));
    EXPECT_FALSE(ReadList("", list));
    EXPECT_EQ(list, QList<float>{7});
    EXPECT_FALSE(ReadList("4,1,2", list)); // fewer numbers than the count
    EXPECT_EQ(list, QList<float>({1, 2, 0, 0}));
    EXPECT_FALSE(ReadList("2000000000,1", list)); // no list that long fits the text
    EXPECT_TRUE(ReadList("0", list));
    EXPECT_FALSE(usable(list));
    EXPECT_FALSE(usable({5, 0}));
    EXPECT_TRUE(usable({5, 0.5}));
}

TEST(WindLists, SortAscendingSwapsOnlyTheEntriesGiven) {
    QList<float> list{30, 10, 20, 5};
    SortAscending(list, 2);
    EXPECT_EQ(list, QList<float>({10, 20, 30, 5}));
    SortAscending(list, 3);
    EXPECT_EQ(list, QList<float>({5, 10, 20, 30}));
    QList<float> empty;
    SortAscending(empty, -1);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(StringTextDevice, ReadsSeparatedTextAsLinesAndWritesUpTo255) {
    QString text = QStringLiteral("3,2.5,10,20");
    StringTextDevice* device = nullptr;
    AssignStringText(device, text, 255, QLatin1Char(','));
    std::unique_ptr<StringTextDevice> owner(device);
    ASSERT_TRUE(device->open(QIODevice::ReadOnly));
    QTextStream in(device);
    QStringList lines;
    while (!in.atEnd())
        lines << in.readLine();
    EXPECT_EQ(lines, QStringList({"3", "2.5", "10", "20"}));
    EXPECT_EQ(text, "3,2.5,10,20"); // the bound text is not changed
    device->close();

    QString empty;
    StringTextDevice reader(empty, 255, QLatin1Char(','));
    reader.open(QIODevice::ReadOnly);
    QTextStream none(&reader);
    EXPECT_TRUE(none.atEnd());

    // More than one buffer's worth, and separators at the buffer's edge.
    QString longText;
    for (int i = 0; i < 60; ++i)
        longText += QString::number(i % 10) + QLatin1Char(',');
    StringTextDevice longReader(longText, 255, QLatin1Char(','));
    longReader.open(QIODevice::ReadOnly);
    QTextStream numbers(&longReader);
    int count = 0, sum = 0;
    for (int v; numbers >> v, numbers.status() == QTextStream::Ok;) {
        ++count;
        sum += v;
    }
    EXPECT_EQ(count, 60);
    EXPECT_EQ(sum, 6 * 45);

    QString written = QStringLiteral("old");
    StringTextDevice writer(written, 255, QLatin1Char(','));
    writer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(written.isEmpty());
    writer.write(QByteArray(300, 'x'));
    EXPECT_EQ(written.size(), 255);
    writer.close();
    QString appended = QStringLiteral("ab");
    StringTextDevice appender(appended, 255, QLatin1Char(','));
    appender.open(QIODevice::Append | QIODevice::WriteOnly);
    appender.write("cd");
    EXPECT_EQ(appended, "abcd");
}

TEST(WindSettingsFile, KeysInOrderAndTheirDefaults) {
    IniFile ini;
    WindSettings().write(ini);
    EXPECT_EQ(ini.toBytes(),
              QByteArray("[Screen]\r\nMaximized=1\r\n[Options]\r\nGuide=1\r\nBrowseMap=0\r\nAutoWiz=0\r\n"
                         "AutoSite=0\r\n[Reporting]\r\nGust=1\r\nMean=0\r\nStandard=1\r\nDirectional=0\r\n"
                         "DG=0\r\nV1=0\r\nHybrid=1\r\nQA=0\r\nSeason=0\r\nMonth=0\r\nTopog=0\r\nUnits=0\r\n"
                         "UKSd=1\r\nObstructions=1\r\nHeights=8,2,5,10,15,20,30,50,100\r\n"
                         "Diagonals=3,5,20,50\r\n"));
    EXPECT_EQ(WindSettings::read(IniFile()), WindSettings());
    const WindSettings read = WindSettings::read(IniFile::fromBytes(
        "[Options]\r\nGuide=True\r\nAutoWiz=2\r\n[Reporting]\r\nMean=1\r\nSeason=x\r\nUnits=1\r\n"
        "Heights=" +
        QByteArray(300, '1') + "\r\n"));
    EXPECT_TRUE(read.Guide); // "True" is not a number: the default
    EXPECT_TRUE(read.AutoWiz);
    EXPECT_TRUE(read.Mean);
    EXPECT_EQ(read.Season, 0);
    EXPECT_EQ(read.Units, 1);
    EXPECT_EQ(read.Heights.size(), 255);
}

namespace {

// A version resource as the platform lays it out: header and key at 0, the fixed file
// information at 40, the string file information at 92 (key at 98), the first string
// table at 128 (key at 134), its strings from 152.
QByteArray versionBlock(const QList<std::pair<QString, QString>>& strings,
                        const char* firstChild = "StringFileInfo", const char* rootKey = "VS_VERSION_INFO") {
    QByteArray b(152, '\0');
    const auto putWide = [&](qsizetype at, const QString& text) {
        for (int i = 0; i < text.size(); ++i)
            qToLittleEndian<quint16>(text[i].unicode(), b.data() + at + 2 * i);
    };
    putWide(6, QString::fromLatin1(rootKey));
    qToLittleEndian<quint32>(0xFEEF04BD, b.data() + 40);
    qToLittleEndian<quint32>(0x00020003, b.data() + 48); // 2.3
    qToLittleEndian<quint32>(0x00040005, b.data() + 52); // 4.5
    qToLittleEndian<quint32>(0x00010000, b.data() + 56);
    qToLittleEndian<quint32>(0x00000000, b.data() + 60);
    putWide(98, QString::fromLatin1(firstChild));
    putWide(134, QStringLiteral("080904E4"));
    for (const auto& [key, value] : strings) {
        const qsizetype start = b.size();
        b.append(6 + 2 * (key.size() + 1), '\0');
        putWide(start + 6, key);
        while (b.size() % 4)
            b.append('\0');
        const qsizetype valueAt = b.size();
        b.append(2 * (value.size() + 1), '\0');
        putWide(valueAt, value);
        qToLittleEndian<quint16>(quint16(b.size() - start), b.data() + start);
        while (b.size() % 4)
            b.append('\0');
    }
    qToLittleEndian<quint16>(quint16(b.size() - 128), b.data() + 128);
    return b;
}

} // namespace

TEST(TVersionInfo, ParsesTheStringTableOfAVersionBlock) {
    const QByteArray block = versionBlock(
        {{"CompanyName", "Orlesk"}, {"FileVersion", "2.3.4.5"}, {"Comments", ""}, {"ProductName", "Galern"}});
    const TVersionInfo info = TVersionInfo::fromBlock("/opt/galern", block);
    EXPECT_EQ(info.Keys(),
              QStringList({"CompanyName=Orlesk", "FileVersion=2.3.4.5", "Comments=", "ProductName=Galern"}));
    EXPECT_EQ(info.ExecutableFileName(), "/opt/galern");
    EXPECT_EQ(info.CompanyName(), "Orlesk");
    EXPECT_EQ(info.FileVersion(), "2.3.4.5");
    EXPECT_EQ(info.LegalCopyright(), "");     // no such entry
    EXPECT_EQ(info.value("fileversion"), ""); // keys are looked up with their case
    EXPECT_EQ(info.FileVersionHigh(), 0x00020003);
    EXPECT_EQ(info.FileVersionLow(), 0x00040005);
    EXPECT_EQ(info.ProductVersionHigh(), 0x00010000);

    const TVersionInfo none =
        TVersionInfo::fromBlock("/opt/galern", versionBlock({}, "StringFileInfo", "NOT_A_BLOCK"));
    EXPECT_EQ(none.FileVersion(), "--not available--");
    EXPECT_EQ(none.ExecutableFileName(), "/opt/galern");
    EXPECT_EQ(none.FileVersionHigh(), -1);
    EXPECT_EQ(none.ProductVersionLow(), -1);

    try {
        TVersionInfo::fromBlock("x", versionBlock({{"A", "b"}}, "VarFileInfo"));
        FAIL() << "a block whose first child is not the string information was accepted";
    } catch (const VersionBlockError& e) {
        EXPECT_EQ(e.message, "Unrecognised version block");
    }
    // A damaged table never reads beyond the block or loops.
    QByteArray cut = block.left(170);
    EXPECT_NO_THROW(TVersionInfo::parseBlock(cut));

    const TVersionInfo ours = TVersionInfo::forThisProgram();
    EXPECT_EQ(ours.FileVersion(), QStringLiteral(ORLESK_WIND_VERSION));
    EXPECT_EQ(ours.ProductName(), "Galern");
    EXPECT_EQ(ours.CompanyName(), "Orlesk");
    EXPECT_FALSE(ours.FileDescription().isEmpty());
}

TEST(QWLUtils, WindowsVersionTableAndAdministrators) {
    using V = QWLUtils::OsVersion;
    struct Case {
        V version;
        int code;
    } cases[] = {{{V::Windows95Family, 4, 0, ""}, 1},    {{V::Windows95Family, 4, 10, " B"}, 2},
                 {{V::Windows95Family, 4, 10, " A"}, 3}, {{V::Windows95Family, 4, 90, ""}, 5},
                 {{V::WindowsNT, 3, 51, ""}, 4},         {{V::WindowsNT, 4, 0, ""}, 4},
                 {{V::WindowsNT, 5, 0, ""}, 6},          {{V::WindowsNT, 5, 1, ""}, 7},
                 {{V::WindowsNT, 5, 2, ""}, 0},          {{V::WindowsNT, 6, 1, ""}, 8},
                 {{V::WindowsNT, 10, 0, ""}, 0},         {{V::Other, 6, 0, ""}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(QWLUtils::WindowsVersionCode(c.version), c.code)
            << c.version.platform << " " << c.version.major << "." << c.version.minor;
    const QList<QWLUtils::Sid> admin{{1, {0}}, {5, {32, 544}}};
    const QList<QWLUtils::Sid> users{{5, {32, 545}}, {5, {544}}};
    EXPECT_TRUE(QWLUtils::IsAdministrator(&admin));
    EXPECT_FALSE(QWLUtils::IsAdministrator(&users));
    EXPECT_FALSE(QWLUtils::IsAdministrator(nullptr));
    EXPECT_TRUE(QWLUtils::FirmDataFolder().endsWith("/Orlesk/"));
    EXPECT_TRUE(QWLUtils::ProgramSettingsPath().endsWith("/Orlesk/Galern2_2/Galern2_2.ini"));
}

// The settings file of a user of the old program, copied across with its name
// in capitals, is the program's own: read and written there, never ignored
// for a new one beside it.
TEST(QWLUtils, ASettingsFileBroughtWithItsNameInCapitalsIsTheProgramsOwn) {
    const QString folder = QWLUtils::FirmDataFolder() + "Galern2_2/";
    QDir().mkpath(folder);
    QFile::remove(folder + "Galern2_2.ini");
    QFile brought(folder + "GALERN2_2.INI");
    ASSERT_TRUE(brought.open(QIODevice::WriteOnly));
    brought.close();
    EXPECT_EQ(QWLUtils::ProgramSettingsPath().toStdString(), (folder + "GALERN2_2.INI").toStdString());
    brought.remove();
    EXPECT_EQ(QWLUtils::ProgramSettingsPath().toStdString(), (folder + "Galern2_2.ini").toStdString());
}
