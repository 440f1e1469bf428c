#pragma once
// A seeded walk through the detailing program as a user takes it: the main
// window with the four entry windows behind its View items and the print
// preview behind File, driven with keys and clicks, each message answered at
// random and each dialog worked through at random. The entry steps work the
// entry window in hand (the one last brought forward). After every step it checks what the program must
// always hold; what broke is kept, with the steps taken, rather than reported at once, so that a failing walk
// can be shortened by running parts of it again.
#include "WalkRunner.h"
#include "WalkWidgets.h"

#include <memory>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <random>

class EntryForm;
class frmPreview;
class mdiMain;
class QTimer;
class QWidget;

namespace walk {

enum class Act {
    OpenEntry,   // View > Selvac Entry
    NewMark,     // F7, then a mark and a quantity typed
    TypeQty,     // the quantity typed over
    TypeLength,  // the first length typed over (an accessory's first field)
    PickSection, // a section chosen from its list (an accessory's type)
    ToggleCleats,
    Accept,     // F8
    Delete,     // Delete (F9)
    Copy,       // Copy, the dialog answered
    PickMark,   // another mark chosen from the mark list
    AddHole,    // Add Hole (F11) and a distance typed
    DeleteHole, // Delete Hole (F12)
    PhaseQtys,  // Phase Qtys..., a quantity typed into a row, Accept or Cancel
    Crimpends,  // Crimpends..., the ends' forming chosen, OK or Cancel (Selvac)
    SwitchTab,  // Details to Selected or back
    GridEdit,   // a cell of the Selected grid typed over, then another row
    CloseEntry, // the entry window's frame closed
    Save,       // File Save (asking a name when the project has none)
    SaveAs,
    Open, // File Open of a file saved before
    NewProject,
    Properties, // File > Project Properties, its phases edited
    Export,
    Import,
    OpenTorvane,   // View > Torvane Entry
    OpenEavesBeam, // View > Eaves Beam Entry
    OpenAccessory, // View > Accessory Entry
    PickOption,    // one of the window's own lists or boxes: span type, flange angle, type...
    TypeField,     // one of the window's other fields typed over, valid or not
    Preview,       // File > Print Preview, the report chosen, the preview worked and closed
    Count
};

const char* actName(Act act);

// arg chooses what the step does, and how its questions are answered.
using Step = testsupport::WalkStep<Act>;

// Steps drawn from the seed.
QList<Step> randomSteps(quint32 seed, int count);
// The steps as a table of C++ initialisers, for a named test.
QString stepTable(const QList<Step>& steps);

class AnsweringPrompts;

class DetailingWalk {
public:
    // A fresh program folder, settings and main window, with files kept under folder.
    explicit DetailingWalk(const QString& folder);
    ~DetailingWalk();
    DetailingWalk(const DetailingWalk&) = delete;
    DetailingWalk& operator=(const DetailingWalk&) = delete;

    // Takes the step and checks what must hold after it; false once anything broke.
    bool take(const Step& step);
    // What broke, each with the step it broke at.
    const QStringList& faults() const { return m_faults; }

private:
    void act(const Step& step, std::mt19937& rng);
    void check(const Step& step, const QByteArray& before, bool wasClean);
    void fault(const QString& what);
    void answerDialog(QWidget& dialog);
    void answerLater(QWidget* dialog);
    void workPreview(frmPreview& preview);
    // The entry window the entry steps work: the one in front, else the first open.
    EntryForm* entryInHand() const;
    void closeEntries();
    QByteArray snapshot() const;
    QStringList markList() const;
    QString nextFile(const char* ext);

    std::unique_ptr<AnsweringPrompts> m_prompts;
    QPointer<mdiMain> m_main;
    std::unique_ptr<testsupport::DialogWatch> m_dialogs;
    std::mt19937 m_dialogRng;
    QString m_folder;
    int m_files = 0;
    int m_step = 0;
    QStringList m_faults;

    // Each file saved: the project written into it and its bytes.
    QList<std::pair<QString, QByteArray>> m_saved;
    // The last transfer file exported and the marks it holds.
    QString m_exported;
    QStringList m_exportedMarks;

    // The print preview of the step: the project as it opened, whether it
    // was then changed, and the files printed from it.
    QPointer<EntryForm> m_inHandBefore; // the entry window the step began in
    bool m_previewed = false;
    QByteArray m_previewProject;
    bool m_previewDirty = false;
    QStringList m_printed;
};

// How often each act is drawn.
extern const int stepWeights[int(Act::Count)];

} // namespace walk
