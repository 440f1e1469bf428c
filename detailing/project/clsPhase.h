#pragma once
#include <memory>
#include <QDateTime>
#include <QString>

class clsSaveFile;

// One phase of the project: the reference the user gives it, and when it was
// made, last revised and last exported. Its ID lasts one run only.
class clsPhase {
public:
    clsPhase(); // Created = now

    // Writes prefix & "Ref", "Created", "Revised", "Extracted".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Throws vb::Error for a date-time text that cannot be read.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix);

    QString ID() const { return m_ID; }
    void setID(const QString& value); // only the first ID sticks
    QString Ref() const { return m_Ref; }
    void setRef(const QString& value) { m_Ref = value; }
    QDateTime Created() const { return m_Created; }
    void setCreated(const QDateTime& value) { m_Created = value; }
    QDateTime revised() const { return m_revised; }
    void setRevised(const QDateTime& value) { m_revised = value; }
    QDateTime extracted() const { return m_extracted; }
    void setExtracted(const QDateTime& value) { m_extracted = value; }

    std::unique_ptr<clsPhase> Clone() const;

private:
    QString m_ID;
    QString m_Ref;
    QDateTime m_Created;
    QDateTime m_revised;
    QDateTime m_extracted;
};
