#pragma once
#include <initializer_list>
#include <QList>
#include <QString>
#include <QStringList>

// One choice list of the design program: the texts a window's list offers, in
// its order, each with the index the design object gives it. The design file
// stores the chosen text itself under the choice's key, so the text is also
// what a stored design reads back; the first entry offered is the default.
// The forms fill their lists from these tables, the design object and the
// reports look texts up in them, and the design file takes its defaults here.
class DesignVocabulary {
public:
    struct Entry {
        QString text;
        qint16 index = 0;
        // False for a text the lookup knows but the list does not offer.
        bool offered = true;
    };
    explicit DesignVocabulary(QList<Entry> entries);
    // Each text's index is its position in the list.
    DesignVocabulary(std::initializer_list<const char*> texts);

    // The offered texts in list order.
    QStringList texts() const;
    const QString& defaultText() const;
    // The index of text, compared exactly and with case significant; -1 for any other text.
    qint16 indexOf(const QString& text) const;
    // The text whose index is index; empty when there is none.
    QString text(qint16 index) const;

    // ---- the floor beam and the side rail
    static const DesignVocabulary& MezzTypeOfUse();
    // The floor beam gives "66 flange only" index 0 and "No restriction" 1; its list offers them the other
    // way.
    static const DesignVocabulary& MezzFlangeWidthRestriction();
    static const DesignVocabulary& RailTypeOfUse();
    // The side rail's and the column's flange restriction.
    static const DesignVocabulary& FlangeRestriction();
    // A member case's range of sections (its option buttons).
    static const DesignVocabulary& Range();

    // ---- the column and its connections
    // The column's, the column top's and the column base's.
    static const DesignVocabulary& Shape();
    static const DesignVocabulary& Slenderness();
    static const DesignVocabulary& ColumnAxialLoadType();
    static const DesignVocabulary& WhichFlangeFixed();
    static const DesignVocabulary& TopSurface();
    static const DesignVocabulary& TopBoltDiameter();
    // The column top's and the column base's.
    static const DesignVocabulary& BoltGrade();
    static const DesignVocabulary& TopBoltGroupType();
    static const DesignVocabulary& BaseAxialLoadType();
    static const DesignVocabulary& BaseConnectionType();
    static const DesignVocabulary& AdditionalPlates();
    static const DesignVocabulary& BearingSupportCondition();

    // ---- the beam end, each option the same at both ends
    static const DesignVocabulary& ConnectionTypeLeft();
    // Offers "As left hand" first (index -1); the lookup's own first text,
    // "As Right hand", is index 0 and is not offered.
    static const DesignVocabulary& ConnectionTypeRight();
    static const DesignVocabulary& CleatThickness();
    static const DesignVocabulary& BeamEndBoltDiameter();
    static const DesignVocabulary& BeamEndBoltGrade();
    static const DesignVocabulary& NumberOfWebBolts();

private:
    QList<Entry> m_entries;
};
