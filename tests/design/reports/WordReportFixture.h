#pragma once
// The channel design program's Word reports on a design object the tests fill
// in: a Word output that records what a report sends (the header step, then
// each bookmark and value in turn) while it fills the real template, and the
// saved document read back.
#include "design/reports/clsWordReports.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/word/WordOutput.h"
#include "tests/platform/word/TemplateFixture.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace designreports {

using svdesign::clsWordReports;
using Sent = QList<QPair<QString, QString>>;

// Records every call a report makes, then fills the document as the program does.
class RecordingWordOutput : public WordOutput {
public:
    void ReportHeader(const QStringList& texts) override {
        sent.append({QStringLiteral("(header)"), QString::number(texts.size())});
        // The header texts reach their bookmarks through PopulateBookMark too.
        m_inHeader = true;
        WordOutput::ReportHeader(texts);
        m_inHeader = false;
    }
    void PopulateBookMark(const QString& bookmark, const QString& value, int unused, bool& cancel) override {
        if (!m_inHeader) sent.append({bookmark, value});
        WordOutput::PopulateBookMark(bookmark, value, unused, cancel);
    }
    Sent sent;

private:
    bool m_inHeader = false;
};

template <class Base> class WordReportTestOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_output.setReportObject(&m_reports);
        m_output.setLogger([this](const QString& line) { m_log << line; });
        m_output.setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 30)); });
        m_reports.setTrace([this](const QString& line) { m_trace << line; });
    }

    // Saves the named report's document and returns its bytes; what the report
    // sent is in m_output.sent.
    QByteArray output(const QString& reportName) {
        m_output.sent.clear();
        m_log.clear();
        m_trace.clear();
        const QString path = m_dir.filePath(reportName + QStringLiteral(".docx"));
        QFile::remove(path);
        this->m_prompts.answer(path);
        m_output.setReportName(reportName);
        bool flag = false;
        m_output.OutputToDocumentFile(flag);
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What the report sent after the header step.
    Sent body() const { return m_output.sent.mid(1); }
    QStringList bodyNames() const {
        QStringList names;
        for (const auto& [name, value] : body())
            names << name;
        return names;
    }
    QString sentValue(const QString& bookmark) const {
        for (const auto& [name, value] : body())
            if (name == bookmark) return value;
        return QStringLiteral("(not sent)");
    }

    // The text at a bookmark of the body or, failing that, of the page header.
    static QString text(const QByteArray& doc, const QString& bookmark) {
        const QString in =
            wordtest::bookmarkText(wordtest::partOf(doc, QStringLiteral("word/document.xml")), bookmark);
        return in.isEmpty() ? wordtest::bookmarkText(
                                  wordtest::partOf(doc, QStringLiteral("word/header1.xml")), bookmark)
                            : in;
    }

    // A document that opens: every part well-formed, made from a template that
    // had a bookmark for every value sent, each value standing at its bookmark.
    void expectDocumentHolds(const QByteArray& doc) {
        ASSERT_FALSE(doc.isEmpty()) << (this->m_prompts.messages().isEmpty()
                                            ? std::string()
                                            : this->m_prompts.messages().first().text.toStdString());
        EXPECT_EQ(wordtest::firstMalformedPart(doc), QString());
        EXPECT_EQ(wordtest::firstBrokenLink(doc), QString());
        EXPECT_EQ(m_log, QStringList());
        // A line break of a value stands in the document as a break, read back as LF.
        for (const auto& [name, value] : body())
            EXPECT_EQ(text(doc, name), QString(value).replace(QLatin1String("\r\n"), QLatin1String("\n")))
                << name.toStdString();
    }

    QTemporaryDir m_dir;
    QString m_designFile;
    RecordingWordOutput m_output;
    clsWordReports m_reports{m_output, [this] { return m_designFile; }};
    QStringList m_log;
    QStringList m_trace;
};

} // namespace designreports
