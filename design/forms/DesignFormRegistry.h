#pragma once
// The design windows the program has, by name. Each window's folder registers
// its maker at start-up; the main window's Design and Connections items are
// offered only for registered windows, and DesignShell::ShowForm makes them.
#include <functional>
#include <QString>
#include <QStringList>

class frmDesignForm;

class DesignFormRegistry {
public:
    // Makes the window; variant is what the opener gave ("M" or "S" for the
    // beam-end window, else empty).
    using Maker = std::function<frmDesignForm*(const QString& variant)>;

    static void add(const QString& name, Maker maker);
    static void remove(const QString& name);
    static bool contains(const QString& name);
    // Null when no window of that name is registered.
    static frmDesignForm* make(const QString& name, const QString& variant = {});
    static QStringList names();
};
