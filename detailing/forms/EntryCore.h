#pragma once
// What the core classes of the entry windows share: the edit state of the
// mark in the buffer (changed, new) and the Accept and New buttons it
// enables, the guard that holds those buttons while a mark is loaded, and the
// tab the window shows. The windows mirror the button states and report the
// focus target a failed check names.
#include "detailing/forms/ScopedFlag.h"

#include <QObject>

class EntryCore : public QObject {
    Q_OBJECT
public:
    // Tabs of an entry window; none only while the window loads.
    enum Tab { tabNone = 0, tabDetails = 1, tabSelected = 2 };

    explicit EntryCore(QObject* parent = nullptr);
    ~EntryCore() override;

    // The buffered mark was changed since it was loaded or accepted. Setting it
    // enables Accept and New (true) or disables Accept (false), except while a
    // mark is loaded or the Selected tab is chosen.
    bool Buffer_Dirty() const { return m_Buffer_Dirty; }
    void setBuffer_Dirty(bool value);
    // The buffered mark is not in the project yet. New is disabled while it is
    // (whatever is being loaded), except on the Selected tab.
    bool Buffer_New() const { return m_Buffer_New; }
    void setBuffer_New(bool value);

    // States of the Accept and New buttons.
    bool AcceptEnabled() const { return m_acceptEnabled; }
    bool NewEnabled() const { return m_newEnabled; }

    // True while a mark is loaded into the buffer.
    bool LoadingMark() const { return m_LoadingMark; }

    // The tab the window shows (the option the window keeps).
    virtual qint32 ChosenTab() const = 0;
    bool DetailsTabChosen() const { return ChosenTab() == tabDetails; }
    bool SelectedTabChosen() const { return ChosenTab() == tabSelected; }

Q_SIGNALS:
    // Accept or New changed state.
    void buttonsChanged();

protected:
    void setAcceptEnabled(bool value);
    void setNewEnabled(bool value);

    bool m_LoadingMark = false;

private:
    bool m_Buffer_Dirty = false;
    bool m_Buffer_New = false;
    bool m_acceptEnabled = false;
    bool m_newEnabled = true;
};
