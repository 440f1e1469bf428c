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

    State validate(QString& input, int& pos) const override;

private:
    RQInputMask m_mask;
    QString m_disabledKeys;
    bool m_allowSign = false;
    std::function<QStringList()> m_list;
};
