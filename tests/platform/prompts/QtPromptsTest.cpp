// The programs' own file dialogs: where they start and how big they open.
#include "platform/prompts/QtPrompts.h"

#include "platform/files/DiskAnswer.h"
#include "platform/vb/VbConstants.h"

#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>
#include <QTreeView>

namespace {

// What a user met after typing a name into a file dialog and pressing Enter.
struct Typed {
    QString told;        // the text of the message box that came up, if one did
    QString shownFolder; // the dialog's folder and name field, had it stayed open
    QString shownName;
};

// Opens the dialog through `open`, types `name` into its name field as a user
// types it (an empty name keeps the one proposed), presses Enter, answers a
// message box that comes up (Yes where it offers Yes) and closes the dialog if
// it stayed open; returns what `open` returns.
template <typename Open> auto typeIntoFileDialog(const QString& name, Typed& seen, Open open) {
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // Into the field that has the focus.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        if (!name.isEmpty()) {
            edit->clear();
            QTest::keyClicks(edit, name);
        }
        QTimer::singleShot(0, [&, dialog, edit, shown = QPointer<QFileDialog>(dialog)] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.told = box->text();
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->accept();
            }
            // Still open: the name was refused.
            if (shown && shown->isVisible()) {
                seen.shownFolder = dialog->directory().absolutePath();
                seen.shownName = edit->text();
                shown->reject();
            }
        });
        QTest::keyClick(edit, Qt::Key_Return);
    });
    auto chosen = open();
    QCoreApplication::processEvents();
    return chosen;
}

// The request of the project commands' Open Project or Save Project As.
FileDialogRequest
projectRequest(bool save, const QString& folder,
               const QString& filter = QStringLiteral("Project Files (*.HQN)|*.HQN|All Files (*.*)|*.*")) {
    FileDialogRequest request;
    request.title = save ? QStringLiteral("Save Project As") : QStringLiteral("Open Project");
    request.filter = filter;
    request.defaultExt = QStringLiteral("HQN");
    request.flags = save ? 2050 : 6144;
    request.initDir = folder;
    return request;
}

} // namespace

TEST(QtPrompts, FileDialogsStartInTheDocumentsFolderAtAReadableSizeOnTheScreen) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    QtPrompts prompts;
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save As" : "Open");
        QString folder;
        QSize size;
        QRect frame;
        QFileDialog::ViewMode view = QFileDialog::List;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            size = dialog->size();
            frame = dialog->frameGeometry();
            view = dialog->viewMode();
            dialog->reject();
        });
        FileDialogRequest request;
        request.title = save ? "Save Project As" : "Open Project";
        request.filter = "Project Files (*.HQN)|*.HQN;*.hqn|All Files (*.*)|*.*";
        const auto chosen = save ? prompts.saveFile(request) : prompts.openFile(request);
        EXPECT_FALSE(chosen.has_value());
        EXPECT_EQ(folder, QDir(documents).absolutePath());
        // The screen (800 x 600) is narrower than the readable size: as wide as it
        // leaves, and wholly on it; as tall as the readable size.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_LT(screen.width(), QtPrompts::fileDialogSize().width());
        EXPECT_TRUE(screen.contains(frame)) << frame.width();
        EXPECT_GE(size.width(), screen.width() - 40);
        EXPECT_GE(size.height(), QtPrompts::fileDialogSize().height());
        EXPECT_EQ(view, QFileDialog::Detail);
    }
}

// A file name given with its folder (the file saved last time) opens the dialog in that
// folder, whatever folder the request starts in, and saving keeps the name there; a bare
// name goes in the request's folder.
TEST(QtPrompts, TheSaveDialogStartsAtTheFileLastSaved) {
    const QString last = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-last-save"));
    const QString other = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-other-folder"));
    QDir().mkpath(last);
    QDir().mkpath(other);
    const struct {
        QString fileName, folder;
    } cases[] = {{last + QStringLiteral("/report.RTF"), last}, {QStringLiteral("report.RTF"), other}};
    QtPrompts prompts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        QString folder;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            static_cast<QDialog*>(dialog)->accept(); // as Save does
        });
        FileDialogRequest request;
        request.title = QStringLiteral("Report to file");
        request.filter = QStringLiteral("Rich text files|*.RTF");
        request.initDir = other;
        request.fileName = c.fileName;
        const auto chosen = prompts.saveFile(request);
        EXPECT_EQ(folder, c.folder);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, c.folder + QStringLiteral("/report.RTF"));
    }
}

