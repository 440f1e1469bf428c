#include "platform/prompts/ScriptedPrompts.h"

#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

TEST(ScriptedPrompts, AnswersFromQueueAndRecordsWords) {
    ScriptedPrompts prompts;
    prompts.answer(vb::vbNo).answer(QStringLiteral("/tmp/a.HQN")).cancel();
    EXPECT_EQ(Prompts::current().msgBox("Save changes?", vb::vbYesNoCancel | vb::vbQuestion, "Exit"),
              vb::vbNo);
    FileDialogRequest r;
    r.title = "Open";
    EXPECT_EQ(Prompts::current().openFile(r).value_or(QString()), "/tmp/a.HQN");
    EXPECT_FALSE(Prompts::current().saveFile(r).has_value());
    ASSERT_EQ(prompts.records().size(), 3);
    EXPECT_EQ(prompts.messages().first().text, "Save changes?");
    EXPECT_EQ(prompts.messages().first().title, "Exit");
}

TEST(ScriptedPrompts, EmptyQueueGivesDefaultButton) {
    ScriptedPrompts prompts;
    const struct {
        int buttons;
        int expected;
    } cases[] = {
        {vb::vbOKOnly, vb::vbOK},
        {vb::vbYesNo, vb::vbYes},
        {vb::vbYesNo | vb::vbDefaultButton2, vb::vbNo},
        {vb::vbYesNoCancel | vb::vbDefaultButton3, vb::vbCancel},
        {vb::vbAbortRetryIgnore, vb::vbAbort},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prompts.msgBox("x", c.buttons, "t"), c.expected) << c.buttons;
}

TEST(ScriptedPrompts, RestoresPreviousOnDestruction) {
    ScriptedPrompts outer;
    {
        ScriptedPrompts inner;
        EXPECT_EQ(&Prompts::current(), &inner.seam());
    }
    EXPECT_EQ(&Prompts::current(), &outer.seam());
}

TEST(Prompts, FilterTextBecomesQtFilters) {
    EXPECT_EQ(qtFilters("Project Files (*.HQN)|*.HQN|All Files (*.*)|*.*"),
              (QStringList{"Project Files (*.HQN *.hqn)", "All Files (*.*)"}));
    EXPECT_EQ(qtFilters("Transfer|*.HQF;*.hqb"), (QStringList{"Transfer (*.HQF *.hqf *.hqb *.HQB)"}));
}

