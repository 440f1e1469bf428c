#pragma once
// One Selvac assembly: a group of bars delivered together under one mark, with
// the number of assemblies required and a connection count.
#include <memory>
#include <QString>

class clsSaveFile;

class assembly {
public:
    // The assembly mark as typed; the key of the assembly in Assemblies.
    const QString& Reference() const { return m_Reference; }
    void setReference(const QString& value) { m_Reference = value; }
    qint16 Quantity() const { return m_Quantity; }
    void setQuantity(qint16 value) { m_Quantity = value; }
    qint16 Connections() const { return m_Connections; }
    void setConnections(qint16 value) { m_Connections = value; }

    // prefix & "Reference", "Quantity", "Connections".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads the same keys; Reference as stored, numbers through MakeNumeric (0 for
    // no number), halves to even. A number beyond 16 bits is a vb::Error.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix);

private:
    QString m_Reference;
    qint16 m_Quantity = 0;
    qint16 m_Connections = 0;
};
