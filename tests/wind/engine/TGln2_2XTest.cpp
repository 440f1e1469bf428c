// The wind engine: its results against hand-checked values, the identities between
// them, finite results for any height and diagonal, properties and events.
#include "wind/engine/TGln2_2X.h"

#include "platform/files/AtomicFile.h"
#include "TestSupport.h"
#include "WindSiteSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QFile>

namespace {

using R = IWindEngine::DirResult;
constexpr int North = 0, WestSouthWest = 8; // wind from 0 and 240 degrees

// An engine whose settings file is one the test controls (none unless written).
struct Engine : TGln2_2X {
    explicit Engine(const QString& parameters = testsupport::freshFolder("windengine") + "/WindEngine.ini")
        : TGln2_2X(nullptr, parameters) {}
    void at(float h, float a) {
        setH(h);
        setA(a);
        Calculate();
    }
};

WindSite siteWithBands(QList<windformulas::TerrainBand> bands) {
    WindSite site = WindSite::defaultSite();
    for (auto& direction : site.Direction)
        direction.Bands = bands;
    return site;
}

} // namespace

// The stick a site was read from is pulled out, its mount folder left behind,
// empty, on the disk beneath: the site is not saved there, where it would be
// hidden under the stick once it is back, and the save says why. A site file
// deleted from a disk still there is saved again, and so is one saved under
// another name.
TEST(WindEngine, ASiteWhoseStickIsPulledOutIsNotSavedOntoTheDiskBeneath) {
    Engine engine;
    const QString folder = testsupport::freshFolder("stick");
    const QString path = folder + "/site.GLN";
    ASSERT_TRUE(engine.setTitle(QStringLiteral("On the stick")));
    ASSERT_TRUE(engine.SaveSite(path));
    ASSERT_TRUE(engine.LoadSite(path));
    struct Pulled {
        Pulled() {
            files::AtomicFile::setIdentityForTests([](files::FileIdentity& id) { id.device += 1; });
        }
        ~Pulled() { files::AtomicFile::setIdentityForTests({}); }
    };
    {
        Pulled stick;
        ASSERT_TRUE(QFile::remove(path)); // gone from sight with the stick
        EXPECT_FALSE(engine.SaveSite(path));
        EXPECT_EQ(engine.lastError(), "the disk is no longer connected");
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(engine.SaveSite(folder + "/elsewhere.GLN")) << "a name of its own is the user's choice";
    }
    ASSERT_TRUE(engine.SaveSite(path));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(engine.SaveSite(path)) << engine.lastError().toStdString();
    EXPECT_TRUE(engine.LoadSite(path));
    EXPECT_EQ(engine.Title(), "On the stick");
}

TEST(WindEngine, DefaultSiteIsTheSafeOne) {
    Engine engine;
    EXPECT_EQ(engine.SiteID(), "SV000000");
    EXPECT_EQ(engine.Title(), "Default site");
    EXPECT_EQ(engine.BaseV(), 25.0f);
    EXPECT_EQ(engine.Risk(), 0.02f);
    EXPECT_EQ(engine.SiteAltitude(), 0.0f);
    EXPECT_EQ(engine.site(), WindSite::defaultSite());
    const WindDirectionData& d = engine.site().Direction[5];
    ASSERT_EQ(d.Bands.size(), 2);
    EXPECT_EQ(d.Bands[0].mapCategory, 2);
    EXPECT_EQ(d.Bands[0].outerDistance, 1.0);
    EXPECT_EQ(d.Bands[1].mapCategory, 0);
    EXPECT_EQ(d.Bands[1].outerDistance, 200.0);
    EXPECT_EQ(d.CrestHeight, 0);
    EXPECT_EQ(d.SiteLocation, 0);
    EXPECT_EQ(d.ObstSpacing, 100);
    EXPECT_EQ(d.ObstHeight, 0);
    EXPECT_EQ(d.BaseAltitude, 0);
    EXPECT_EQ(d.UpwindLength, 1000);
    EXPECT_EQ(d.DownwindLength, 1000);
    const WindOptions& o = engine.options();
    EXPECT_EQ(o.Season, 0);
    EXPECT_EQ(o.StartMonth, 0);
    EXPECT_EQ(o.TopogMode, 0);
    EXPECT_EQ(o.Units, 0);
    EXPECT_TRUE(o.UKSd);
    EXPECT_TRUE(o.Obstructions);
}

