// Site files and orography files: round trips, the default site, and damaged or
// hostile files refused with the current site kept.
#include "wind/engine/WindSiteFile.h"

#include "FileSizeLimit.h"
#include "platform/files/WholeRead.h"
#include "TestSupport.h"
#include "wind/engine/OrographyTable.h"
#include "wind/engine/TGln2_2X.h"
#include "WindSiteSupport.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QScopeGuard>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using testsupport::readAll;
using testsupport::writeAll;

namespace {

QString engineSettings() {
    return testsupport::freshFolder("windengine") + "/WindEngine.ini";
}

QByteArray orographyLines(int skipBearing = -1) {
    QByteArray bytes = "# bearing height co\r\n";
    for (int b = 0; b < 360; b += 30) {
        if (b == skipBearing) continue;
        bytes += QByteArray::number(b) + " 0 1.1\r\n" + QByteArray::number(b) + " 20 1.3  # crest\r\n";
    }
    return bytes;
}

// Runs f, freeing it if it blocks opening the FIFO for reading (a writer that opens
// and closes at once gives the reader an empty file); true when it had to be freed.
bool blockedOnFifo(const QString& fifo, const std::function<void()>& f) {
    std::atomic<bool> done{false}, freed{false};
    std::thread watcher([&] {
        const QByteArray name = QFile::encodeName(fifo);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            // Succeeds only while a reader has the FIFO open.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                freed = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    f();
    done = true;
    watcher.join();
    return freed;
}

} // namespace

TEST(WindSiteFile, WriteAndReadGiveTheSameSite) {
    std::mt19937 rng(54);
    const QString folder = testsupport::freshFolder("sites");
    for (int run = 0; run < 40; ++run) {
        WindSite site = windtest::randomSite(rng);
        const WindOptions options = windtest::randomOptions(rng);
        if (run == 0) site.Title = " \"quoted\" and spaced ";
        if (run == 1) site.Title = QString::fromUtf8("Caf\u00e9 \u00b0 \u00a3");
        if (run == 2) site.MapNote = QStringLiteral("synthetic map data - not for design");
        const QString path = folder + QStringLiteral("/site%1.GLN").arg(run);
        ASSERT_TRUE(WindSiteFile::save(path, site, options));
        const auto back = WindSiteFile::read(path);
        ASSERT_TRUE(back) << run;
        EXPECT_EQ(back->site, site) << run;
        EXPECT_EQ(back->options, options) << run;
    }
}

TEST(WindSiteFile, TheFileIsWindows1252TextWithCrLf) {
    const QByteArray bytes = WindSiteFile::toBytes(WindSite::defaultSite(), WindSite::defaultOptions());
    EXPECT_TRUE(
        bytes.startsWith("[Site]\r\nFormat=Orlesk wind site 1\r\nSiteID=SV000000\r\nTitle=Default site\r\n"
                         "BaseV=25.0\r\nBaseVConfirmed=0\r\nRisk=0.02\r\nSiteAltitude=0.0\r\nShFile=\r\n"
                         "[Options]\r\nSeason=0\r\nStartMonth=0\r\nTopogMode=0\r\nUnits=0\r\nUKSd=1\r\n"
                         "Obstructions=1\r\nAltitudeFactor=1\r\nAirDensity=1.226\r\n[Direction0]\r\n"
                         "Bands=2:1.0,0:200.0\r\nCrestHeight=0.0\r\n"))
        << bytes.left(400).constData();
    WindSite site = WindSite::defaultSite();
    site.Title = QString::fromUtf8("\u00b0");
    EXPECT_TRUE(WindSiteFile::toBytes(site, WindSite::defaultOptions()).contains("Title=\xb0\r\n"));
    // Only a site made from marked map data writes its note.
    EXPECT_FALSE(bytes.contains("MapNote"));
    site.MapNote = QStringLiteral("synthetic map data - not for design");
    EXPECT_TRUE(WindSiteFile::toBytes(site, WindSite::defaultOptions())
                    .contains("ShFile=\r\nMapNote=synthetic map data - not for design\r\n"));
}

TEST(WindSiteFile, LoadAndSaveThroughTheEngine) {
    const QString folder = testsupport::freshFolder("sites");
    TGln2_2X engine(nullptr, engineSettings());
    std::mt19937 rng(3);
    const WindSite site = windtest::randomSite(rng);
    WindOptions options = windtest::randomOptions(rng);
    ASSERT_TRUE(engine.setSite(site, options));
    ASSERT_TRUE(engine.SaveSite(folder + "/a.gln"));
    TGln2_2X other(nullptr, engineSettings());
    ASSERT_TRUE(other.LoadSite(folder + "/a.gln"));
    EXPECT_EQ(other.site(), site);
    EXPECT_EQ(other.options(), options);
    EXPECT_EQ(other.Units(), options.Units);

    EXPECT_TRUE(other.SetDefaultSite());
    EXPECT_EQ(other.site(), WindSite::defaultSite());
    EXPECT_EQ(other.options(), options); // the options stay the user's
}

// Every refused file leaves the site on screen as it was.
TEST(WindSiteFile, DamagedAndHostileFilesAreRefused) {
    const QString folder = testsupport::freshFolder("sites");
    std::mt19937 rng(11);
    const WindSite current = windtest::randomSite(rng);
    const WindOptions currentOptions = windtest::randomOptions(rng);
    const QByteArray good = WindSiteFile::toBytes(WindSite::defaultSite(), WindSite::defaultOptions());
    const auto withSite = [](const std::function<void(WindSite&, WindOptions&)>& change) {
        WindSite site = WindSite::defaultSite();
        WindOptions options = WindSite::defaultOptions();
        change(site, options);
        return WindSiteFile::toBytes(site, options); // written without checks
    };
    const auto replaced = [&](const char* from, const char* to) {
        QByteArray bytes = good;
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    writeAll(folder + "/nobearing.txt", orographyLines(90));
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "[Site] Format is missing"},
        {"cut short", good.left(good.size() / 2), "[Direction"},
        {"another format line", replaced("Orlesk wind site 1", "Orlesk wind site 2"), "[Site] Format is not"},
        {"binary junk", QByteArray(4000, '\xff'), "[Site] Format is missing"},
        {"basic wind speed 250", withSite([](WindSite& s, WindOptions&) { s.BaseV = 250; }),
         "Basic wind speed"},
        {"basic wind speed 0", replaced("BaseV=25.0", "BaseV=0"), "Basic wind speed must be above 0"},
        {"risk of 0", withSite([](WindSite& s, WindOptions&) { s.Risk = 0; }), "Annual risk"},
        {"risk of 1", withSite([](WindSite& s, WindOptions&) { s.Risk = 1; }), "Annual risk"},
        {"risk not a number", replaced("Risk=0.02", "Risk=abc"), "[Site] Risk is not a number"},
        {"basic wind speed NaN", replaced("BaseV=25.0", "BaseV=nan"), "[Site] BaseV is not a number"},
        {"altitude infinite", replaced("SiteAltitude=0.0", "SiteAltitude=1e999"),
         "SiteAltitude is not a number"},
        {"season 6", replaced("Season=0", "Season=6"), "Season must be"},
        {"flag of 2", replaced("UKSd=1", "UKSd=2"), "[Options] UKSd is not 0 or 1"},
        {"title too long", withSite([](WindSite& s, WindOptions&) { s.Title = QString(256, 'x'); }),
         "Site title"},
        {"21 bands", withSite([](WindSite& s, WindOptions&) {
             s.Direction[3].Bands.clear();
             for (int i = 1; i <= 21; ++i)
                 s.Direction[3].Bands.append({2, double(i)});
         }),
         "[Direction3] Bands holds more than 20 bands"},
        {"distances that decrease", withSite([](WindSite& s, WindOptions&) {
             s.Direction[4].Bands = {{2, 5}, {3, 1}, {0, 200}};
         }),
         "the distances must increase"},
        {"a band beyond 200 km", withSite([](WindSite& s, WindOptions&) {
             s.Direction[4].Bands = {{2, 5}, {0, 250}};
         }),
         "the distances must increase"},
        {"category 7", withSite([](WindSite& s, WindOptions&) {
             s.Direction[0].Bands = {{7, 200}};
         }),
         "map category"},
        {"bands not a list", replaced("Bands=2:1.0,0:200.0", "Bands=2-1.0"),
         "is not a list of category:distance"},
        {"a feature with no upwind length", withSite([](WindSite& s, WindOptions&) {
             s.Direction[2].CrestHeight = 20;
             s.Direction[2].UpwindLength = 0;
         }),
         "Upwind length must be above 0"},
        {"a negative obstruction height",
         withSite([](WindSite& s, WindOptions&) { s.Direction[9].ObstHeight = -1; }), "Obstruction height"},
        {"a missing direction", replaced("[Direction11]", "[Direction12]"), "[Direction11] Bands is missing"},
        {"orography file missing", withSite([](WindSite& s, WindOptions& o) {
             s.ShFile = "missing.txt";
             o.TopogMode = 1;
         }),
         "cannot read the orography file"},
        {"orography file lacking a bearing", withSite([](WindSite& s, WindOptions& o) {
             s.ShFile = "nobearing.txt";
             o.TopogMode = 1;
         }),
         "no factor for bearing 90"},
    };
    TGln2_2X engine(nullptr, engineSettings());
    for (const Case& c : cases) {
        ASSERT_TRUE(engine.setSite(current, currentOptions));
        const QString path = folder + "/bad.gln";
        writeAll(path, c.bytes);
        EXPECT_FALSE(engine.LoadSite(path)) << c.what;
        EXPECT_TRUE(engine.lastError().contains(QLatin1String(c.reason)))
            << c.what << ": " << engine.lastError().toStdString();
        EXPECT_EQ(engine.site(), current) << c.what;
        EXPECT_EQ(engine.options(), currentOptions) << c.what;
    }
    EXPECT_FALSE(engine.LoadSite(folder + "/none.gln"));
    writeAll(folder + "/huge.gln", good + QByteArray(WindSiteFile::MaxFileSize, ';'));
    EXPECT_FALSE(engine.LoadSite(folder + "/huge.gln"));
    EXPECT_TRUE(engine.lastError().contains("too large"));
    EXPECT_EQ(engine.site(), current);
}

TEST(WindSiteFile, AFailedSaveKeepsTheOldFile) {
    const QString folder = testsupport::freshFolder("sites");
    const QString path = folder + "/site.GLN";
    TGln2_2X engine(nullptr, engineSettings());
    ASSERT_TRUE(engine.SaveSite(path));
    const QByteArray old = readAll(path);
    ASSERT_TRUE(engine.setTitle("Changed"));
    const auto child = testsupport::runWithFileSizeLimit(
        100, [&] { return engine.SaveSite(path) ? QStringLiteral("saved") : engine.lastError(); });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.text, "the file would be larger than the system allows");
    EXPECT_EQ(readAll(path), old);
    EXPECT_FALSE(engine.SaveSite(folder + "/no/such/folder/site.GLN"));
    EXPECT_EQ(engine.lastError(), "the folder does not exist");
    ASSERT_TRUE(engine.SaveSite(path));
    EXPECT_EQ(engine.lastError(), QString());
}

