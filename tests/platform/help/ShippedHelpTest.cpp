// Every page the programs ask for is in their shipped help: each context number
// the wind program passes to its help, and each window of the other programs
// (F1 asks for the window in hand by its class name). The numbers and windows are
// read from the programs' sources, so a new window or context without a page
// fails here.
#include "platform/help/module/HelpWindow.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHelpEngine>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>

namespace {

QStringList sources(const QStringList& folders, const QStringList& patterns) {
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(QStringLiteral(ORLESK_SOURCE_DIR "/") + folder, patterns, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

QString text(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The help contexts the wind program's sources pass as numbers.
QSet<QString> windContexts() {
    QSet<QString> contexts;
    const QRegularExpression call(QStringLiteral(R"(ShowHelpContext\((\d+)\))"));
    const QRegularExpression named(QStringLiteral(R"(constexpr int \w+Context = (\d+);)"));
    for (const QString& file :
         sources({QStringLiteral("wind")}, {QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
        const QString source = text(file);
        for (const QRegularExpression& rx : {call, named})
            for (const QRegularExpressionMatch& m : rx.globalMatch(source))
                contexts << m.captured(1);
    }
    return contexts;
}

// The windows of a program: the classes its folders declare that are windows
// (named frm..., the main window, or made straight on a dialog or main window
// or widget), leaving out those that only serve as the base of another and the
// parts a window embeds (...Widget).
QSet<QString> windows(const QStringList& folders) {
    const QRegularExpression declared(
        QStringLiteral(R"(^class (\w+)(?: final)?\s*:\s*public ([\w:<>, ]+?)\s*\{)"),
        QRegularExpression::MultilineOption);
    QSet<QString> found, bases, unnamed;
    for (const QString& file : sources(folders, {QStringLiteral("*.h")})) {
        const QString source = text(file);
        for (const QRegularExpressionMatch& m : declared.globalMatch(source)) {
            const QString name = m.captured(1);
            const QStringList parents = m.captured(2).split(QStringLiteral(", public "));
            for (const QString& parent : parents)
                bases << parent.section(QLatin1Char('<'), 0, 0).trimmed();
            const QString first = parents.first().trimmed();
            const bool window =
                name.startsWith(QLatin1String("frm")) || name == QLatin1String("mdiMain") ||
                first == QLatin1String("QDialog") || first == QLatin1String("QMainWindow") ||
                (first == QLatin1String("QWidget") && !name.endsWith(QLatin1String("Widget")));
            if (!window) continue;
            found << name;
            // F1 names a window by its meta-object, which only a Q_OBJECT class has of its own.
            const qsizetype end = source.indexOf(QStringLiteral("\n};"), m.capturedEnd());
            if (!source.mid(m.capturedEnd(), end - m.capturedEnd()).contains(QLatin1String("Q_OBJECT")))
                unnamed << name;
        }
    }
    for (const QString& name : unnamed)
        if (!bases.contains(name))
            ADD_FAILURE() << name.toStdString() << " has no Q_OBJECT: F1 cannot name it";
    return found - bases;
}

void expectPages(const QString& program, const QSet<QString>& topics) {
    ScriptedPrompts prompts;
    HelpWindow* window =
        HelpWindow::of(help::collectionBeside(QCoreApplication::applicationDirPath(), program));
    ASSERT_NE(window, nullptr) << program.toStdString();
    QStringList sorted(topics.begin(), topics.end());
    sorted.sort();
    for (const QString& topic : sorted)
        EXPECT_TRUE(window->topicUrl(topic).isValid())
            << program.toStdString() << ": no page for " << topic.toStdString();
    EXPECT_TRUE(window->topicUrl(QStringLiteral("contents")).isValid());
}

class ShippedHelpTest : public ::testing::Test {
protected:
    void TearDown() override { HelpWindow::closeAll(); }
};

} // namespace

TEST_F(ShippedHelpTest, EveryContextOfTheWindProgramHasItsPage) {
    const QSet<QString> contexts = windContexts();
    // The Help menu's four and the windows' own, at the least.
    for (const char* known : {"0", "10", "72", "197", "23", "24", "28", "32", "56"})
        EXPECT_TRUE(contexts.contains(QString::fromLatin1(known))) << known;
    expectPages(QStringLiteral("Galern2_2"), contexts);
}

TEST_F(ShippedHelpTest, EveryWindowOfTheDetailingProgramHasItsPage) {
    const QSet<QString> found = windows({QStringLiteral("detailing"), QStringLiteral("framework")});
    for (const char* known :
         {"mdiMain", "frmSVEntry", "frmSecEntry", "frmEBEntry", "frmAccEntry", "frmCEEntry", "frmProjProp",
          "frmReport", "frmPreview", "OutputTextForm", "frmClient"})
        EXPECT_TRUE(found.contains(QString::fromLatin1(known))) << known;
    EXPECT_FALSE(found.contains(QStringLiteral("frmDialog"))) << "a base, never the window in hand";
    expectPages(QStringLiteral("Detailing"), found);
}

TEST_F(ShippedHelpTest, EveryWindowOfTheDesignProgramHasItsPage) {
    const QSet<QString> found = windows({QStringLiteral("design"), QStringLiteral("framework")});
    for (const char* known : {"mdiMain", "frmMezzInp", "frmRailInp", "frmColmInp", "frmConninms",
                              "frmConninpc", "frmColmTop", "frmSelAnotherSect", "frmPreview"})
        EXPECT_TRUE(found.contains(QString::fromLatin1(known))) << known;
    EXPECT_FALSE(found.contains(QStringLiteral("frmSpanMember")));
    expectPages(QStringLiteral("SVDesign"), found);
}

TEST_F(ShippedHelpTest, TheWindowOfThePressureProgramHasItsPage) {
    const QSet<QString> found = windows({QStringLiteral("pressure")});
    EXPECT_TRUE(found.contains(QStringLiteral("TForm1")));
    expectPages(QStringLiteral("CorvellCp2"), found);
}

// A user looks a window up in the index by the words on its title bar: each
// title is a keyword of the collection, leading to the page F1 opens there.
TEST_F(ShippedHelpTest, TheIndexFindsEachWindowByItsTitle) {
    ScriptedPrompts prompts;
    struct Titled {
        const char* program;
        const char* title;
        const char* topic;
    };
    const Titled windows[] = {
        {"Detailing", "Detailing Software", "mdiMain"},
        {"Detailing", "New Project", "frmProjProp"},
        {"Detailing", "Project Properties", "frmProjProp"},
        {"Detailing", "Client Details", "frmClient"},
        {"Detailing", "Job Details", "frmJobDetails"},
        {"Detailing", "Selvac Entry", "frmSVEntry"},
        {"Detailing", "Torvane Entry", "frmSecEntry"},
        {"Detailing", "Eaves Beam Entry", "frmEBEntry"},
        {"Detailing", "Accessory Entry", "frmAccEntry"},
        {"Detailing", "Crimpend & Notch Entry", "frmCEEntry"},
        {"Detailing", "Copy to New Mark", "frmCopyMark"},
        {"Detailing", "Analyse Quantity by Phase", "frmQtyEntry"},
        {"Detailing", "Report Details", "frmReport"},
        {"Detailing", "Print Preview", "frmPreview"},
        {"Detailing", "Import Error Log", "OutputTextForm"},
        {"SVDesign", "Selvac Design Software", "mdiMain"},
        {"SVDesign", "Mezzanine Floor Beam Design", "frmMezzInp"},
        {"SVDesign", "Siderail Design", "frmRailInp"},
        {"SVDesign", "Column Design", "frmColmInp"},
        {"SVDesign", "Mezzanine Floor Beam Connection Design", "frmConninms"},
        {"SVDesign", "Siderail Connection Design", "frmConninms"},
        {"SVDesign", "Column Base Connection Design", "frmConninpc"},
        {"SVDesign", "Column Top Connection Design", "frmColmTop"},
        {"SVDesign", "Select Another Section", "frmSelAnotherSect"},
        {"SVDesign", "Print Preview", "frmPreview"},
        {"SVDesign", "Client Details", "frmClient"},
        {"SVDesign", "Job Details", "frmJobDetails"},
        {"Galern2_2", "Galern2_2", "10"},
        {"Galern2_2", "Edit height above ground", "23"},
        {"Galern2_2", "Select reports", "28"},
        {"Galern2_2", "Enter heights and diagonals", "56"},
        {"Galern2_2", "Select square", "28"},
        {"Galern2_2", "Select site location to nearest 100m", "28"},
        {"Galern2_2", "Galern Roughness analysis", "32"},
        {"CorvellCp2", "CorvellCp2 Application", "TForm1"},
    };
    for (const Titled& w : windows) {
        SCOPED_TRACE(std::string(w.program) + ": " + w.title);
        HelpWindow* help = HelpWindow::of(
            help::collectionBeside(QCoreApplication::applicationDirPath(), QString::fromLatin1(w.program)));
        ASSERT_NE(help, nullptr);
        const QList<QHelpLink> found = help->helpEngine()->documentsForKeyword(QString::fromLatin1(w.title));
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(found.first().url.fileName(), help->topicUrl(QString::fromLatin1(w.topic)).fileName());
    }
}