// A folder kept in settings that is not on this computer (one of the old
// programs' Windows folders, a folder gone since) opens the dialog in the
// user's documents, not at the disk's root with the folder typed in as the
// file's name; the name of a file last saved there comes along on its own.
TEST(QtPrompts, AFolderNotOnThisComputerOpensTheDialogInTheDocuments) {
    const QString documents =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath();
    QDir().mkpath(documents);
    const QString gone = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-gone-folder"));
    QDir(gone).removeRecursively();
    const struct {
        QString initDir, fileName, nameShown;
    } cases[] = {
        {QStringLiteral("C:\\Projects\\"), QString(), QString()},
        {QStringLiteral("\\\\server\\share\\Jobs\\"), QString(), QString()},
        {gone + "/", QString(), QString()},
        {QStringLiteral("C:\\Sites\\"), QStringLiteral("C:\\Sites\\SITE 1.GLN"),
         QStringLiteral("SITE 1.GLN")},
        {gone, gone + QStringLiteral("/Site 2.GLN"), QStringLiteral("Site 2.GLN")},
    };
    QtPrompts prompts;
    for (const auto& c : cases) {
        for (bool save : {false, true}) {
            SCOPED_TRACE((c.initDir + " " + c.fileName + (save ? " save" : " open")).toStdString());
            QString folder, name;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                folder = dialog->directory().absolutePath();
                if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name = edit->text();
                dialog->reject();
            });
            FileDialogRequest request;
            request.title = QStringLiteral("Load site data");
            request.filter = QStringLiteral("Galern site files|*.GLN");
            request.initDir = c.initDir;
            request.fileName = c.fileName;
            EXPECT_FALSE((save ? prompts.saveFile(request) : prompts.openFile(request)).has_value());
            EXPECT_EQ(folder.toStdString(), documents.toStdString());
            EXPECT_EQ(name.toStdString(), c.nameShown.toStdString());
        }
    }
    EXPECT_FALSE(QFileInfo::exists(gone));
}

// A folder on a network share whose server is gone: a look at it does not
// come back. The dialog opens in the documents with the name proposed, after
// a moment, instead of holding the program for good.
TEST(QtPrompts, AFolderOnAShareThatDoesNotAnswerOpensTheDialogInTheDocuments) {
    const QString documents =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath();
    QDir().mkpath(documents);
    const QString share = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-share-not-answering"));
    ASSERT_TRUE(QDir().mkpath(share));
    struct Server {
        std::mutex mutex;
        std::condition_variable back;
        bool up = false;
    };
    const auto server = std::make_shared<Server>(); // shared with looks that outlive the test
    struct Restore {
        std::shared_ptr<Server> server;
        QString share;
        ~Restore() {
            {
                const std::lock_guard lock(server->mutex);
                server->up = true;
            }
            server->back.notify_all();
            files::setLookForTests({});
            QDir(share).removeRecursively();
        }
    } restore{server, share};
    files::setLookForTests([server, share](const QString& looked) {
        if (!looked.startsWith(share)) return;
        std::unique_lock lock(server->mutex);
        server->back.wait(lock, [&server] { return server->up; });
    });

    QtPrompts prompts;
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        QString folder, name;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name = edit->text();
            dialog->reject();
        });
        FileDialogRequest request;
        request.title = QStringLiteral("Save site data");
        request.filter = QStringLiteral("Galern site files|*.GLN");
        request.initDir = share + "/";
        request.fileName = share + "/Site 3.GLN";
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE((save ? prompts.saveFile(request) : prompts.openFile(request)).has_value());
        EXPECT_LT(timer.elapsed(), 10000);
        EXPECT_EQ(folder.toStdString(), documents.toStdString());
        EXPECT_EQ(name.toStdString(), "Site 3.GLN");
    }
}

// A name typed in the open dialog in other letter case than the file's, as
// users of the old programs type them, opens that file rather than being told
// it is not found; where two files are named so, the dialog opens neither (it
// opened the first in sorted order, whichever the user meant).
TEST(QtPrompts, TheOpenDialogTakesANameTypedInOtherLetterCase) {
    for (const bool twins : {false, true}) {
        SCOPED_TRACE(twins ? "two files named alike" : "one file");
        const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-open-case"));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString& name :
             twins ? QStringList{"JOB 12.HQN", "Job 12.HQN"} : QStringList{"JOB 12.HQN"}) {
            QFile file(folder + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QtPrompts prompts;
        FileDialogRequest request = projectRequest(
            false, folder, QStringLiteral("Project Files (*.HQN)|*.HQN;*.hqn|All Files (*.*)|*.*"));
        Typed seen;
        const auto chosen =
            typeIntoFileDialog(QStringLiteral("job 12.hqn"), seen, [&] { return prompts.openFile(request); });
        const QString& told = seen.told;
        if (twins) {
            EXPECT_FALSE(told.isEmpty());
            EXPECT_FALSE(chosen.has_value());
            continue;
        }
        EXPECT_TRUE(told.isEmpty()) << told.toStdString();
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->toStdString(), (folder + QStringLiteral("/JOB 12.HQN")).toStdString());
    }
}

