#include "platform/prompts/QtPrompts.h"

#include "platform/files/DiskAnswer.h"
#include "platform/files/NameCase.h"
#include "platform/prompts/PrintSetupDialog.h"
#include "platform/prompts/SystemPrintService.h"
#include "platform/vb/VbConstants.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <unistd.h>

namespace {
QWidget* parentWindow() {
    return QApplication::activeWindow();
}

// The pointer a command shows while it works (the hourglass) is the
// application's and covers every window, a box shown meanwhile too: the user
// was left to answer a question, or read why the work stopped, under the
// hourglass. While asking, the arrow shows; once answered, the pointer from
// before is back, and with it the hourglass if the work goes on.
class ArrowWhileAsking {
public:
    ArrowWhileAsking() : m_shown(QGuiApplication::overrideCursor() != nullptr) {
        if (m_shown) QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~ArrowWhileAsking() {
        if (m_shown) QGuiApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool m_shown;
};

QMessageBox::StandardButton standardOf(int answer) {
    switch (answer) {
    case vb::vbOK:
        return QMessageBox::Ok;
    case vb::vbCancel:
        return QMessageBox::Cancel;
    case vb::vbAbort:
        return QMessageBox::Abort;
    case vb::vbRetry:
        return QMessageBox::Retry;
    case vb::vbIgnore:
        return QMessageBox::Ignore;
    case vb::vbYes:
        return QMessageBox::Yes;
    default:
        return QMessageBox::No;
    }
}

QString selectedFilterOf(const QStringList& filters, int index) {
    return filters.value(index - 1);
}

constexpr char16_t kMayBreak = u'\u200b';

void updateFilterIndex(FileDialogRequest& r, const QStringList& filters, const QString& chosen) {
    const int i = filters.indexOf(chosen);
    if (i >= 0) r.filterIndex = i + 1;
}
} // namespace

QString QtPrompts::breakableText(const QString& text) {
    // A box breaks its lines only at blanks: a path longer than the box is
    // wide ran past its edge and was cut. A long run of characters without a
    // blank may break after each "/" or "\", and at least every 40 characters.
    constexpr qsizetype kLongRun = 40;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        if (end - at <= kLongRun) {
            out += QStringView(text).sliced(at, end - at);
        } else {
            qsizetype unbroken = 0;
            for (qsizetype i = at; i < end; ++i) {
                out += text[i];
                ++unbroken;
                // Never between the two halves of one character.
                const bool last = i + 1 == end || text[i].isHighSurrogate();
                if (!last && (text[i] == u'/' || text[i] == u'\\' || unbroken >= kLongRun)) {
                    out += kMayBreak;
                    unbroken = 0;
                }
            }
        }
        while (end < text.size() && text[end].isSpace())
            out += text[end++];
        at = end;
    }
    return out;
}

int QtPrompts::msgBox(const QString& prompt, int buttons, const QString& title) {
    const ArrowWhileAsking arrow;
    QMessageBox box(parentWindow());
    box.setWindowTitle(title);
    // A message quotes what the user typed (a mark, a title, a path): shown as
    // typed, never read as markup ("<b>" or "&amp;" in it taken for formatting).
    box.setTextFormat(Qt::PlainText);
    box.setText(breakableText(prompt));
    switch (buttons & 0x70) {
    case vb::vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vb::vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vb::vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vb::vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    const QList<int> set = vb::buttonsOf(buttons);
    for (int a : set)
        box.addButton(standardOf(a));
    box.setDefaultButton(standardOf(vb::defaultAnswer(buttons)));
    if (set.contains(vb::vbCancel)) box.setEscapeButton(standardOf(vb::vbCancel));
    // A question's title names what it is about ("Moving from mark ... to
    // mark ..."): the box is wide enough for the title bar to show it whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(QtPrompts::titleWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (int a : set)
        if (box.button(standardOf(a)) == clicked) return a;
    return set.contains(vb::vbCancel) ? vb::vbCancel : set.last();
}

std::optional<QString> QtPrompts::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultText) {
    const ArrowWhileAsking arrow;
    bool ok = false;
    const QString text =
        QInputDialog::getText(parentWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return text;
}

namespace {
// The common dialog's flag that the chosen file's folder must exist.
constexpr int kPathMustExist = 0x800;

// A save dialog asked for a folder that exists stays open on a name in one that
// does not, as the system's dialog did: Qt's takes the name, and the command
// found out only after its further questions (the phase to export) that it
// could not write there. An open dialog takes a name typed in other letter
// case than the file's ("job 12.hqn" for "JOB 12.HQN"), as the system's did,
// rather than saying the file is not found, unless two files are named so.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    bool folderMustExist = false;
    // The file a name typed in other letter case stands for. Kept here: the
    // dialog leaves the name field as typed while it has the focus.
    QString inOtherCase;

    // Added here rather than by the dialog, which adds it only to a name
    // holding no "." at all: "Job 12.5" was saved without it.
    QString defaultExt;
    // The files and filter as the dialog was accepted with them. Read after it
    // has closed, the name field would also hold a key typed right after
    // Return, which the events of the same batch bring in as the dialog
    // closes: "JOB.HQF" then x opened "JOB.HQFx", and "Mine" saved "Minex".
    QStringList acceptedFiles;
    QString acceptedFilter;

    static bool nameTooLong(const QString& path) {
        const QFileInfo info(path);
        const long most = ::pathconf(QFile::encodeName(info.path()).constData(), _PC_NAME_MAX);
        return QFile::encodeName(info.fileName()).size() > (most > 0 ? most : 255);
    }

    // A pattern typed as the name ("*.hqn", "Job?.hqf") lists the files it
    // matches, the dialog staying open, as the system's dialog did: Qt's took
    // it for a file's name, the open dialog saying the bare pattern was not
    // found and the save dialog saving a file named "*.hqn".
    bool listsPattern() {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* tree = findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = tree ? qobject_cast<QFileSystemModel*>(tree->model()) : nullptr;
        if (!edit || !model) return false;
        const QString typed = edit->text();
        QString pattern = typed.mid(typed.lastIndexOf(u'/') + 1);
        if (!pattern.contains(u'*') && !pattern.contains(u'?')) return false;
        if (QFileInfo::exists(QDir(directory()).absoluteFilePath(typed))) return false;
        // Dots and blanks typed at its end are no part of it, as of a name.
        while ((pattern.endsWith(u'.') || pattern.endsWith(u' ')) && pattern.size() > 1)
            pattern.chop(1);
        const qsizetype slash = typed.lastIndexOf(u'/');
        if (slash >= 0) {
            // Typed with its folder: the list is that folder's.
            const QString folder = QDir(directory()).absoluteFilePath(typed.left(slash + 1));
            if (!QFileInfo(folder).isDir()) {
                QtPrompts().msgBox(QDir::toNativeSeparators(QDir::cleanPath(folder)) +
                                       QStringLiteral("\nThe folder does not exist.\nCheck the path and try "
                                                      "again."),
                                   vb::vbOKOnly | vb::vbExclamation, windowTitle());
                return true;
            }
            setDirectory(folder);
        }
        model->setNameFilters({pattern});
        edit->setText(pattern);
        return true;
    }

    void done(int result) override {
        if (result == Accepted) {
            acceptedFiles = inOtherCase.isEmpty() ? selectedFiles() : QStringList{inOtherCase};
            acceptedFilter = selectedNameFilter();
        }
        QFileDialog::done(result);
    }

    void accept() override {
        // A folder's name typed with a dot or blank at its end ("Shop. /Job")
        // is the folder, as the file's own name so typed is the file: the
        // dialog said the folder did not exist.
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit) {
            const QString typed = edit->text();
            const QString named = withFoldersAsNamed(typed, directory().absolutePath());
            if (named != typed) edit->setText(named);
        }
        if (listsPattern()) return;
        // Nothing but dots and blanks is no name: saved, it made a hidden file
        // named ". .HQN" that no Open lists.
        if (edit && selectedFiles().size() == 1) {
            const QString typed = edit->text();
            const QString chosen = selectedFiles().first();
            if (isDotsAndBlanksOnly(typed.mid(typed.lastIndexOf(u'/') + 1)) && !QFileInfo(chosen).isDir() &&
                (acceptMode() == AcceptSave || !QFileInfo::exists(chosen))) {
                QtPrompts().msgBox(
                    QDir::toNativeSeparators(chosen) +
                        QStringLiteral("\nThe file name is not valid.\nCheck the file name and "
                                       "try again."),
                    vb::vbOKOnly | vb::vbExclamation, windowTitle());
                return;
            }
        }
        if (!defaultExt.isEmpty()) {
            const QStringList chosen = selectedFiles();
            if (chosen.size() == 1) {
                const QString wanted = withDefaultExtension(chosen.first(), defaultExt, selectedNameFilter(),
                                                            acceptMode() == AcceptOpen);
                if (wanted != chosen.first()) {
                    // The dialog would stay open without a word, its Save button greyed.
                    if (nameTooLong(wanted)) {
                        QtPrompts().msgBox(QDir::toNativeSeparators(wanted) +
                                               QStringLiteral("\nThe file name is too long.\nShorten it and "
                                                              "try again."),
                                           vb::vbOKOnly | vb::vbExclamation, windowTitle());
                        return;
                    }
                    // The name in the field with the folder typed before it ("Shop/Job",
                    // "~/Job"): the dialog left a folder that is not there for its own,
                    // and the file went there unsaid.
                    if (edit) {
                        const QString typed = edit->text();
                        edit->setText(typed.left(typed.lastIndexOf(u'/') + 1) + QFileInfo(wanted).fileName());
                    } else {
                        selectFile(wanted);
                    }
                }
            }
        }
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptOpen && files.size() == 1 && !QFileInfo::exists(files.first())) {
            // Of two files named so ("B1.SVW", "b1.SVW"), the dialog says neither is found.
            const QString real = files::onlyInOtherCase(files.first());
            if (!real.isEmpty() && QFileInfo(real).isFile()) {
                inOtherCase = real;
                QDialog::accept();
                return;
            }
        }
        // A name in a folder that is not there (mistyped, or gone since the dialog
        // opened): the folder is what is missing, not the file. A name not there
        // in a folder that is gets the same kind of box, naming the file with its
        // folder, where Qt's own gave the bare name and its own words.
        if (acceptMode() == AcceptOpen && files.size() == 1) {
            const QFileInfo chosen(files.first());
            if (!chosen.exists()) {
                const bool folderThere = chosen.dir().exists();
                QtPrompts().msgBox(QDir::toNativeSeparators(chosen.absoluteFilePath()) +
                                       (folderThere
                                            ? QStringLiteral("\nFile not found.\nCheck the file name and "
                                                             "try again.")
                                            : QStringLiteral("\nThe folder does not exist.\nCheck the "
                                                             "path and try again.")),
                                   vb::vbOKOnly | vb::vbExclamation, windowTitle());
                return;
            }
        }
        // A name beginning with a dot (".hqn", the extension alone) makes a hidden
        // file: saved, it was listed by no dialog, and opening it seemed lost.
        if (acceptMode() == AcceptSave && files.size() == 1) {
            const QFileInfo chosen(files.first());
            if (!chosen.isDir() && chosen.fileName().startsWith(u'.')) {
                QtPrompts().msgBox(
                    QDir::toNativeSeparators(chosen.absoluteFilePath()) +
                        QStringLiteral("\nA file name cannot begin with a dot: the file would be "
                                       "hidden, and not listed to open.\nType another name."),
                    vb::vbOKOnly | vb::vbExclamation, windowTitle());
                return;
            }
        }
        if (folderMustExist && acceptMode() == AcceptSave && !files.isEmpty()) {
            const QFileInfo chosen(files.first());
            // A folder's own name is left to the dialog, which opens it.
            if (!chosen.isDir() && !chosen.dir().exists()) {
                QtPrompts().msgBox(QDir::toNativeSeparators(chosen.absoluteFilePath()) +
                                       QStringLiteral("\nThe folder does not exist.\nCheck the path and try "
                                                      "again."),
                                   vb::vbOKOnly | vb::vbExclamation, windowTitle());
                return;
            }
        }
        QFileDialog::accept();
    }
};