// The default site at 10 m: the sea 1 km upwind governs in every direction.
TEST(WindEngine, DefaultSiteResults) {
    Engine engine;
    engine.at(10, 5);
    const int d = WestSouthWest;
    EXPECT_NEAR(engine.DirEffective(d) / engine.TerrainFactor(d), 25.00, 0.005); // vb
    EXPECT_NEAR(engine.DirMean(d), 31.643, 0.0005);
    EXPECT_NEAR(engine.FactorSt(d) * engine.FactorTt(d), 0.1233, 0.00005); // Iv
    EXPECT_NEAR(engine.DirEffective(d), 43.19, 0.005);
    EXPECT_EQ(engine.DirGust1s(d), engine.DirEffective(d));
    EXPECT_NEAR(engine.GustFactor(d), 1.3649, 0.00005);
    EXPECT_NEAR(engine.PeakFactor(d), 2.960, 0.0005);
    EXPECT_NEAR(engine.TerrainFactor(d), 1.7276, 0.00005);
    EXPECT_NEAR(engine.DirTurbulence(d), 3.901, 0.0005);
    EXPECT_NEAR(engine.GustTime(d), 0.711, 0.0005);
    EXPECT_EQ(engine.SeaDistance(d), 1.0f);
    EXPECT_EQ(engine.TownDistance(d), 0.0f);
    EXPECT_EQ(engine.DirFactor(d), 1.0f);
    EXPECT_EQ(engine.HybSizeFactor(d), 1.0f);

    EXPECT_NEAR(engine.DirEffective(North) / engine.TerrainFactor(North), 19.50, 0.005);
    EXPECT_NEAR(engine.DirMean(North), 24.682, 0.0005);
    EXPECT_NEAR(engine.DirEffective(North), 33.69, 0.005);
    EXPECT_NEAR(engine.DgGust1s(North), 43.19, 0.005); // recommended values: no direction factor

    engine.at(10, 20);
    EXPECT_NEAR(engine.DirEffective(d), 42.42, 0.005);
    EXPECT_NEAR(engine.HybSizeFactor(d), 0.9649, 0.00005);
    engine.at(10, 50);
    EXPECT_NEAR(engine.DirEffective(d), 41.61, 0.005);
    EXPECT_NEAR(engine.HybSizeFactor(d), 0.9282, 0.00005);

    ASSERT_TRUE(engine.setUnits(1));
    engine.at(10, 5);
    EXPECT_NEAR(engine.DirEffective(d), 1143.4, 0.05);
    EXPECT_NEAR(engine.DirEffective(North), 695.7, 0.05);
    EXPECT_NEAR(engine.DgGust1s(d), 1165.8, 0.05);    // rho 1.25
    EXPECT_NEAR(engine.StdSpeed(), 1143.4, 0.05);     // no direction factor, sea governs
    EXPECT_NEAR(engine.PeakFactor(d), 2.960, 0.0005); // factors stay factors
}

