#include "detailing/forms/EntryCore.h"

EntryCore::EntryCore(QObject* parent) : QObject(parent) {}

EntryCore::~EntryCore() = default;

void EntryCore::setBuffer_Dirty(bool value) {
    m_Buffer_Dirty = value;
    if (m_LoadingMark || SelectedTabChosen()) return;
    if (value) {
        setAcceptEnabled(true);
        setNewEnabled(true);
    } else {
        setAcceptEnabled(false);
    }
}

void EntryCore::setBuffer_New(bool value) {
    m_Buffer_New = value;
    if (SelectedTabChosen()) return;
    setNewEnabled(!value);
}

void EntryCore::setAcceptEnabled(bool value) {
    if (m_acceptEnabled == value) return;
    m_acceptEnabled = value;
    Q_EMIT buttonsChanged();
}

void EntryCore::setNewEnabled(bool value) {
    if (m_newEnabled == value) return;
    m_newEnabled = value;
    Q_EMIT buttonsChanged();
}
