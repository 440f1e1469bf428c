#include "platform/help/module/HelpWindow.h"

#include "platform/help/HelpService.h"

#include <memory>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A page browser that reads its pages, pictures and style sheets out of the collection.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {}

    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == QLatin1String("qthelp")) return m_engine->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

protected:
    // Esc is the window's, not the page's.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->ignore();
            return true;
        }
        return QTextBrowser::event(event);
    }

private:
    QHelpEngine* m_engine;
};

QHash<QString, QPointer<HelpWindow>>& windows() {
    static QHash<QString, QPointer<HelpWindow>> open;
    return open;
}

void tell(QString* problem, const QString& text, const QString& path) {
    if (problem) *problem = text + QStringLiteral("\r\r") + path;
}

// A copy of the shipped collection in folder, made afresh; empty when it cannot be made.
QString copyInto(const QString& folder, const QString& shipped) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    const QString copy = folder + QLatin1Char('/') + QFileInfo(shipped).fileName();
    QFile::remove(copy);
    if (!QFile::copy(shipped, copy)) return {};
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// The working copy of a shipped collection, made afresh on the first use in a
// run so it never lags behind the program it came with. Its search index stays
// beside it between runs. Where the cache folder cannot be written (a read-only
// home, a file in its place) the copy goes to a folder of the run's own in the
// temporary folder, gone with the program, so the help still opens.
QString workingCopy(const QString& shipped, QString* cacheFolder) {
    *cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/help");
    QString copy = copyInto(*cacheFolder, shipped);
    static std::unique_ptr<QTemporaryDir> runFolder;
    if (copy.isEmpty() && !QDir::tempPath().isEmpty()) {
        if (!runFolder || !runFolder->isValid())
            runFolder =
                std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orlesk-help-XXXXXX"));
        if (runFolder->isValid()) copy = copyInto(runFolder->path(), shipped);
    }
    return copy;
}

// The compressed pages beside the shipped collection.
QString pagesOf(const QString& shipped) {
    const QFileInfo info(shipped);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".qch");
}

// The pages, registered in the copy by their real path.
bool registerPages(QHelpEngine& engine, const QString& shipped) {
    const QString pages = pagesOf(shipped);
    const QString space = QHelpEngineCore::namespaceName(pages);
    if (space.isEmpty()) return false;
    if (engine.registeredDocumentations().contains(space)) {
        if (QFileInfo(engine.documentationFileName(space)) == QFileInfo(pages)) return true;
        engine.unregisterDocumentation(space);
    }
    return engine.registerDocumentation(pages);
}

} // namespace

HelpWindow* HelpWindow::of(const QString& collectionFile, QString* problem) {
    const QString shipped = QFileInfo(collectionFile).absoluteFilePath();
    if (HelpWindow* known = windows().value(shipped)) return known;
    if (collectionFile.trimmed().isEmpty() || !QFileInfo(shipped).isFile()) {
        tell(problem, QStringLiteral("The help file cannot be found:"), collectionFile);
        return nullptr;
    }
    if (!QFileInfo(shipped).isReadable()) {
        tell(problem, QStringLiteral("The help file cannot be opened:"), collectionFile);
        return nullptr;
    }
    // The file at fault is named: the collection, or the pages it registers.
    QString cacheFolder;
    const QString copy = workingCopy(shipped, &cacheFolder);
    if (copy.isEmpty()) {
        tell(problem,
             QStringLiteral("The help cannot be opened: its working copy can be written neither in the "
                            "cache folder nor in the temporary folder:"),
             QDir::toNativeSeparators(cacheFolder) + QStringLiteral("\r") +
                 QDir::toNativeSeparators(QDir::tempPath()));
        return nullptr;
    }
    auto* engine = new QHelpEngine(copy);
    engine->setReadOnly(false);
    if (!engine->setupData()) {
        delete engine;
        tell(problem, QStringLiteral("The help file cannot be opened:"), collectionFile);
        return nullptr;
    }
    const QString pages = pagesOf(shipped);
    if (!QFileInfo(pages).isFile() || !registerPages(*engine, shipped)) {
        delete engine;
        tell(problem,
             QFileInfo(pages).isFile() ? QStringLiteral("The help file cannot be opened:")
                                       : QStringLiteral("The help file cannot be found:"),
             pages);
        return nullptr;
    }
    auto* window = new HelpWindow(shipped, engine);
    windows().insert(shipped, window);
    return window;
}