std::optional<QString> fileDialog(FileDialogRequest& r, QFileDialog::AcceptMode mode) {
    const QStringList filters = qtFilters(r.filter);
    const QString chosenFilter = selectedFilterOf(filters, r.filterIndex);
    // No folder given, or one not on this computer (a Windows folder kept in
    // settings brought from the old programs, a folder gone since): the
    // user's documents. The dialog itself opened at the folder the program
    // runs in, or at the disk's root with the folder typed in as a file name.
    // A folder on a network share that does not answer (its server gone) is
    // passed over as a folder gone is: the first look at it held the program
    // for good, with the work in hand.
    const auto answers = [](const QString& path) {
        return files::answering({path}, std::chrono::seconds(3)).value(0);
    };
    QString folder = r.initDir;
    if (folder.isEmpty() || !answers(folder) || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    // A name with its folder (the file last saved) stands for itself while
    // that folder is there; a bare name, or the name of one whose folder is
    // not (a Windows path among them), goes in the folder.
    const QFileInfo named(r.fileName);
    QString start = folder;
    if (named.isAbsolute() && answers(named.path()) && named.dir().exists())
        start = r.fileName;
    else if (!r.fileName.isEmpty())
        start = folder + "/" +
                (named.isAbsolute() || r.fileName.contains(u'\\')
                     ? r.fileName.mid(qMax(r.fileName.lastIndexOf(u'/'), r.fileName.lastIndexOf(u'\\')) + 1)
                     : r.fileName);
    FileDialog dialog(parentWindow(), r.title, start, filters.join(";;"));
    dialog.setObjectName(QStringLiteral("dlgFile"));
    dialog.folderMustExist = (r.flags & kPathMustExist) != 0;
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    if (!chosenFilter.isEmpty()) dialog.selectNameFilter(chosenFilter);
    // The filter put its extension in place of the name's last part: "a.b.c"
    // (of "a.b.c.HQN") was offered as "a.b.HQN", another project.
    if (start != folder)
        if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(QFileInfo(start).fileName());
    dialog.defaultExt = r.defaultExt;
    if (!r.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Wide and tall enough that names, sizes and dates can be read, where the screen
    // has room for that: on a small or scaled one its buttons stay on the screen.
    QSize size = dialog.size().expandedTo(QtPrompts::fileDialogSize());
    const QWidget* over = dialog.parentWidget();
    if (const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen()) {
        const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, titleBar + 16));
    }
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    // Sizes, types and dates as wide as they are once a folder is read, the
    // name in the room left: the dialog kept its columns at widths that cut
    // them short ("20 Dec...:37:37") however wide it was.
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        if (auto* model = qobject_cast<QFileSystemModel*>(tree->model())) {
            QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, [tree] {
                QHeaderView* header = tree->header();
                const QAbstractItemView* view = tree; // where the column's hint is public
                int others = 0;
                for (int c = 1; c < header->count(); ++c) {
                    if (header->isSectionHidden(c)) continue;
                    const int wanted = qMax(view->sizeHintForColumn(c), header->sectionSizeHint(c));
                    if (header->sectionSize(c) < wanted) header->resizeSection(c, wanted);
                    others += header->sectionSize(c);
                }
                const int room = tree->viewport()->width() - others;
                if (header->sectionSize(0) < room) header->resizeSection(0, room);
            });
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.acceptedFiles.isEmpty()) return std::nullopt;
    updateFilterIndex(r, filters, dialog.acceptedFilter);
    return dialog.acceptedFiles.first();
}
} // namespace