// The list shows each file's size, type and date whole, once the folder is
// read, however narrow the columns were left.
TEST(QtPrompts, TheFileListShowsSizesTypesAndDatesWhole) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-columns"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/JOB 12.HQN"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(241, 'x'));
    file.close();
    QtPrompts prompts;
    bool whole = false;
    QString cut;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        const QAbstractItemView* view = tree;
        whole = QTest::qWaitFor(
            [&] {
                if (tree->model()->rowCount(tree->rootIndex()) == 0) return false;
                cut.clear();
                for (int c = 1; c < tree->header()->count(); ++c)
                    if (tree->header()->sectionSize(c) < view->sizeHintForColumn(c))
                        cut += tree->model()->headerData(c, Qt::Horizontal).toString() + " ";
                return cut.isEmpty();
            },
            3000);
        dialog->reject();
    });
    FileDialogRequest request;
    request.title = QStringLiteral("Open Project");
    request.filter = QStringLiteral("Project Files (*.HQN)|*.HQN|All Files (*.*)|*.*");
    request.initDir = folder;
    EXPECT_FALSE(prompts.openFile(request).has_value());
    EXPECT_TRUE(whole) << "cut short: " << cut.toStdString();
}

// A short question under a long title: the box is as wide as the title needs.
// Yes and Cancel: the two buttons and nothing else; Escape is Cancel.
TEST(QtPrompts, AYesCancelQuestionOffersYesAndCancel) {
    EXPECT_EQ(vb::buttonsOf(vb::vbYesCancel | vb::vbQuestion), QList<int>({vb::vbYes, vb::vbCancel}));
    EXPECT_EQ(vb::defaultAnswer(vb::vbYesCancel | vb::vbDefaultButton2), vb::vbCancel);
    QtPrompts prompts;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            buttons << b->text().remove('&');
        box->reject();
    });
    const int answer = prompts.msgBox(QStringLiteral("Existing file will be overwritten"),
                                      vb::vbYesCancel | vb::vbQuestion, "X");
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Cancel", "Yes"}));
    EXPECT_EQ(answer, vb::vbCancel);
}

TEST(QtPrompts, AQuestionsBoxIsWideEnoughForItsTitle) {
    QtPrompts prompts;
    const QString title = QStringLiteral("Moving from mark ASSEMBLY-15 R12345 to mark ASSEMBLY-16 R12346");
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->reject();
    });
    prompts.msgBox(QStringLiteral("Accept?"), vb::vbYesNoCancel | vb::vbExclamation, title);
    EXPECT_GE(width, QtPrompts::titleWidth(title));
    EXPECT_GT(QtPrompts::titleWidth(title), QtPrompts::titleWidth(QStringLiteral("Exit")));
}

// A message naming a long path without a blank (a file that could not be
// saved) shows it whole, broken over lines inside the box; short words and
// blanks are left as they are.
TEST(QtPrompts, ALongPathInAMessageIsShownWhole) {
    const QString path =
        "/home/user/Projects/" + QString(12, u'x') + "/" +
        QString(230, u'a').replace(QStringLiteral("aaaaaaaaaa"), QStringLiteral("Westmarsh_")) + ".HQN";
    const QString prompt = "Unable to Save Project File: " + path + "\r\rThe file could not be written.";
    const QChar mayBreak(0x200b);
    const struct {
        QString text;
        bool changed;
    } cases[] = {
        {QStringLiteral("Current Project Information Will Be Lost - Proceed?"), false},
        {QStringLiteral("short/path/A.HQN"), false},
        {QString(40, u'x'), false},
        {QString(41, u'x'), true},
        {prompt, true},
        {QStringLiteral("C:\\") + QString(60, u'y'), true},
        {QString(39, u'z') + QString::fromUtf8("\U0001F600") + QString(20, u'z'),
         true}, // one character in two halves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString shown = QtPrompts::breakableText(c.text);
        EXPECT_EQ(QString(shown).remove(mayBreak), c.text);
        EXPECT_EQ(shown != c.text, c.changed);
        for (const QString& word : QString(shown).split(QRegularExpression(QStringLiteral("[\\s\\x{200b}]"))))
            EXPECT_LE(word.size(), 41);
        for (qsizetype i = 1; i < shown.size(); ++i)
            EXPECT_FALSE(shown[i] == mayBreak && shown[i - 1].isHighSurrogate());
    }
    EXPECT_TRUE(QtPrompts::breakableText(prompt).contains("/" + QString(mayBreak) + "Westmarsh_"));

    QtPrompts prompts;
    int textWidth = 0;
    int labelWidth = 0;
    int boxWidth = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // Laid out as the label lays it out, no line runs past its edge.
        labelWidth = label->contentsRect().width();
        boxWidth = box->width();
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(labelWidth);
            textWidth = qMax(textWidth, qCeil(line.naturalTextWidth()));
        }
        layout.endLayout();
        box->reject();
    });
    prompts.msgBox(prompt, vb::vbCritical | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
    EXPECT_GT(labelWidth, 0);
    EXPECT_LE(textWidth, labelWidth);
    EXPECT_LT(boxWidth, 1000);
}

