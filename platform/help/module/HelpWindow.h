#pragma once
// The help window of every program: a Qt Help collection shown with its
// contents, its index and a full-text search beside the page in hand. It is
// the help module's (liborlesk_help.so); programs reach it through Help.h.
//
// The collection ships beside the program (help/<Program>.qhc with its .qch);
// the window works on a copy in the user's cache folder, where the search
// index can be written whatever the program folder allows. Pages are found
// by topic: a context number ("23") or a window's name ("frmSVEntry"), each
// a keyword id of the collection. A topic without a page opens the contents
// and says which topic was asked for.
#include "platform/help/Help.h"

#include <QString>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QHelpContentWidget;
class QHelpIndexWidget;
class QHelpSearchQueryWidget;
class QHelpSearchResultWidget;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTextBrowser;
class QToolButton;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The window of a collection, made on first use and kept for the run; null,
    // with `problem` saying why, when the collection is not there or cannot be read.
    static HelpWindow* of(const QString& collectionFile, QString* problem = nullptr);
    // Closes and forgets every help window (tests, and a program's end).
    static void closeAll();

    // The three ways in: the contents; the index with its search, the key typed
    // into the index's lookup field; the page of a topic.
    void showContents();
    void showSearch(const QString& key = {});
    // False when the topic has no page: the contents are shown with the note.
    bool showTopic(const QString& topic);
    // The page of the window in hand: the nearest of the widget and the windows
    // around it that has a page; else the topic of its top-level window is asked for.
    bool showPageOf(const QWidget* inHand);

    // The page of a topic, empty when the collection has none.
    QUrl topicUrl(const QString& topic) const;
    QString collectionFile() const { return m_shipped; }
    QHelpEngine* helpEngine() const { return m_engine; }
    // The page shown, the note above it, and the parts a user works in.
    QTextBrowser* page() const { return m_page; }
    QLabel* note() const { return m_note; }
    // The buttons above the page: back and forward through the pages seen, and the first page.
    QToolButton* backButton() const { return m_back; }
    QToolButton* forwardButton() const { return m_forward; }
    QToolButton* homeButton() const { return m_home; }
    QTabWidget* tabs() const { return m_tabs; }
    QHelpContentWidget* contents() const;
    QHelpIndexWidget* index() const;
    QLineEdit* indexLookup() const { return m_lookup; }
    QHelpSearchQueryWidget* searchQuery() const;
    QHelpSearchResultWidget* searchResults() const;

    // Tabs, in order.
    enum Tab { ContentsTab = 0, IndexTab = 1, SearchTab = 2 };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpWindow(const QString& shipped, QHelpEngine* engine);
    ~HelpWindow() override;
    void open(const QUrl& url);
    void bringToFront();
    void markInContents(const QUrl& url);
    void showFirstPage();
    void step(bool back);
    void markWords(const QString& query);
    bool showMissing(const QString& topic);

    QString m_shipped;
    QHelpEngine* m_engine = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_lookup = nullptr;
    QLabel* m_note = nullptr;
    QTextBrowser* m_page = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_home = nullptr;
};
