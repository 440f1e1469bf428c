#pragma once
#include "platform/controls/RQHelpLine.h"

#include <optional>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QMdiSubWindow;

// A window's position memory. The window sets the properties at load, in the
// order it always has; when it first shows, the memory gives it its size
// (the default, or the last one with StartAtLastSize), its default position,
// the last position (with StartAtLastPosition) and its window state. Each time
// the window closes its size, position and state are written to the section
// SectionName of the file PathToWindowPositionsINI, keys "Left", "Top",
// "Width", "Height" (twips; position and size are those of the window's inner
// area, so that what is written is what is placed again whatever the frame
// around it) and "WindowState" (0 normal, 1 minimised, 2 maximised).
//
// DefaultPosition: 0 or 3 where the window system puts it, 1 the top-left
// corner of the area the window lives in (the owner window, the MDI area or
// the screen), 2 centred on the screen, 4 centred at the top of the area,
// 5 centred on the area.
class RQForm : public QObject {
    Q_OBJECT
public:
    // Everything a window hands its position memory at load, in one call.
    struct Setup {
        int DefaultWidth = 0; // twips; 0 keeps the form's own
        int DefaultHeight = 0;
        int DefaultPosition = 5;
        int DefaultWindowState = 0;
        bool MoveCursorToDefault = true;
        RQHelpLine* HelpLine = nullptr;
        bool WindowFlag = false;
        QString PathToWindowPositionsINI;
        QString SectionName; // the form's object name when empty
        bool StartAtLastSize = false;
        bool StartAtLastPosition = false;
    };

    // Named "rqfrm", a child of the form it keeps.
    explicit RQForm(QWidget* form);

    // Sets every property, in the order the windows always set them.
    void setUp(const Setup& setup);

    QWidget* form() const { return m_form; }

    int DefaultHeight() const { return m_defaultHeight; }
    void setDefaultHeight(int twips) { m_defaultHeight = twips; }
    int DefaultWidth() const { return m_defaultWidth; }
    void setDefaultWidth(int twips) { m_defaultWidth = twips; }
    int DefaultPosition() const { return m_defaultPosition; }
    void setDefaultPosition(int code) { m_defaultPosition = code; }
    int DefaultWindowState() const { return m_defaultWindowState; }
    void setDefaultWindowState(int state) { m_defaultWindowState = state; }
    // Puts the mouse pointer on the window's default button when it shows.
    bool MoveCursorToDefault() const { return m_moveCursorToDefault; }
    void setMoveCursorToDefault(bool on) { m_moveCursorToDefault = on; }
    // The help line goes back to its default text when the window closes.
    RQHelpLine* HelpLine() const { return m_helpLine; }
    void setHelpLine(RQHelpLine* line) { m_helpLine = line; }
    bool ChildWindow() const { return m_childWindow; }
    void setChildWindow(bool on) { m_childWindow = on; }
    bool WindowFlag() const { return m_windowFlag; }
    void setWindowFlag(bool on) { m_windowFlag = on; }
    QString PathToWindowPositionsINI() const { return m_path; }
    void setPathToWindowPositionsINI(const QString& path) {
        m_path = path;
        m_configured = true;
    }
    // The form's object name unless set.
    QString SectionName() const;
    void setSectionName(const QString& name) { m_sectionName = name; }
    bool StartAtLastSize() const { return m_startAtLastSize; }
    void setStartAtLastSize(bool on) { m_startAtLastSize = on; }
    bool StartAtLastPosition() const { return m_startAtLastPosition; }
    void setStartAtLastPosition(bool on) { m_startAtLastPosition = on; }

    // The last size from the file, else the default size.
    void LoadSize(QWidget* form = nullptr);
    // Places the window by DefaultPosition, keeping its size.
    void SetDefaultPosition(QWidget* form = nullptr);
    // The last position and window state from the file, when the file holds
    // them and the place is still on a screen.
    void LoadPosition(QWidget* form = nullptr);
    // Writes the window's size, position and state now.
    void SavePosition(QWidget* form = nullptr);
    // Makes the window lie wholly on a screen (an MDI child wholly inside its
    // area), no larger than it: a place or size saved on a larger screen, or
    // one now gone, never leaves part of the window out of reach.
    void fitWhole(QWidget* form = nullptr);

    // What the first showing does; called by the form's show event.
    void applyAtLoad();
    bool applied() const { return m_applied; }

    // The window that moves: the form's MDI child frame, or the form's window.
    static QWidget* frameOf(QWidget* form);
    // The area the window is placed in, in the frame's parent's coordinates
    // (screen coordinates for a top-level window).
    static QRect areaOf(QWidget* frame);

    // Whether the window system tells a program where its windows lie on the
    // screen and lets it put the mouse pointer: a Wayland compositor does
    // neither, so a window's place read there is only the one the program
    // last asked for (often 0, 0), not where its user left it.
    static bool windowSystemPlaces();
    // Stands in for the window system's answer; nullopt asks it again.
    static void setWindowSystemPlacesForTests(std::optional<bool> places);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveCursorToDefaultButton();
    void noteNormalPlace();

    QWidget* m_form;
    int m_defaultHeight = 0;
    int m_defaultWidth = 0;
    int m_defaultPosition = 5;
    int m_defaultWindowState = 0;
    bool m_moveCursorToDefault = false;
    QPointer<RQHelpLine> m_helpLine;
    bool m_childWindow = false;
    bool m_windowFlag = false;
    QString m_path;
    QString m_sectionName;
    bool m_startAtLastSize = false;
    bool m_startAtLastPosition = false;
    bool m_applied = false;
    bool m_settling = false; // hidden for a moment while the load applies its state
    // Set up (its file named) at least once: a window shown before its set-up
    // is placed by its own call of applyAtLoad once set up.
    bool m_configured = false;
    bool m_fitWithFrame = false; // fitted again once the window's frame is known
    QRect m_normal;              // an MDI child's restored place: frame position, form size
    // An MDI child restored by its area only because the area handed its
    // maximised state on to the child activated next: still maximised to its user.
    bool m_restoring = false;
    bool m_handedOff = false;
    QMetaObject::Connection m_followed; // the maximised child it was handed on to
    void followMaximised(QMdiSubWindow* active);
    void checkHandOff();
};