int QtPrompts::titleWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    // The title bar's icon and its three buttons beside the text.
    return QFontMetrics(font).horizontalAdvance(title) + 160;
}

QSize QtPrompts::fileDialogSize() {
    return QSize(860, 520);
}

std::optional<QString> QtPrompts::openFile(FileDialogRequest& r) {
    const ArrowWhileAsking arrow;
    return fileDialog(r, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPrompts::saveFile(FileDialogRequest& r) {
    const ArrowWhileAsking arrow;
    return fileDialog(r, QFileDialog::AcceptSave);
}

std::optional<QString> QtPrompts::browseForFolder(const QString& title, const QString& startFolder) {
    const ArrowWhileAsking arrow;
    // The folder as the dialog was accepted with it, as for the file dialogs:
    // read after it had closed, it held a key typed right after Return too.
    class FolderDialog : public QFileDialog {
    public:
        using QFileDialog::QFileDialog;
        QString accepted;
        void done(int result) override {
            if (result == Accepted) accepted = selectedFiles().value(0);
            QFileDialog::done(result);
        }
    };
    FolderDialog dialog(parentWindow(), title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.accepted.isEmpty()) return std::nullopt;
    return dialog.accepted;
}

bool QtPrompts::printDialog(PrintRequest& r) {
    const ArrowWhileAsking arrow;
    if (r.setupOnly) {
        // Our own setup dialog: the system's page setup cannot choose the printer.
        PrintSetupDialog dialog(r, parentWindow());
        if (dialog.exec() != QDialog::Accepted) return false;
        dialog.apply(r);
        return true;
    }
    QString error;
    SystemPrintService* service = SystemPrintService::instance(&error);
    if (!service) {
        QMessageBox::critical(parentWindow(), QStringLiteral("Print"), error);
        return false;
    }
    return service->printDialog(r, parentWindow());
}