TEST(WindEngine, OpenCountryAndTownCases) {
    Engine engine;
    ASSERT_TRUE(engine.setSite(siteWithBands({{2, 200}}), engine.options()));
    engine.at(10, 20);
    EXPECT_NEAR(engine.DirEffective(WestSouthWest), 37.32, 0.005);
    EXPECT_NEAR(engine.HybSizeFactor(WestSouthWest), 0.9472, 0.00005);
    EXPECT_NEAR(engine.DirGust1s(WestSouthWest), 38.34, 0.005);
    ASSERT_TRUE(engine.setUnits(1));
    engine.Calculate();
    EXPECT_NEAR(engine.DirGust1s(WestSouthWest), 901.2, 0.05);

    WindSite town = siteWithBands({{5, 200}});
    for (auto& direction : town.Direction) {
        direction.ObstHeight = 15;
        direction.ObstSpacing = 20;
    }
    ASSERT_TRUE(engine.setSite(town, WindSite::defaultOptions()));
    engine.at(30, 5);
    EXPECT_NEAR(engine.DisplHeight(WestSouthWest), 12, 1e-5);
    EXPECT_NEAR(engine.EffHeight(WestSouthWest), 18, 1e-5);
    EXPECT_NEAR(engine.DirMean(WestSouthWest), 16.93, 0.005);
    EXPECT_NEAR(engine.DirGust1s(WestSouthWest), 31.32, 0.005);
    EXPECT_EQ(engine.TownDistance(WestSouthWest), 200.0f);
    ASSERT_TRUE(engine.setObstructions(false));
    engine.Calculate();
    EXPECT_EQ(engine.DisplHeight(WestSouthWest), 0.0f);
}

// What the report relies on, in every direction of random sites.
TEST(WindEngine, IdentitiesHoldForRandomSites) {
    std::mt19937 rng(20261217);
    Engine engine;
    for (int run = 0; run < 300; ++run) {
        WindOptions options = windtest::randomOptions(rng);
        options.Units = 0;
        ASSERT_TRUE(engine.setSite(windtest::randomSite(rng), options));
        const float h = float(windtest::uniform(rng, 0, 300)), a = float(windtest::uniform(rng, 0, 100));
        engine.at(h, 5);
        float gust1s[12];
        for (int d = 0; d < 12; ++d)
            gust1s[d] = engine.DirEffective(d);
        engine.at(h, a);
        SCOPED_TRACE(testing::Message() << "run " << run << " H " << h << " A " << a);
        for (int d = 0; d < 12; ++d) {
            SCOPED_TRACE(d);
            const double vb = engine.BaseV() * double(engine.AltFactor(d)) * engine.DirFactor(d) *
                              engine.SeasonFactor() * engine.ProbFactor();
            const double eff = engine.DirEffective(d);
            EXPECT_NEAR(eff, double(engine.DirMean(d)) * engine.GustFactor(d), 1e-5 * eff);
            EXPECT_NEAR(eff, vb * engine.TerrainFactor(d), 1e-5 * eff);
            EXPECT_NEAR(eff,
                        engine.DirMean(d) *
                            (1 + double(engine.PeakFactor(d)) * engine.FactorSt(d) * engine.FactorTt(d)),
                        1e-4 * eff);
            EXPECT_EQ(engine.DirGust1s(d), gust1s[d]);
            EXPECT_LE(engine.HybSizeFactor(d), 1.0f);
            if (a <= 5) {
                EXPECT_EQ(engine.HybSizeFactor(d), 1.0f);
            }
            EXPECT_GE(engine.StdSpeed() * (1 + 1e-5), engine.DirGust1s(d) / engine.DirFactor(d));
            EXPECT_GE(engine.StdMaxHe(), engine.EffHeight(d));
            EXPECT_GE(engine.StdMaxSa(), engine.AltFactor(d));
            EXPECT_NEAR(engine.EffHeight(d) + engine.DisplHeight(d), h, 1e-4 * std::max(1.0f, h));
        }
        EXPECT_LE(engine.StdSizeFactor(), 1.0f);
    }
}

// Every result is finite whatever the height and diagonal, and for every option.
TEST(WindEngine, ResultsAreFiniteForAnyHeightAndDiagonal) {
    std::mt19937 rng(7);
    Engine engine;
    const float values[] = {0.0f, -1.0f, -1e6f, 1e-30f, 1e-6f, 0.5f, 5.0f, 1e6f, 3e38f};
    for (int run = 0; run < 20; ++run) {
        ASSERT_TRUE(engine.setSite(windtest::randomSite(rng), windtest::randomOptions(rng)));
        for (float h : values)
            for (float a : values) {
                engine.at(h, a);
                for (int r = 0; r < int(IWindEngine::StdResult::Count); ++r)
                    ASSERT_TRUE(std::isfinite(engine.result(IWindEngine::StdResult(r))))
                        << IWindEngine::name(IWindEngine::StdResult(r)) << " H " << h << " A " << a;
                for (int r = 0; r < int(R::Count); ++r)
                    for (int d = 0; d < 12; ++d)
                        ASSERT_TRUE(std::isfinite(engine.result(R(r), d)))
                            << IWindEngine::name(R(r)) << " d " << d << " H " << h << " A " << a;
            }
    }
}