// Choosing a file that exists: the save dialog asks whether to replace it, unless the
// program asks its own question.
TEST(QtPrompts, TheSaveDialogAsksAboutAnExistingFileUnlessTheProgramDoes) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-overwrite"));
    QDir().mkpath(folder);
    const QString existing = folder + QStringLiteral("/report.RTF");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    QtPrompts prompts;
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "dialog asks" : "program asks");
        QString asked;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(existing);
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            static_cast<QDialog*>(dialog)->accept(); // as Save does
        });
        FileDialogRequest request;
        request.title = QStringLiteral("Report to file");
        request.filter = QStringLiteral("Rich text files|*.RTF");
        request.initDir = folder;
        request.confirmOverwrite = confirm;
        const auto chosen = prompts.saveFile(request);
        QCoreApplication::processEvents();
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, existing);
        EXPECT_EQ(asked.contains(QStringLiteral("already exists")), confirm) << asked.toStdString();
    }
}

// A name in a folder that is not there: the save dialog of the project and export
// commands (whose folder must exist) says so and stays open for another name.
TEST(QtPrompts, TheSaveDialogKeepsANameInAMissingFolderFromTheCommand) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-missing-folder"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString missing = folder + QStringLiteral("/not there/JOB 1.HQF");
    const QString present = folder + QStringLiteral("/JOB 1.HQF");
    QtPrompts prompts;
    QString told;
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(missing);
        QTimer::singleShot(0, [&, dialog] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        static_cast<QDialog*>(dialog)->accept(); // as Save does
        stayedOpen = dialog->isVisible();
        dialog->selectFile(present);
        static_cast<QDialog*>(dialog)->accept();
    });
    FileDialogRequest request;
    request.title = QStringLiteral("Save Transfer File As");
    request.filter = QStringLiteral("Wizard Transfer Files (*.HQF)|*.HQF");
    request.initDir = folder;
    request.flags = 2050;
    const auto chosen = prompts.saveFile(request);
    QCoreApplication::processEvents();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(told.contains(QStringLiteral("The folder does not exist."))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("JOB 1.HQF"))) << told.toStdString();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, present);
    EXPECT_FALSE(QDir(folder + QStringLiteral("/not there")).exists());
}

// A message quoting what the user typed shows it as typed: a mark, title or
// path holding "<b>", "<i>" or "&lt;" is not taken for formatting, which
// dropped those characters and set the rest in bold or italic.
TEST(QtPrompts, AMessageShowsTypedMarkupAsTyped) {
    const QString prompts[] = {
        QStringLiteral("Delete mark <b>B1</b>?"),
        QStringLiteral(
            "Unable to Save Project File: /home/user/<i>Jobs</i>/A.HQN\r\rThe file could not be written."),
        QStringLiteral("Site title: Smith &lt;Sons&gt; &amp; Co; \"Yard\" [x]=|y"),
    };
    QtPrompts box;
    for (const QString& prompt : prompts) {
        SCOPED_TRACE(prompt.toStdString());
        QString shown;
        bool plain = false;
        int shownWidth = 0;
        int typedWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(message, nullptr);
            const auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            shown = label->text().remove(QChar(0x200b));
            plain = label->textFormat() == Qt::PlainText ||
                    (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
            shownWidth = label->sizeHint().width();
            // A one-line message takes the room of every character typed.
            if (!prompt.contains(u'\r')) typedWidth = label->fontMetrics().horizontalAdvance(prompt);
            message->reject();
        });
        box.msgBox(prompt, vb::vbOKOnly, QStringLiteral("Detailing"));
        EXPECT_EQ(shown, prompt);
        EXPECT_TRUE(plain);
        EXPECT_GE(shownWidth, typedWidth);
    }
}

