#include "detailing/project/clsProject.h"
#include "FileSizeLimit.h"
#include "platform/files/LargePages.h"
#include "platform/vb/VbConstants.h"
#include "TransferFixture.h"

#include <QScopeGuard>

// A machine that runs short of memory part way through an import: the blocks
// the file is read into and the imported holes are kept in are refused after a
// given number.
class TransferMemory : public TransferFixture {
protected:
    // Bars M0 to M2999 of forty holes each: more holes than one block of the
    // import holds.
    void makeLargeJob() {
        for (int i = 0; i < 3000; ++i) {
            Bar bar = addBar(QStringLiteral("M%1").arg(i), "L145/65/16", 1, 9000);
            for (int h = 0; h < 40; ++h)
                addHole(bar, 0, 2, 1, 100 + 200 * h, 0, 72, 0, "14");
        }
    }
    // The same exported to BIG.HQF.
    void exportLargeJob() {
        makeLargeJob();
        prompts.answer(folder + "/BIG.HQF");
        clsTransfer out;
        out.setInstance(&out);
        ASSERT_TRUE(out.SaveFile());
    }

    ScriptedPrompts prompts;
};

TEST_F(TransferMemory, AnImportThatRunsOutOfMemoryLeavesTheOpenProjectAsItWas) {
    exportLargeJob();
    // 0: the file's own block; 1: the first block of holes; 2: a later one.
    for (const int granted : {0, 1, 2}) {
        SCOPED_TRACE(granted);
        newProject();
        Project().setProjectName("KEEP");
        addBar("OLD", "L145/65/16", 2, 3000);
        store.setFileName(folder + "/Keep.HQN");
        Project().SaveFile(store);
        const QByteArray before = store.FileText();
        store.setDirty(true);
        prompts.clear();
        prompts.answer(folder + "/BIG.HQF").answer(vb::vbYes);
        QString log;
        clsTransfer in;
        in.setInstance(&in);
        in.OutputTextViewer = [&](const QString&, const QString& text) { log = text; };
        {
            files::largepages::refuseAfter(granted);
            const auto plenty = qScopeGuard([] { files::largepages::refuseAfter(-1); });
            EXPECT_FALSE(in.OpenFile());
        }
        ASSERT_FALSE(prompts.messages().isEmpty());
        EXPECT_EQ(prompts.messages().last().title, "Cannot Continue");
        EXPECT_EQ(prompts.messages().last().text,
                  "The transfer file could not be imported.\r\rOut of memory");
        // No log of every record after the failure as one not read.
        EXPECT_EQ(log, QString());
        ASSERT_EQ(bars().Count(), 1);
        EXPECT_EQ(bars().Item(1).mark(), "OLD");
        EXPECT_EQ(Project().ProjectName(), "KEEP");
        EXPECT_TRUE(store.Dirty());
        EXPECT_EQ(store.FileName(), folder + "/Keep.HQN");
        Project().SaveFile(store);
        EXPECT_EQ(store.FileText(), before);
    }
    // With the memory back the same file is imported whole.
    prompts.clear();
    prompts.answer(folder + "/BIG.HQF").answer(vb::vbYes);
    clsTransfer again;
    again.setInstance(&again);
    again.OutputTextViewer = [](const QString&, const QString&) {};
    ASSERT_TRUE(again.OpenFile());
    EXPECT_EQ(bars().Count(), 3000);
    EXPECT_EQ(bars().Item(3000).HoleCount(), 40);
}

// The export writes its records aside as it makes them and puts the files in
// place once all are written. However little memory is left, it either says
// so and leaves the old file, or writes the whole file: it never ends the
// program, nor leaves part of a file. (It gets by with very little beyond what
// the program holds, so with some rooms it is written.)
TEST_F(TransferMemory, AnExportThatRunsOutOfMemorySaysSoOrWritesTheWholeFile) {
    if (!testsupport::memoryLimitsApply()) GTEST_SKIP() << "no memory limit under the address sanitizer";
    // Exported once before, as a user exports again after a change: the
    // writing thread's stack is then at hand while little else is.
    exportLargeJob();
    store.setDirty(false);
    struct Outcome {
        long long room;
        QString said;
        QByteArray file;
    };
    std::vector<Outcome> outcomes;
    for (const long long room : {0LL, 1LL << 10, 4LL << 10, 16LL << 10, 64LL << 10, 200LL << 10}) {
        testsupport::writeAll(folder + "/OLD.HQF", "old hqf");
        const testsupport::ChildResult r = testsupport::runWithMemoryLimit(room, [&] {
            prompts.clear();
            prompts.answer(folder + "/OLD.HQF").answer(vb::vbYes).answer(vb::vbYes);
            clsTransfer out;
            out.setInstance(&out);
            const bool written = out.SaveFile();
            const QString last = prompts.messages().isEmpty() ? QString() : prompts.messages().last().text;
            return QStringLiteral("%1|%2").arg(written ? "written" : "refused", last);
        });
        ASSERT_TRUE(r.finished) << room;
        outcomes.push_back({room, r.text, testsupport::readAll(folder + "/OLD.HQF")});
    }
    // The whole file, as an export with memory enough writes it.
    prompts.clear();
    prompts.answer(folder + "/WHOLE.HQF");
    clsTransfer whole;
    whole.setInstance(&whole);
    ASSERT_TRUE(whole.SaveFile());
    const QByteArray expected = testsupport::readAll(folder + "/WHOLE.HQF");
    ASSERT_GT(expected.size(), 1 << 20);
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.room);
        if (o.said.startsWith("refused")) {
            EXPECT_EQ(o.said, "refused|The transfer file could not be exported.\r\rOut of memory");
            EXPECT_EQ(o.file, "old hqf");
        } else {
            EXPECT_EQ(o.said, "written|");
            EXPECT_TRUE(o.file == expected) << o.file.size() << " bytes against " << expected.size();
        }
    }
}