TEST(WindSiteFile, TopographyFromAnExternalFile) {
    const QString folder = testsupport::freshFolder("sites");
    writeAll(folder + "/hill.txt", orographyLines());
    TGln2_2X engine(nullptr, engineSettings());
    ASSERT_TRUE(engine.setShFile(folder + "/hill.txt"));
    ASSERT_TRUE(engine.setTopogMode(1));
    struct Case {
        float h;
        double co;
    } cases[] = {{-5, 1.1}, {0, 1.1}, {10, 1.2}, {15, 1.25}, {20, 1.3}, {500, 1.3}};
    for (const Case& c : cases) {
        engine.setH(c.h);
        engine.Calculate();
        EXPECT_NEAR(engine.TopoIncrement(7), c.co - 1, 1e-6) << c.h;
    }
    EXPECT_FALSE(engine.setShFile("")); // the topography still comes from it

    // Saved with a name beside the site, it is read from there again.
    WindSite site = engine.site();
    site.ShFile = "hill.txt";
    ASSERT_TRUE(WindSiteFile::save(folder + "/s.GLN", site, engine.options()));
    TGln2_2X other(nullptr, engineSettings());
    ASSERT_TRUE(other.LoadSite(folder + "/s.GLN")) << other.lastError().toStdString();
    EXPECT_EQ(other.ShFile(), "hill.txt");
    EXPECT_EQ(other.TopogMode(), 1);

    // Saved again beside it, the name stays as the file gave it; saved in
    // another folder (Save As), where "hill.txt" names no file, the site names
    // the one it was read with by its folder, and opened from there finds it.
    ASSERT_TRUE(other.SaveSite(folder + "/s.GLN"));
    EXPECT_TRUE(readAll(folder + "/s.GLN").contains("ShFile=hill.txt\r\n"));
    const QString elsewhere = testsupport::freshFolder("sites-elsewhere");
    ASSERT_TRUE(other.SaveSite(elsewhere + "/s.GLN")) << other.lastError().toStdString();
    TGln2_2X moved(nullptr, engineSettings());
    ASSERT_TRUE(moved.LoadSite(elsewhere + "/s.GLN")) << moved.lastError().toStdString();
    EXPECT_EQ(moved.ShFile(), QDir::cleanPath(folder + "/hill.txt"));
    EXPECT_EQ(moved.TopogMode(), 1);
    EXPECT_EQ(other.ShFile(), moved.ShFile());
    // Saved from there beside it again, the name it now has stays.
    ASSERT_TRUE(moved.SaveSite(elsewhere + "/t.GLN"));
    EXPECT_EQ(moved.ShFile(), QDir::cleanPath(folder + "/hill.txt"));

    for (const QByteArray& bad : {QByteArray("0 0 1.1\r\n"), orographyLines() + "45 0 1.1\r\n",
                                  orographyLines() + "30 0 0.9\r\n", orographyLines() + "30 x 1.1\r\n",
                                  orographyLines() + "30 0 1.1 7\r\n", orographyLines() + "nan 0 1.1\r\n"}) {
        EXPECT_FALSE(OrographyTable::parse(bad)) << bad.right(20).constData();
    }
}