void HelpWindow::closeAll() {
    const auto open = windows().values();
    windows().clear();
    for (const QPointer<HelpWindow>& window : open)
        delete window.data();
}

HelpWindow::HelpWindow(const QString& shipped, QHelpEngine* engine)
    : QWidget(nullptr, Qt::Window), m_shipped(shipped), m_engine(engine) {
    m_engine->setParent(this);
    setObjectName(QStringLiteral("HelpWindow"));
    // The help serves the program's windows: once the last of them is closed the
    // program ends, the help left open with it, rather than run on with nothing but help.
    setAttribute(Qt::WA_QuitOnClose, false);
    const QString title = QFileInfo(shipped).completeBaseName();
    setWindowTitle(title + QStringLiteral(" Help"));
    // Its own size, or less on a screen too small for it (a large scale), with
    // room left for the frame, so its search box and pages are never off screen.
    QSize size(960, 680);
    const QWidget* inHand = QApplication::activeWindow();
    if (const QScreen* screen = inHand ? inHand->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);

    m_tabs = new QTabWidget;
    m_tabs->addTab(m_engine->contentWidget(), QStringLiteral("&Contents"));

    auto* indexPane = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPane);
    indexLayout->addWidget(new QLabel(QStringLiteral("&Type in the keyword to find:")));
    m_lookup = new QLineEdit;
    m_lookup->setObjectName(QStringLiteral("txtLookup"));
    qobject_cast<QLabel*>(indexLayout->itemAt(0)->widget())->setBuddy(m_lookup);
    indexLayout->addWidget(m_lookup);
    indexLayout->addWidget(m_engine->indexWidget());
    m_tabs->addTab(indexPane, QStringLiteral("&Index"));

    auto* searchPane = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPane);
    QHelpSearchEngine* search = m_engine->searchEngine();
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget(), 1);
    m_tabs->addTab(searchPane, QStringLiteral("&Search"));

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setWordWrap(true);
    // A pale note whatever the desktop's colours, so its text is dark whatever theirs.
    m_note->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff6d5; color: #000000; border: 1px solid #d9c67a; padding: 6px; }"));
    m_note->hide();
    m_page = new HelpBrowser(m_engine, right);
    m_page->setObjectName(QStringLiteral("txtPage"));
    m_page->setOpenLinks(true);
    m_page->setOpenExternalLinks(false);
    // Back and forward through the pages seen, as in any help viewer, with
    // Alt+Left and Alt+Right wherever the focus is in the window.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, buttons](const char* name, QStyle::StandardPixmap icon, const QString& text,
                                        const QKeySequence& key, auto&& triggered) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(icon));
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setToolTip(QString(text).remove(QLatin1Char('&')) + QStringLiteral(" (") +
                      key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        connect(b, &QToolButton::clicked, this, triggered);
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, b, [b] {
            if (b->isEnabled()) b->click();
        });
        buttons->addWidget(b);
        return b;
    };
    m_back = button("cmdBack", QStyle::SP_ArrowBack, QStringLiteral("&Back"), QKeySequence(Qt::ALT | Qt::Key_Left),
                    [this] { step(true); });
    m_forward = button("cmdForward", QStyle::SP_ArrowForward, QStringLiteral("&Forward"),
                       QKeySequence(Qt::ALT | Qt::Key_Right), [this] { step(false); });
    m_home = button("cmdHome", QStyle::SP_DirHomeIcon, QStringLiteral("&Home"), QKeySequence(Qt::ALT | Qt::Key_Home),
                    [this] {
                        m_note->hide();
                        showFirstPage();
                    });
    buttons->addStretch(1);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_page, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_page, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    rightLayout->addLayout(buttons);
    rightLayout->addWidget(m_note);
    rightLayout->addWidget(m_page, 1);

    auto* split = new QSplitter;
    split->addWidget(m_tabs);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    split->setSizes({300, 660});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);

    connect(m_engine->contentWidget(), &QHelpContentWidget::linkActivated, this, &HelpWindow::open);
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { open(link.url); });
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString&) {
                if (!links.isEmpty()) open(links.first().url);
            });
    connect(m_lookup, &QLineEdit::textChanged, m_engine->indexWidget(),
            [this](const QString& text) { m_engine->indexWidget()->filterIndices(text); });
    connect(m_lookup, &QLineEdit::returnPressed, m_engine->indexWidget(),
            &QHelpIndexWidget::activateCurrentItem);
    // The arrow and page keys in the lookup field move through the index, so the
    // entry wanted is picked without leaving the field.
    m_lookup->installEventFilter(this);
    // The index is built after the window; a key typed before it is applied once it is there.
    connect(m_engine->indexModel(), &QHelpIndexModel::indexCreated, this, [this] {
        if (!m_lookup->text().isEmpty()) m_engine->indexWidget()->filterIndices(m_lookup->text());
    });
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [search] { search->search(search->queryWidget()->searchInput()); });
    // A page found by the search opens with the words searched for marked, the first in view.
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, [this, search](const QUrl& url) {
        open(url);
        markWords(search->queryWidget()->searchInput());
    });
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl&) { m_note->hide(); });
    // A tab chosen (its access key, a click) hands the keys to its field, so the
    // user can type the keyword or the words to search for straight away.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, search](int tab) {
        if (tab == ContentsTab)
            contents()->setFocus();
        else if (tab == IndexTab)
            m_lookup->setFocus();
        else if (auto* words = search->queryWidget()->findChild<QLineEdit*>())
            words->setFocus();
    });
    // The contents open at their first level and follow the page shown.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        contents()->expandToDepth(0);
        markInContents(m_page->source());
    });
    connect(m_page, &QTextBrowser::sourceChanged, this, &HelpWindow::markInContents);
    connect(m_page, &QTextBrowser::sourceChanged, this, [this] { m_page->setExtraSelections({}); });
    // Modal over a dialog, the window closes on Esc as a dialog does; a window of
    // its own stays, as a help viewer does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (windowModality() != Qt::NonModal) close();
    });
}