// A name typed in the save dialog with a "." of its own ("Job 12.5", or the
// proposed name of a project opened as "a.b.c.HQN") is saved with the
// extension, which the dialog left off; one that names a file already there
// in its own letter case asks before replacing that file. A name the
// extension makes too long for the disk is said to be so, the dialog open.
TEST(QtPrompts, TheSaveDialogAddsTheExtensionToANameHoldingADot) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-save-ext"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        QFile file(folder + QStringLiteral("/Shop 4.hqn"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        QString proposed;
        QString typed;
        QString wanted;
        const char* told; // what the dialog asks or says
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Job 12.5"), QStringLiteral("Job 12.5.HQN"), nullptr},
        {QStringLiteral("a.b.c"), QString(), QStringLiteral("a.b.c.HQN"), nullptr},
        {QString(), QStringLiteral("O'Brien Ltd.HQN"), QStringLiteral("O'Brien Ltd.HQN"), nullptr},
        {QString(), QStringLiteral("Shop 4"), QStringLiteral("Shop 4.hqn"), "already exists"},
        // A dot typed at the end gives way to the extension (not "Job..HQN").
        {QString(), QStringLiteral("Job."), QStringLiteral("Job.HQN"), nullptr},
        // Dots typed after the extension are no part of the name (not "Job.hqn.HQN").
        {QString(), QStringLiteral("Job.hqn."), QStringLiteral("Job.hqn"), nullptr},
        // So are blanks: the file there is the one named, asked before it is replaced.
        {QString(), QStringLiteral("Shop 4.hqn "), QStringLiteral("Shop 4.hqn"), "already exists"},
        // No file chosen: the dialog stays open.
        {QString(), QString(252, u'M'), QString(), "The file name is too long."},
        // The extension alone, or any name beginning with a dot, would be a hidden
        // file no dialog lists: refused, the dialog open.
        {QString(), QStringLiteral(".hqn"), QString(), "cannot begin with a dot"},
        {QString(), QStringLiteral(".HQN."), QString(), "cannot begin with a dot"},
        {QString(), QStringLiteral(".Job"), QString(), "cannot begin with a dot"},
    };
    QtPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.typed.isEmpty() ? c.proposed : c.typed).toStdString());
        // As the project commands give it, with its closing slash.
        FileDialogRequest request = projectRequest(true, folder + "/");
        request.fileName = c.proposed;
        Typed seen;
        const auto chosen = typeIntoFileDialog(c.typed, seen, [&] { return prompts.saveFile(request); });
        const QString& asked = seen.told;
        if (c.told)
            EXPECT_TRUE(asked.contains(QLatin1String(c.told))) << asked.toStdString();
        else
            EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
        if (c.wanted.isEmpty()) {
            EXPECT_FALSE(chosen.has_value());
            continue;
        }
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->toStdString(), (folder + "/" + c.wanted).toStdString());
    }
}

// A project's name typed without its extension in the open dialog opens it,
// though the name holds a "." of its own and the extension is in small letters.
TEST(QtPrompts, TheOpenDialogFindsANameTypedWithoutItsExtension) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-open-ext"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        QFile file(folder + QStringLiteral("/Job 12.5.hqn"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtPrompts prompts;
    FileDialogRequest request = projectRequest(false, folder);
    Typed seen;
    const auto chosen =
        typeIntoFileDialog(QStringLiteral("Job 12.5"), seen, [&] { return prompts.openFile(request); });
    const QString& told = seen.told;
    EXPECT_TRUE(told.isEmpty()) << told.toStdString();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->toStdString(), (folder + QStringLiteral("/Job 12.5.hqn")).toStdString());
}

// A key typed at once after Return (read in the same batch of events as the
// Return that closes the dialog) went into the name field as the dialog
// closed, and the name was read from it after: "JOB.HQF" and x opened
// "JOB.HQFx", which was not found, and "Mine" and x saved "Minex", without
// the extension. The file is the one the dialog was accepted with.
TEST(QtPrompts, AKeyTypedRightAfterReturnIsNoPartOfTheName) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-typed-after-return"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        QFile file(folder + QStringLiteral("/JOB.HQF"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        bool save;
        const char* typed;
        const char* wanted;
    };
    const Case cases[] = {{false, "JOB.HQF", "JOB.HQF"}, {true, "Mine", "Mine.HQN"}};
    QtPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, QLatin1String(c.typed));
            // Both keys wait together, as keys typed quickly do.
            for (const auto& [key, text] : {std::pair{int(Qt::Key_Return), QStringLiteral("\r")},
                                            std::pair{int(Qt::Key_X), QStringLiteral("x")}}) {
                QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
                QCoreApplication::postEvent(edit,
                                            new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
            }
            // Closes the dialog had the Return not done so.
            QTimer::singleShot(500, [shown = QPointer<QFileDialog>(dialog)] {
                if (shown && shown->isVisible()) shown->reject();
            });
        });
        FileDialogRequest request = projectRequest(c.save, folder);
        const auto chosen = c.save ? prompts.saveFile(request) : prompts.openFile(request);
        QCoreApplication::processEvents();
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->toStdString(), (folder + "/" + QLatin1String(c.wanted)).toStdString());
    }
}