// A site or orography file the disk fails to give whole: cut at a line's end,
// the part read would be a site whose later directions took default values.
TEST(WindSiteFile, AFileTheDiskFailsPartWayThroughIsRefusedAndTheSiteKept) {
    const QString folder = testsupport::freshFolder("sites");
    std::mt19937 rng(21);
    TGln2_2X engine(nullptr, engineSettings());
    ASSERT_TRUE(engine.setSite(windtest::randomSite(rng), windtest::randomOptions(rng)));
    ASSERT_TRUE(engine.SaveSite(folder + "/a.GLN"));
    const QByteArray bytes = readAll(folder + "/a.GLN");
    writeAll(folder + "/hill.txt", orographyLines());

    TGln2_2X other(nullptr, engineSettings());
    const WindSite held = windtest::randomSite(rng);
    ASSERT_TRUE(other.setSite(held, engine.options()));
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    files::readfailure::failAfter(bytes.indexOf("[Direction6]"));
    EXPECT_FALSE(other.LoadSite(folder + "/a.GLN"));
    EXPECT_TRUE(other.lastError().contains("cannot read " + folder + "/a.GLN (Input/output error)"))
        << other.lastError().toStdString();
    EXPECT_EQ(other.site(), held);

    files::readfailure::failAfter(40);
    QString error;
    EXPECT_FALSE(OrographyTable::load(folder + "/hill.txt", &error));
    EXPECT_EQ(error, "cannot read the orography file " + folder + "/hill.txt (Input/output error)");
    files::readfailure::failAfter(-1);
    EXPECT_TRUE(OrographyTable::load(folder + "/hill.txt"));
    EXPECT_TRUE(other.LoadSite(folder + "/a.GLN"));
    EXPECT_EQ(other.site(), engine.site());
}

