#pragma once
// The error every catalogue object raises: a lookup of something the
// catalogue does not hold, a catalogue file that is missing or damaged, a
// question asked before a bar was handed over.
#include <QString>
#include <stdexcept>

class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