// The same in the folder dialog: "Jobs" and x at once after Return chose "Jobsx".
TEST(QtPrompts, AKeyTypedRightAfterReturnIsNoPartOfTheFolder) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-folder-after-return"));
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Jobs")));
    QtPrompts prompts;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Jobs"));
        for (const auto& [key, text] : {std::pair{int(Qt::Key_Return), QStringLiteral("\r")},
                                        std::pair{int(Qt::Key_X), QStringLiteral("x")}}) {
            QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
            QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
        }
        QTimer::singleShot(500, [shown = QPointer<QFileDialog>(dialog)] {
            if (shown && shown->isVisible()) shown->reject();
        });
    });
    const auto chosen = prompts.browseForFolder(QStringLiteral("Choose"), folder);
    QCoreApplication::processEvents();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->toStdString(), (folder + QStringLiteral("/Jobs")).toStdString());
    QDir(folder).removeRecursively();
}

// A name typed in a folder that is not there ("not there/Job 12"): the open
// dialog says the folder does not exist, where Qt's own box said the file was
// not found, and stays open for another name.
TEST(QtPrompts, TheOpenDialogSaysAMissingFolderIsMissing) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-open-missing-folder"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QtPrompts prompts;
    FileDialogRequest request = projectRequest(false, folder);
    Typed seen;
    const auto chosen = typeIntoFileDialog(QStringLiteral("not there/Job 12"), seen,
                                           [&] { return prompts.openFile(request); });
    EXPECT_TRUE(seen.told.contains(QStringLiteral("The folder does not exist."))) << seen.told.toStdString();
    EXPECT_TRUE(seen.told.contains(QStringLiteral("Job 12"))) << seen.told.toStdString();
    EXPECT_FALSE(chosen.has_value());
    EXPECT_EQ(seen.shownFolder.toStdString(), folder.toStdString()) << "the dialog stayed open where it was";
    EXPECT_FALSE(QDir(folder + QStringLiteral("/not there")).exists());
}

// A name mistyped in a folder that is there: the open dialog says which file
// it did not find, with its folder, in the words of the missing-folder box,
// where Qt's own box gave the bare name; it stays open with the name to put right.
TEST(QtPrompts, TheOpenDialogSaysAMistypedFileIsNotFound) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-open-missing-file"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        QFile file(folder + QStringLiteral("/Job 12.hqn"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtPrompts prompts;
    for (const QString& typed : {QStringLiteral("Job 13"), QStringLiteral("Job 12.hqm")}) {
        SCOPED_TRACE(typed.toStdString());
        FileDialogRequest request = projectRequest(false, folder);
        Typed seen;
        const auto chosen = typeIntoFileDialog(typed, seen, [&] { return prompts.openFile(request); });
        // The path may break after each "/" (a zero-width space there).
        EXPECT_EQ(QString(seen.told).remove(QChar(0x200b)).toStdString(),
                  (QDir::toNativeSeparators(folder + "/" + typed) +
                   QStringLiteral("\nFile not found.\nCheck the file name and try again."))
                      .toStdString());
        EXPECT_FALSE(chosen.has_value());
        EXPECT_EQ(seen.shownFolder.toStdString(), folder.toStdString())
            << "the dialog stayed open where it was";
        EXPECT_EQ(seen.shownName.toStdString(), typed.toStdString());
    }
}

// A pattern typed as the name lists the files it matches, in the folder typed
// with it, the dialog staying open without a word: the open dialog said the
// bare pattern was not found, and the save dialog saved a file named "*.txt".
TEST(QtPrompts, APatternTypedAsTheNameListsTheFilesItMatches) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-typed-pattern"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/Notes"));
    for (const char* name : {"Job 12.hqn", "Shop.HQN", "Notes/site.TXT", "Notes/Job 12.hqn", "plan.txt"}) {
        QFile file(folder + "/" + QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* typed;
        const char* listed; // the names the list shows, in order
        const char* in;     // the folder listed, below the test's
    };
    const Case cases[] = {
        {"*.txt", "plan.txt", ""},
        {"*.TXT.", "plan.txt", ""},
        // Blanks at its end are no part of it either, as of a name.
        {"*.txt ", "plan.txt", ""},
        {"*.txt. ", "plan.txt", ""},
        {"Notes/*.txt", "site.TXT", "/Notes"},
        {"?ob*", "Job 12.hqn", ""},
    };
    QtPrompts prompts;
    for (const bool save : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(save ? "save " : "open ") + c.typed);
            FileDialogRequest request = projectRequest(save, folder);
            request.filterIndex = 1; // the project files
            Typed seen;
            QStringList listed;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                ASSERT_TRUE(edit && tree);
                dialog->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
                edit->setFocus();
                edit->clear();
                QTest::keyClicks(edit, QString::fromUtf8(c.typed));
                QTimer::singleShot(0, [&] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        seen.told = box->text();
                        box->accept();
                    }
                });
                QTest::keyClick(edit, Qt::Key_Return);
                if (!dialog->isVisible()) return;
                QTest::qWait(300);
                seen.shownFolder = dialog->directory().absolutePath();
                seen.shownName = edit->text();
                const QModelIndex root = tree->rootIndex();
                for (int row = 0; row < tree->model()->rowCount(root); ++row) {
                    const QModelIndex at = tree->model()->index(row, 0, root);
                    if (!tree->isRowHidden(row, root) &&
                        !static_cast<QFileSystemModel*>(tree->model())->isDir(at))
                        listed << at.data().toString();
                }
                listed.sort();
                dialog->reject();
            });
            const auto chosen = save ? prompts.saveFile(request) : prompts.openFile(request);
            QCoreApplication::processEvents();
            EXPECT_FALSE(chosen.has_value()) << chosen.value_or(QString()).toStdString();
            EXPECT_EQ(seen.told.toStdString(), "");
            EXPECT_EQ(seen.shownFolder.toStdString(), (folder + QString::fromUtf8(c.in)).toStdString());
            EXPECT_EQ(listed.join(u'|').toStdString(), c.listed);
        }
    // Nothing was saved under a pattern's name.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).join(u'|').toStdString(), "Job 12.hqn|plan.txt|Shop.HQN");
}

