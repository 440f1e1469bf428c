// The project-file reader fed damaged copies of the test projects: whatever
// opens at all, saved over the text it was read from as File Save does, opens
// again to the same project, and saved again is the same file. Marks kept as read, marks that move up when
// one before them is dropped and values read leniently are what this catches.
#include "detailing/app/basDetailing.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "framework/Clock.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TestSupport.h"

#include <exception>
#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace {

const char* const kSeeds[] = {"project/fuzz-seed.HQN", "project/families.HQN", "project/phased.HQN",
                              "torvane/TorvaneProject.HQN"};

// Values that readers stumble over, put in place of a value.
const char* const kValues[] = {"",    "0",     "-1",         "X99",    "abc",       "99999", "2147483648",
                               "1.5", "True",  "31/13/2024", "E999/1", "Z999/99",   " ",     "A7",
                               "H0",  "32768", "1e3",        "P1",     "L145/65/16"};

class ProjectFileFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        basDetailing::RegisterFamilies();
        const QString shipped = QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/");
        Catalogues::loadSections(shipped);
        Catalogues::loadHoleTypes(shipped);
        SelvacCatalogues::loadValidator(shipped);
        Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    }
    void TearDown() override {
        Clock::clearFixed();
        Catalogues::clear();
        SetNewProject();
    }

    // The project read from the store's text; nothing when it does not open.
    static bool openFrom(clsSaveFile& store) {
        SetNewProject();
        try {
            Project().OpenFile(store);
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }
    // The current project written into a text of its own: what it holds, and
    // nothing a file it came from held beside it.
    static QByteArray written() {
        clsSaveFile fresh;
        Project().SaveFile(fresh);
        return fresh.FileText();
    }

    ScriptedPrompts prompts;
};

QByteArray mutated(const QByteArray& seed, std::mt19937& random) {
    QList<QByteArray> lines = seed.split('\n');
    const auto pick = [&](qsizetype n) { return qsizetype(random() % quint32(qMax<qsizetype>(n, 1))); };
    const int edits = 1 + int(random() % 3);
    for (int e = 0; e < edits && !lines.isEmpty(); ++e) {
        const qsizetype at = pick(lines.size());
        QByteArray& line = lines[at];
        const qsizetype eq = line.indexOf('=');
        switch (random() % 6) {
        case 0: // a line gone
            lines.removeAt(at);
            break;
        case 1: // a line twice
            lines.insert(at, lines[at]);
            break;
        case 2: // a line moved elsewhere, maybe into another section
            lines.insert(pick(lines.size()), lines.takeAt(at));
            break;
        case 3: // another value
            if (eq >= 0)
                line = line.first(eq + 1) + kValues[random() % std::size(kValues)] +
                       (line.endsWith('\r') ? "\r" : "");
            break;
        case 4: // a key under another item's number
            if (eq > 0 && line[0] >= '1' && line[0] <= '9') line[0] = char('1' + random() % 4);
            break;
        default: // a digit changed
            for (qsizetype i = 0; i < line.size(); ++i)
                if (line[i] >= '0' && line[i] <= '9' && random() % 3 == 0) {
                    line[i] = char('0' + random() % 10);
                    break;
                }
        }
    }
    return lines.join('\n');
}

} // namespace

TEST_F(ProjectFileFuzz, WhatOpensSavedOverItselfOpensTheSame) {
    int opened = 0;
    for (const char* seedName : kSeeds) {
        const QByteArray seed = testsupport::readAll(testsupport::dataPath(QString::fromLatin1(seedName)));
        ASSERT_FALSE(seed.isEmpty()) << seedName;
        std::mt19937 random(20261217u);
        for (int round = 0; round < 400; ++round) {
            const QByteArray input = round == 0 ? seed : mutated(seed, random);
            clsSaveFile store;
            store.setFileText(input);
            prompts.clear();
            if (!openFrom(store)) continue;
            ++opened;
            const QByteArray first = written();
            Project().SaveFile(store);
            const QByteArray savedText = store.FileText();
            clsSaveFile again;
            again.setFileText(savedText);
            ASSERT_TRUE(openFrom(again)) << seedName << " round " << round << "\n" << input.toStdString();
            ASSERT_EQ(written().toStdString(), first.toStdString())
                << seedName << " round " << round << "\ninput:\n"
                << input.toStdString() << "\nsaved:\n"
                << savedText.toStdString();
            // Saved again unchanged, the file is byte for byte the one the first save wrote.
            Project().SaveFile(again);
            ASSERT_EQ(again.FileText().toStdString(), savedText.toStdString())
                << seedName << " round " << round << "\ninput:\n"
                << input.toStdString();
        }
    }
    // The damage is mild enough that most copies still open.
    EXPECT_GT(opened, 800);
}

// A damaged section whose item numbers have a gap (item 2 gone, item 3 kept)
// is saved with the count of what it holds, the same at every save.
TEST_F(ProjectFileFuzz, AGapInTheItemNumbersIsNotCountedOnSave) {
    QByteArray text = testsupport::readAll(testsupport::dataPath("project/families.HQN"));
    const qsizetype from = text.indexOf("[Accessories]\r\nCount=2\r\n");
    const qsizetype to = text.indexOf("[EavesBeams]");
    ASSERT_TRUE(from >= 0 && to > from);
    QByteArray section = text.mid(from, to - from);
    section.replace("Count=2\r\n", "Count=3\r\n").replace("\r\n2_", "\r\n3_");
    text.replace(from, to - from, section);
    clsSaveFile store;
    store.setFileText(text);
    QByteArray saved;
    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(openFrom(store));
        Project().SaveFile(store);
        EXPECT_EQ(store.Data("Accessories", "Count", ""), "2");
        EXPECT_EQ(store.Data("Accessories", "2_Mark", ""), "X2");
        if (save > 1) {
            EXPECT_EQ(store.FileText().toStdString(), saved.toStdString());
        }
        saved = store.FileText();
    }
}