// Site and orography files saved by a desktop editor as UTF-8 with a byte
// order mark, with LF line ends, read as the files they were.
TEST(WindSiteFile, FilesSavedByADesktopEditorRead) {
    QByteArray orography = orographyLines();
    orography = "\xEF\xBB\xBF" + orography.mid(orography.indexOf('\n') + 1); // a bearing on line 1
    orography.replace("\r\n", "\n");
    QString error;
    const std::optional<OrographyTable> table = OrographyTable::parse(orography, &error);
    ASSERT_TRUE(table) << error.toStdString();
    EXPECT_DOUBLE_EQ(table->factor(0, 0), 1.1);
    EXPECT_DOUBLE_EQ(table->factor(0, 20), 1.3);

    const QString folder = testsupport::freshFolder("sites");
    TGln2_2X engine(nullptr, engineSettings());
    ASSERT_TRUE(engine.setTitle(QString::fromUtf8("Ch\u00e2teau Hill")));
    ASSERT_TRUE(engine.SaveSite(folder + "/s.GLN"));
    QByteArray edited = QString::fromLatin1(readAll(folder + "/s.GLN")).toUtf8();
    edited.replace("\r\n", "\n");
    writeAll(folder + "/s.GLN", "\xEF\xBB\xBF" + edited);
    TGln2_2X other(nullptr, engineSettings());
    ASSERT_TRUE(other.LoadSite(folder + "/s.GLN")) << other.lastError().toStdString();
    EXPECT_EQ(other.Title(), QString::fromUtf8("Ch\u00e2teau Hill"));
}