TEST(WindEngine, PropertiesKeepTheirOldValueWhenRefused) {
    Engine engine;
    struct Case {
        const char* what;
        std::function<bool(Engine&)> set;
        std::function<QString(const Engine&)> read;
    } cases[] = {
        {"BaseV 250", [](Engine& e) { return e.setBaseV(250); },
         [](const Engine& e) { return QString::number(e.BaseV()); }},
        {"BaseV -1", [](Engine& e) { return e.setBaseV(-1); },
         [](const Engine& e) { return QString::number(e.BaseV()); }},
        {"Risk 0", [](Engine& e) { return e.setRisk(0); },
         [](const Engine& e) { return QString::number(e.Risk()); }},
        {"Risk 1", [](Engine& e) { return e.setRisk(1); },
         [](const Engine& e) { return QString::number(e.Risk()); }},
        {"SiteAltitude 6000", [](Engine& e) { return e.setSiteAltitude(6000); },
         [](const Engine& e) { return QString::number(e.SiteAltitude()); }},
        {"SiteID of 9", [](Engine& e) { return e.setSiteID("SV0000000"); },
         [](const Engine& e) { return e.SiteID(); }},
        {"Season 6", [](Engine& e) { return e.setSeason(6); },
         [](const Engine& e) { return QString::number(e.Season()); }},
        {"StartMonth 12", [](Engine& e) { return e.setStartMonth(12); },
         [](const Engine& e) { return QString::number(e.StartMonth()); }},
        {"TopogMode 3", [](Engine& e) { return e.setTopogMode(3); },
         [](const Engine& e) { return QString::number(e.TopogMode()); }},
        {"TopogMode 1 without a file", [](Engine& e) { return e.setTopogMode(1); },
         [](const Engine& e) { return QString::number(e.TopogMode()); }},
        {"ShFile that does not exist", [](Engine& e) { return e.setShFile("/no/such/file"); },
         [](const Engine& e) { return e.ShFile(); }},
        {"Units 2", [](Engine& e) { return e.setUnits(2); },
         [](const Engine& e) { return QString::number(e.Units()); }},
        {"BrowseMap -1", [](Engine& e) { return e.setBrowseMap(-1); },
         [](const Engine& e) { return QString::number(e.BrowseMap()); }},
        {"H NaN", [](Engine& e) { return e.setH(NAN); },
         [](const Engine& e) { return QString::number(e.H()); }},
        {"A infinite", [](Engine& e) { return e.setA(INFINITY); },
         [](const Engine& e) { return QString::number(e.A()); }},
        {"air density 2", [](Engine& e) { return e.setAirDensity(2); },
         [](const Engine& e) { return QString::number(e.options().AirDensity); }},
    };
    for (const Case& c : cases) {
        const QString before = c.read(engine);
        EXPECT_FALSE(c.set(engine)) << c.what;
        EXPECT_EQ(c.read(engine), before) << c.what;
    }
    EXPECT_TRUE(engine.setBaseV(30));
    EXPECT_EQ(engine.BaseV(), 30.0f);
    EXPECT_TRUE(engine.setSeason(3));
    EXPECT_EQ(engine.Season(), 3);
    EXPECT_TRUE(engine.setH(-4));
    EXPECT_EQ(engine.H(), -4.0f);
}

// The properties are single precision; the site keeps each value as its figures read,
// so a site file holds Risk=0.01, not the 0.009999999776482582 the single widens to.
TEST(WindEngine, SingleValuesAreKeptAsTheirFiguresRead) {
    Engine engine;
    ASSERT_TRUE(engine.setBaseV(25.3f));
    ASSERT_TRUE(engine.setRisk(0.01f));
    ASSERT_TRUE(engine.setSiteAltitude(123.4f));
    EXPECT_EQ(engine.site().BaseV, 25.3);
    EXPECT_EQ(engine.site().Risk, 0.01);
    EXPECT_EQ(engine.site().SiteAltitude, 123.4);
    EXPECT_EQ(engine.BaseV(), 25.3f);
}

