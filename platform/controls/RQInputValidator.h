#pragma once
#include "platform/controls/RQInputMask.h"

#include <functional>
#include <QStringList>
#include <QValidator>

// Checks every edit of a text box or combo box: characters the Windows-1252
// files cannot hold, the input mask, refused characters and, for a combo
// limited to its list, the list's texts.
class RQInputValidator : public QValidator {
    Q_OBJECT
public:
    explicit RQInputValidator(QObject* parent = nullptr);

    void setMask(const RQInputMask& mask) { m_mask = mask; }
    const RQInputMask& mask() const { return m_mask; }
    void setDisabledKeys(const QString& keys) { m_disabledKeys = keys; }
    void setAllowSign(bool allow) { m_allowSign = allow; }
    // When set, only a beginning of one of these texts can be typed.
    void setList(std::function<QStringList()> list) { m_list = std::move(list); }
    // Called with the characters Windows-1252 cannot hold, each once, whenever an edit
    // bringing them is refused, so the field can say so instead of refusing silently.
    void setOutsideCodePage(std::function<void(const QString&)> notice) {
        m_outsideCodePage = std::move(notice);
    }
    // Texts the field was given as stored (a mark read from a file, an entry of
    // its list): shown in their own letters, where the mask's case is for typing.
    void setKeptCase(std::function<bool(const QString&)> kept) { m_keptCase = std::move(kept); }

    State validate(QString& input, int& pos) const override;

private:
    RQInputMask m_mask;
    QString m_disabledKeys;
    bool m_allowSign = false;
    std::function<QStringList()> m_list;
    std::function<void(const QString&)> m_outsideCodePage;
    std::function<bool(const QString&)> m_keptCase;
};