// A FIFO named as a site file or an orography file is refused without waiting on it.
TEST(WindSiteFile, AFifoIsRefusedWithoutWaiting) {
    const QString folder = testsupport::freshFolder("sites");
    const QString fifo = folder + "/pipe.GLN";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    TGln2_2X engine(nullptr, engineSettings());
    ASSERT_TRUE(engine.setTitle("Before"));
    bool loaded = true;
    EXPECT_FALSE(blockedOnFifo(fifo, [&] { loaded = engine.LoadSite(fifo); }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(engine.lastError(), fifo + " is not a file");
    EXPECT_EQ(engine.Title(), "Before");

    bool named = true;
    EXPECT_FALSE(blockedOnFifo(fifo, [&] { named = engine.setShFile(fifo); }));
    EXPECT_FALSE(named);
    EXPECT_TRUE(engine.ShFile().isEmpty());

    // A site file naming the FIFO as its orography file.
    WindSite site = engine.site();
    site.ShFile = "pipe.GLN";
    WindOptions options = engine.options();
    options.TopogMode = 1;
    ASSERT_TRUE(WindSiteFile::save(folder + "/s.GLN", site, options));
    EXPECT_FALSE(blockedOnFifo(fifo, [&] { loaded = engine.LoadSite(folder + "/s.GLN"); }));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(engine.lastError().contains("cannot read the orography file"))
        << engine.lastError().toStdString();
    EXPECT_EQ(engine.Title(), "Before");
}

// Mutated site files: no crash, no hang, and any file accepted gives finite results.
TEST(WindSiteFile, FuzzedFilesNeverBreakTheReader) {
    std::mt19937 rng(1991);
    const QByteArray seed = WindSiteFile::toBytes(windtest::randomSite(rng), windtest::randomOptions(rng));
    const char* tokens[] = {
        "=",    "\r\n",         "[",      "]",   ",",   ":", "-", "1e308", "nan", "999999999999", "\"",
        "\x00", "[Direction3]", "Bands=", "0:0", "\xff"};
    TGln2_2X engine(nullptr, engineSettings());
    int accepted = 0;
    for (int run = 0; run < 20000; ++run) {
        QByteArray bytes = seed;
        const int edits = windtest::whole(rng, 1, 8);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const int at = windtest::whole(rng, 0, int(bytes.size()) - 1);
            switch (windtest::whole(rng, 0, 4)) {
            case 0:
                bytes[at] = char(windtest::whole(rng, 0, 255));
                break;
            case 1:
                bytes.remove(at, windtest::whole(rng, 1, 40));
                break;
            case 2:
                bytes.insert(at, tokens[windtest::whole(rng, 0, std::size(tokens) - 1)]);
                break;
            case 3:
                bytes.truncate(at);
                break;
            case 4:
                bytes.insert(at, bytes.mid(windtest::whole(rng, 0, int(bytes.size()) - 1), 200));
                break;
            }
        }
        const auto contents = WindSiteFile::parse(bytes);
        if (!contents) continue;
        ++accepted;
        ASSERT_TRUE(contents->site.problem().isEmpty());
        if (contents->options.TopogMode == 1) continue; // would need its orography file
        ASSERT_TRUE(engine.setSite(contents->site, contents->options));
        for (float h : {0.0f, 10.0f, 1e6f}) {
            engine.setH(h);
            engine.Calculate();
            for (int r = 0; r < int(IWindEngine::DirResult::Count); ++r)
                for (int d = 0; d < 12; ++d)
                    ASSERT_TRUE(std::isfinite(engine.result(IWindEngine::DirResult(r), d)))
                        << bytes.constData();
            ASSERT_TRUE(std::isfinite(engine.StdSpeed()));
        }
    }
    EXPECT_GT(accepted, 100); // the mutations do reach the calculation
}
