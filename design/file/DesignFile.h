#pragma once
// The design file ("SVW"): the inputs of every design case of the channel
// design program, 112 keys in seven sections, held in the design-file store.
// One table lists every key with its section, its kind, where the design
// object keeps it and the value a file without the key gives; the writer and
// the reader both walk it, so they agree key by key.
//
// Numbers are single-precision values written as the old runtime wrote them
// into text: at most seven significant digits, the locale's decimal separator,
// no grouping. The file does not record the separator, so the reader takes
// either "." or "," as the decimal point.
#include <functional>
#include <optional>
#include <QList>
#include <QString>
#include <stdexcept>

class clsSaveFile;
class clsSVDesign;

class DesignFile {
public:
    struct Key {
        QString section;
        QString name;
        // A number key reads and writes its value through number; a text key
        // through text and setText.
        std::function<float&(clsSVDesign&)> number;
        std::function<QString(clsSVDesign&)> text;
        std::function<void(clsSVDesign&, const QString&)> setText;
        // The value when the key (or its section) is not in the file.
        QString missingText;
        float missingNumber = 0;
        bool isNumber() const { return bool(number); }
    };

    // A file the design cannot be read from; message() says why, in the user's words.
    class Unreadable : public std::runtime_error {
    public:
        explicit Unreadable(const QString& message);
        QString message() const { return m_message; }

    private:
        QString m_message;
    };
    // A stored number that cannot be read; the message names the key and value.
    class BadNumber : public Unreadable {
    public:
        BadNumber(const QString& section, const QString& key, const QString& value);
    };
    // A file without one section of a design (some other text file).
    class NoDesignSection : public Unreadable {
    public:
        NoDesignSection();
    };

    // The 112 keys in the order they are written and read.
    static const QList<Key>& Keys();
    // The sections in the order written.
    static QStringList Sections();

    // Sets every key's value from the design object into the store's text
    // (nothing is written to disk; the store's WriteData does that).
    static void Write(clsSaveFile& file, clsSVDesign& design);
    // Reads every key from the store's text into the design object, a missing
    // key giving its missing value. Throws NoDesignSection, before reading,
    // when the text holds none of the design's sections, and BadNumber at the
    // first number that cannot be read, leaving the design object part-read:
    // read into a fresh object and keep it only when this returns.
    static void Read(const clsSaveFile& file, clsSVDesign& design);

    // A single value as the file holds it, and back (nullopt when the text is
    // empty or not a number in either decimal form).
    static QString NumberText(float value);
    static std::optional<float> ParseNumber(const QString& text);
};