// A folder's name typed with a dot or blank at its end opens the folder, as
// its bare name does: the open dialog said it was not found, and the save
// dialog saved a project named for the folder beside it.
TEST(QtPrompts, AFolderNameTypedWithADotAtItsEndOpensTheFolder) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-folder-dot"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/Shop"));
    QtPrompts prompts;
    for (const bool save : {false, true})
        for (const QString& typed : {QStringLiteral("Shop."), QStringLiteral("Shop ")}) {
            SCOPED_TRACE((save ? "save " : "open ") + typed.toStdString());
            FileDialogRequest request = projectRequest(save, folder);
            Typed seen;
            const auto chosen = typeIntoFileDialog(
                typed, seen, [&] { return save ? prompts.saveFile(request) : prompts.openFile(request); });
            EXPECT_FALSE(chosen.has_value()) << chosen.value_or(QString()).toStdString();
            EXPECT_EQ(seen.told.toStdString(), "");
            EXPECT_EQ(seen.shownFolder.toStdString(), (folder + QStringLiteral("/Shop")).toStdString());
        }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u'|').toStdString(),
              "Shop");
}

// A name typed with a folder ("sub/Job") gets its extension in that folder; one
// in a folder that is not there is refused, the dialog staying where it was.
TEST(QtPrompts, TheSaveDialogAddsTheExtensionInAFolderTypedWithTheName) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-save-ext-folder"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/Shop"));
    struct Case {
        QString typed;
        QString wanted; // empty: no file chosen, the name left so in the field
        const char* told;
    };
    const Case cases[] = {
        {QStringLiteral("Shop/Job 12.5"), QStringLiteral("Shop/Job 12.5.HQN"), nullptr},
        {QStringLiteral("not there/Job"), QStringLiteral("not there/Job.HQN"), "The folder does not exist."},
        {folder + QStringLiteral("/Shop/a.b"), QStringLiteral("Shop/a.b.HQN"), nullptr},
    };
    QtPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        FileDialogRequest request = projectRequest(true, folder);
        Typed seen;
        const auto chosen = typeIntoFileDialog(c.typed, seen, [&] { return prompts.saveFile(request); });
        const QString& asked = seen.told;
        if (c.told)
            EXPECT_TRUE(asked.contains(QLatin1String(c.told))) << asked.toStdString();
        else
            EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
        if (c.told) {
            // Not saved elsewhere: still open in its folder, the name with its
            // folder in the field, to be put right.
            EXPECT_FALSE(chosen.has_value()) << chosen->toStdString();
            EXPECT_EQ(seen.shownFolder.toStdString(), folder.toStdString());
            EXPECT_EQ(seen.shownName.toStdString(), c.wanted.toStdString());
            continue;
        }
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->toStdString(), (folder + "/" + c.wanted).toStdString());
    }
    EXPECT_FALSE(QDir(folder + QStringLiteral("/not there")).exists());
}