HelpWindow::~HelpWindow() {
    windows().remove(m_shipped);
}

QHelpContentWidget* HelpWindow::contents() const {
    return m_engine->contentWidget();
}
QHelpIndexWidget* HelpWindow::index() const {
    return m_engine->indexWidget();
}
QHelpSearchQueryWidget* HelpWindow::searchQuery() const {
    return m_engine->searchEngine()->queryWidget();
}
QHelpSearchResultWidget* HelpWindow::searchResults() const {
    return m_engine->searchEngine()->resultWidget();
}

QUrl HelpWindow::topicUrl(const QString& topic) const {
    if (topic.trimmed().isEmpty()) return {};
    const QList<QHelpLink> links = m_engine->documentsForIdentifier(topic.trimmed());
    return links.isEmpty() ? QUrl() : links.first().url;
}

void HelpWindow::open(const QUrl& url) {
    m_note->hide();
    m_page->setSource(url);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_lookup && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (key->modifiers() & ~Qt::KeypadModifier) break;
            QApplication::sendEvent(index(), event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::markWords(const QString& query) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCursor first;
    // The words of the query, without the quotes and wildcards of its syntax.
    static const QRegularExpression apart(QStringLiteral("[\\s\"*?]+"));
    for (const QString& word : query.split(apart, Qt::SkipEmptyParts)) {
        for (QTextCursor at = m_page->document()->find(word); !at.isNull();
             at = m_page->document()->find(word, at)) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = at;
            mark.format.setBackground(QColor(255, 226, 110));
            marks << mark;
            if (first.isNull() || at.selectionStart() < first.selectionStart()) first = at;
        }
    }
    m_page->setExtraSelections(marks);
    if (first.isNull()) return;
    first.setPosition(first.selectionStart());
    m_page->setTextCursor(first);
    m_page->ensureCursorVisible();
}