// The extension a file dialog adds to the name chosen: once, and only where
// the name does not already have the one the filter asks for.
TEST(Prompts, TheDefaultExtensionIsAddedToANameThatLacksIt) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-default-ext"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const char* name : {"Kept.hqn", "Shop.hqn", "Yard", "Folder.HQN", "Folder"}) {
        if (QByteArray(name).startsWith("Folder")) {
            QDir().mkpath(folder + "/" + name);
            continue;
        }
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString projects = QStringLiteral("Project Files (*.HQN *.hqn)");
    const QString every = QStringLiteral("All Files (*.*)");
    struct Case {
        const char* typed;
        QString filter;
        bool open;
        const char* wanted;
    };
    const Case cases[] = {
        {"Job 12 & 13", projects, false, "Job 12 & 13.HQN"},
        {"Job 12.5", projects, false, "Job 12.5.HQN"},
        {"a.b.c", projects, false, "a.b.c.HQN"},
        {"[old] #4 final", projects, false, "[old] #4 final.HQN"},
        {"-draft", projects, false, "-draft.HQN"},
        {".hidden", projects, false, ".hidden.HQN"},
        {"50% deposit.HQN", projects, false, "50% deposit.HQN"},
        {"JOB.hqn", projects, false, "JOB.hqn"},
        {"Job.Hqn", projects, false, "Job.Hqn"},
        {"Job.HQN.bak", projects, false, "Job.HQN.bak.HQN"},
        // A dot typed at the end gives way to the extension: no "Job..HQN".
        {"Job.", projects, false, "Job.HQN"},
        {"Job 12...", projects, false, "Job 12.HQN"},
        {"Shop.", projects, false, "Shop.hqn"},
        {"Job.", every, false, "Job.HQN"},
        {"Kept.", projects, true, "Kept.hqn"},
        // Dots typed after the extension are no part of the name.
        {"Job.hqn.", projects, false, "Job.hqn"},
        {"Job 12.5.HQN..", projects, false, "Job 12.5.HQN"},
        {"Job.hqn.", every, false, "Job.hqn"},
        {"Kept.hqn.", projects, true, "Kept.hqn"},
        {"kept.HQN.", projects, true, "Kept.hqn"},
        {"Missing.hqn.", projects, true, "Missing.hqn"},
        // So are blanks typed at its end, with dots or alone.
        {"Job.hqn ", projects, false, "Job.hqn"},
        {"Job.hqn ", every, false, "Job.hqn"},
        {"Job 12 ", projects, false, "Job 12.HQN"},
        {"Job. . ", projects, false, "Job.HQN"},
        {"Kept ", projects, true, "Kept.hqn"},
        {"Kept.hqn . ", projects, true, "Kept.hqn"},
        // A folder's name with them is the folder, the dialog's to open.
        {"Folder.", projects, false, "Folder"},
        {"Folder. ", every, false, "Folder"},
        {"Folder.", projects, true, "Folder"},
        // The file already there keeps its name: Save As over it asks to replace it.
        {"Shop", projects, false, "Shop.hqn"},
        // A folder of that name is the dialog's to open.
        {"Folder.HQN", projects, false, "Folder.HQN"},
        {"Job 12.5", every, false, "Job 12.5"},
        {"Job 12", every, false, "Job 12.HQN"},
        {"Kept", projects, true, "Kept.hqn"},
        {"kept", projects, true, "Kept.hqn"},
        {"Yard", projects, true, "Yard"},
        {"Missing 1.5", projects, true, "Missing 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(withDefaultExtension(folder + "/" + c.typed, QStringLiteral("HQN"), c.filter, c.open),
                  folder + "/" + c.wanted);
    }
    // Without a default extension the name is the user's.
    EXPECT_EQ(withDefaultExtension(folder + "/a.b", QString(), projects, false), folder + "/a.b");
    // A filter of two kinds takes either: an export named for its PDZ keeps that name.
    const QString transfer = QStringLiteral("Wizard Transfer Files (*.HQF *.hqf *.PDZ *.pdz)");
    EXPECT_EQ(withDefaultExtension(folder + "/JOB.V2.pdz", QStringLiteral("HQF"), transfer, false),
              folder + "/JOB.V2.pdz");
    EXPECT_EQ(withDefaultExtension(folder + "/JOB.V2", QStringLiteral("HQF"), transfer, false),
              folder + "/JOB.V2.HQF");
    // Opened, a name finds its file under any extension the filter offers, the default first.
    for (const char* name : {"Export.pdz", "Both.HQF", "Both.PDZ"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(withDefaultExtension(folder + "/Export", QStringLiteral("HQF"), transfer, true),
              folder + "/Export.pdz");
    EXPECT_EQ(withDefaultExtension(folder + "/Both", QStringLiteral("HQF"), transfer, true),
              folder + "/Both.HQF");
    // Under a filter of another kind, the file the list shows under that name
    // rather than the one of the default extension it hides; that one where
    // the kind has none so named.
    {
        QFile file(folder + "/Both.hqb");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString struCad = QStringLiteral("StruCad Transfer Files (*.HQB *.hqb)");
    EXPECT_EQ(withDefaultExtension(folder + "/Both", QStringLiteral("HQF"), struCad, true),
              folder + "/Both.hqb");
    EXPECT_EQ(withDefaultExtension(folder + "/Export", QStringLiteral("HQF"), struCad, true),
              folder + "/Export");
    {
        QFile file(folder + "/Loose.HQF");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(withDefaultExtension(folder + "/Loose", QStringLiteral("HQF"), struCad, true),
              folder + "/Loose.HQF");
}

// Dots and blanks typed at the end of a folder's name in a typed path are no
// part of it, unless a folder is so named; names not there in either form,
// and the file's own name, are left as typed.
TEST(Prompts, FoldersTypedWithDotsOrBlanksAtTheirEndAreTheFolders) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-folders-named"));
    QDir(folder).removeRecursively();
    for (const char* made : {"Shop/Inner", "Odd./In", "Odd/Other"})
        QDir().mkpath(folder + "/" + made);
    const struct {
        QString typed, named;
    } cases[] = {
        {"Job.", "Job."},
        {"Shop. /Job .", "Shop/Job ."},
        {"Shop ./Inner../Job", "Shop/Inner/Job"},
        {"Odd./In/Job", "Odd./In/Job"},
        {"Odd../Other/Job", "Odd/Other/Job"},
        {"Yard./Job", "Yard./Job"},
        {"./Shop./Job", "./Shop/Job"},
        {"Shop/../Shop /Job", "Shop/../Shop/Job"},
        {folder + "/Shop. //Inner /", folder + "/Shop//Inner/"},
        {". /Job", ". /Job"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withFoldersAsNamed(c.typed, folder).toStdString(), c.named.toStdString())
            << c.typed.toStdString();
    for (const char* name : {". ", "...", " ", ". ."})
        EXPECT_TRUE(isDotsAndBlanksOnly(name)) << name;
    for (const char* name : {"", ".", "..", ".hqn", "Job."})
        EXPECT_FALSE(isDotsAndBlanksOnly(name)) << name;
}