// A name of nothing but dots and blanks names no file: the dialog says so and
// stays open, where the save dialog made a hidden file named ". .HQN". A
// folder's name typed with a dot or blank at its end inside a path ("Shop.
// /Job") is the folder, as the file's own name so typed is the file: the
// dialog said the folder did not exist.
TEST(QtPrompts, NamesTypedWithDotsOrBlanksAtTheirEndAreTheNamesWithout) {
    const QString folder = QDir::temp().absoluteFilePath(QStringLiteral("orlesk-dots-names"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/Shop/Inner"));
    QFile kept(folder + QStringLiteral("/Shop/Kept.HQN"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    struct Case {
        bool save;
        QString typed;
        QString wanted; // empty: refused, the dialog left open
        const char* told;
    };
    const Case cases[] = {
        {true, QStringLiteral(". "), {}, "The file name is not valid."},
        {true, QStringLiteral("..."), {}, "The file name is not valid."},
        {true, QStringLiteral("  "), {}, "The file name is not valid."},
        {true, QStringLiteral("Shop/. ."), {}, "The file name is not valid."},
        {false, QStringLiteral(". "), {}, "The file name is not valid."},
        {true, QStringLiteral("Shop. /Job"), QStringLiteral("Shop/Job.HQN"), nullptr},
        {true, QStringLiteral("Shop /Job"), QStringLiteral("Shop/Job.HQN"), nullptr},
        {true, QStringLiteral("Shop../Inner. ./Job."), QStringLiteral("Shop/Inner/Job.HQN"), nullptr},
        {true, folder + QStringLiteral("/Shop./Job"), QStringLiteral("Shop/Job.HQN"), nullptr},
        {false, QStringLiteral("Shop. /Kept"), QStringLiteral("Shop/Kept.HQN"), nullptr},
        {false, QStringLiteral("Shop /Kept.HQN"), QStringLiteral("Shop/Kept.HQN"), nullptr},
        // Still a folder that is not there, in either form.
        {true, QStringLiteral("Yard. /Job"), {}, "The folder does not exist."},
    };
    QtPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.save ? "save " : "open ") + c.typed.toStdString());
        FileDialogRequest request = projectRequest(c.save, folder);
        Typed seen;
        const auto chosen = typeIntoFileDialog(
            c.typed, seen, [&] { return c.save ? prompts.saveFile(request) : prompts.openFile(request); });
        if (c.told) {
            EXPECT_TRUE(seen.told.contains(QLatin1String(c.told))) << seen.told.toStdString();
            EXPECT_FALSE(chosen.has_value()) << chosen->toStdString();
            EXPECT_EQ(seen.shownFolder.toStdString(), folder.toStdString());
            continue;
        }
        EXPECT_EQ(seen.told.toStdString(), "");
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->toStdString(), (folder + "/" + c.wanted).toStdString());
    }
    EXPECT_EQ(QDir(folder)
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(u'|')
                  .toStdString(),
              "Shop");
}

// A command at work shows the hourglass over every window of the program. A
// question it asks meanwhile, or the box that says why it stopped, is
// answered with the arrow; once answered, the hourglass is back for the rest
// of the work, and a question asked while idle leaves no pointer behind.
TEST(QtPrompts, WhatIsAskedDuringTheWorkIsAnsweredWithTheArrow) {
    const QString folder = QDir::tempPath();
    struct Case {
        const char* what;
        std::function<void(QtPrompts&)> ask;
    };
    const QList<Case> cases = {
        {"message box",
         [](QtPrompts& p) {
             p.msgBox(QStringLiteral("Unable to Write Transfer File: JOB.HQF"), vb::vbOKOnly | vb::vbCritical,
                      QStringLiteral("Cannot Continue"));
         }},
        {"question",
         [](QtPrompts& p) {
             p.msgBox(QStringLiteral("Overwrite?"), vb::vbYesNo | vb::vbQuestion, QStringLiteral("Export"));
         }},
        {"input box",
         [](QtPrompts& p) {
             p.inputBox(QStringLiteral("Discount"), QStringLiteral("Detailing Costing Report"),
                        QStringLiteral("0"));
         }},
        {"open dialog",
         [&](QtPrompts& p) {
             FileDialogRequest r = projectRequest(false, folder);
             p.openFile(r);
         }},
        {"save dialog",
         [&](QtPrompts& p) {
             FileDialogRequest r = projectRequest(true, folder);
             p.saveFile(r);
         }},
        {"folder dialog", [&](QtPrompts& p) { p.browseForFolder(QStringLiteral("Folder"), folder); }},
        {"printer setup",
         [](QtPrompts& p) {
             PrintRequest r;
             r.setupOnly = true;
             r.printers = {QStringLiteral("Office Laser")};
             p.printDialog(r);
         }},
    };
    // The pointer showing while the prompt is up, and the prompt closed.
    const auto askedUnder = [](const std::function<void()>& ask) {
        int shape = -1; // no pointer of the program's own: the arrow
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            if (const QCursor* c = QGuiApplication::overrideCursor()) shape = c->shape();
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (box && box->defaultButton())
                box->defaultButton()->click();
            else
                dialog->reject();
        });
        ask();
        EXPECT_TRUE(shown);
        return shape;
    };
    QtPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        EXPECT_EQ(askedUnder([&] { c.ask(prompts); }), Qt::ArrowCursor);
        const QCursor* after = QGuiApplication::overrideCursor();
        EXPECT_TRUE(after && after->shape() == Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        EXPECT_EQ(askedUnder([&] { c.ask(prompts); }), -1);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}