void HelpWindow::step(bool back) {
    m_note->hide();
    if (back)
        m_page->backward();
    else
        m_page->forward();
}

void HelpWindow::markInContents(const QUrl& url) {
    QUrl page = url;
    page.setFragment(QString());
    const QModelIndex at = contents()->indexOf(page);
    if (at.isValid()) contents()->setCurrentIndex(at);
}

void HelpWindow::bringToFront() {
    // Help asked for from a modal dialog is modal over it, or the dialog would
    // keep the user out of the page; asked for elsewhere it is a window of its own.
    const QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
        hide();
        setWindowModality(wanted);
    }
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void HelpWindow::showFirstPage() {
    const QUrl start = topicUrl(QStringLiteral("contents"));
    if (start.isValid()) m_page->setSource(start);
}

void HelpWindow::showContents() {
    m_tabs->setCurrentIndex(ContentsTab);
    m_note->hide();
    showFirstPage();
    bringToFront();
    contents()->setFocus();
}

void HelpWindow::showSearch(const QString& key) {
    m_tabs->setCurrentIndex(IndexTab);
    if (m_page->source().isEmpty()) showFirstPage();
    m_lookup->setText(key);
    bringToFront();
    m_lookup->setFocus();
    m_lookup->selectAll();
}

bool HelpWindow::showMissing(const QString& topic) {
    showContents();
    m_note->setText(
        QStringLiteral("There is no help page for \"%1\"; the contents of the help are shown instead.")
            .arg(topic.trimmed()));
    m_note->show();
    return false;
}

bool HelpWindow::showTopic(const QString& topic) {
    const QUrl url = topicUrl(topic);
    if (!url.isValid()) return showMissing(topic);
    open(url);
    bringToFront();
    return true;
}

bool HelpWindow::showPageOf(const QWidget* inHand) {
    // F1 in a help window leaves it as it is.
    if (inHand && qobject_cast<const HelpWindow*>(inHand->window())) {
        bringToFront();
        return true;
    }
    for (const QWidget* w = inHand; w; w = w->parentWidget()) {
        const QUrl url = topicUrl(help::topicOf(w));
        if (url.isValid()) {
            open(url);
            bringToFront();
            return true;
        }
    }
    // A window without a page is named as its user knows it, by its caption.
    const QWidget* window = inHand ? inHand->window() : nullptr;
    const QString caption = window ? window->windowTitle().remove(QStringLiteral("[*]")).trimmed() : QString();
    return showMissing(caption.isEmpty() ? help::topicOf(window) : caption);
}

namespace {

class QtHelpService final : public HelpService {
public:
    Shown show(const QString& collection, Way way, const QString& text, const QWidget* inHand,
               QString& problem) override {
        HelpWindow* window = HelpWindow::of(collection, &problem);
        if (!window) return Unusable;
        switch (way) {
        case Contents:
            window->showContents();
            return Page;
        case Search:
            window->showSearch(text);
            return Page;
        case Topic:
            return window->showTopic(text) ? Page : NoPage;
        case PageOf:
            return window->showPageOf(inHand) ? Page : NoPage;
        }
        return NoPage;
    }
    void closeAll() override { HelpWindow::closeAll(); }
};

} // namespace

extern "C" Q_DECL_EXPORT void* orlesk_help_service(int interfaceVersion) {
    static QtHelpService service;
    return interfaceVersion == HelpService::kInterfaceVersion ? &service : nullptr;
}