TEST(WindEngine, DialogMethodsRaiseTheirEventsInOrder) {
    Engine engine;
    QStringList events;
    QObject::connect(&engine, &IWindEngine::OnSelected, [&] { events << "selected"; });
    QObject::connect(&engine, &IWindEngine::OnBrowsed, [&] { events << "browsed"; });
    QObject::connect(&engine, &IWindEngine::OnSiteBuilt, [&] {
        events << "built";
        engine.RunWizard(); // as the program does, from inside the handler
        events << "after wizard";
    });
    QObject::connect(&engine, &IWindEngine::OnWizardRun, [&] { events << "wizard run"; });
    QObject::connect(&engine, &IWindEngine::OnEdited, [&] { events << "edited"; });
    QObject::connect(&engine, &IWindEngine::OnSelected, &engine, &IWindEngine::BuildSite);
    QObject::connect(&engine, &IWindEngine::OnBrowsed, &engine, &IWindEngine::BuildSite);
    const WindSite before = engine.site();

    engine.EnterNGR();
    engine.BrowseSite();
    engine.EditSite();
    engine.SetOptions();
    EXPECT_EQ(events, QStringList({"selected", "built", "wizard run", "after wizard", "browsed", "built",
                                   "wizard run", "after wizard", "edited"}));
    EXPECT_EQ(engine.site(), before); // without dialogs nothing changes

    // A dialog the user cancels raises nothing.
    struct Cancelling : IWindEngineUi {
        bool EditSite(TGln2_2X&) override { return false; }
    } cancelling;
    engine.setUi(&cancelling);
    events.clear();
    engine.EditSite();
    EXPECT_TRUE(events.isEmpty());
}

TEST(WindEngine, SeasonFactorsComeFromTheEngineSettings) {
    const QString folder = testsupport::freshFolder("windengine");
    testsupport::writeAll(folder + "/WindEngine.ini",
                          "[SeasonFactors]\r\nWinter6=0.95\r\nMonths1=0.5,0.6,0.7,0.8,0.9,1,1,1,1,1,1,1\r\n"
                          "[Firm]\r\nName=Wind Co\r\nEmail=a@b.c\r\n");
    Engine engine(folder + "/WindEngine.ini");
    EXPECT_EQ(engine.FirmName(), "Wind Co");
    EXPECT_EQ(engine.FirmEmail(), "a@b.c");
    EXPECT_EQ(engine.FirmPhone(), "");
    struct Case {
        int season, month;
        double factor;
        bool noted;
    } cases[] = {
        {0, 0, 1.0, false}, {1, 0, 0.95, false}, {2, 0, 1.0, true}, {5, 3, 0.8, false}, {3, 3, 1.0, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(engine.setSeason(c.season));
        ASSERT_TRUE(engine.setStartMonth(c.month));
        engine.at(10, 5);
        EXPECT_NEAR(engine.SeasonFactor(), c.factor, 1e-6) << c.season << " " << c.month;
        EXPECT_EQ(engine.StdText().contains("no season factor supplied"), c.noted)
            << engine.StdText().toStdString();
    }
    Engine plain;
    EXPECT_EQ(plain.FirmName(), "Orlesk");
}

TEST(WindEngine, StandardTextSaysHowTheNumbersWereMade) {
    Engine engine;
    engine.at(10, 5);
    EXPECT_EQ(engine.StdText(),
              "EN 1991-1-4 peak velocity, terrain category 0, co = 1.000, air density 1.226 kg/m3");
    engine.setV1Compatibility(true);
    engine.at(250, 5);
    EXPECT_EQ(engine.StdText(),
              "EN 1991-1-4 peak velocity, terrain category 0, co = 1.000, air density 1.226 kg/m3"
              "; profile extrapolated above 200 m; version 1 results not available, current method used");
}
