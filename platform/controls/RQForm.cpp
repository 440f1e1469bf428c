#include "platform/controls/RQForm.h"

#include "platform/controls/RQMouse.h"
#include "platform/controls/RQUnits.h"
#include "platform/ini/IniFile.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {
std::optional<bool> placesForTests;

const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kWindowState = QStringLiteral("WindowState");

bool hasKey(const QString& path, const QString& section, const QString& key) {
    return !path.isEmpty() && ini::hasKey(path, section, key) &&
           !ini::readString(path, section, key).trimmed().isEmpty();
}

// Puts the window's inner area (a window) or the frame (an MDI child) at.
void placeAt(QWidget* frame, QPoint at) {
    if (frame->isWindow())
        frame->setGeometry(QRect(at, frame->geometry().size()));
    else
        frame->move(at);
}

// What the frame adds around the form: the window system's frame of a
// window once shown, the child frame's border and title of an MDI child.
QSize frameExtra(QWidget* form) {
    QWidget* frame = RQForm::frameOf(form);
    if (frame->isWindow()) return frame->frameGeometry().size() - frame->geometry().size();
    if (frame == form) return QSize(0, 0);
    if (QLayout* layout = frame->layout()) layout->activate();
    return (frame->size() - form->size()).expandedTo(QSize(0, 0));
}

// Where a window may lie wholly: the screen that holds most of wanted (a
// window's frame), else the one nearest to it; the area of an MDI child.
QRect wholeArea(QWidget* frame, const QRect& wanted) {
    if (!frame->isWindow()) return RQForm::areaOf(frame);
    const QScreen* best = nullptr;
    qint64 bestOverlap = -1;
    qint64 bestDistance = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect s = screen->availableGeometry();
        const QRect common = s.intersected(wanted);
        const qint64 overlap = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        const QPoint d = s.center() - wanted.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (!best || overlap > bestOverlap || (overlap == bestOverlap && distance < bestDistance)) {
            best = screen;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    if (best) return best->availableGeometry();
    return RQForm::areaOf(frame);
}

// Resizes the window so that the form's inner area gets this size.
void resizeForm(QWidget* form, QSize inner) {
    inner = inner.expandedTo(form->minimumSize()).boundedTo(form->maximumSize());
    QWidget* frame = RQForm::frameOf(form);
    if (frame == form) {
        form->resize(inner);
    } else {
        // The child frame lays the form out first, so that what it adds
        // around the form (border and title) is known before it first shows.
        if (QLayout* layout = frame->layout()) layout->activate();
        const QSize extra = frame->size() - form->size();
        frame->resize(inner + extra.expandedTo(QSize(0, 0)));
        form->resize(inner);
    }
}
} // namespace

RQForm::RQForm(QWidget* form) : QObject(form), m_form(form) {
    setObjectName(QStringLiteral("rqfrm"));
    form->installEventFilter(this);
}

void RQForm::setUp(const Setup& setup) {
    setDefaultHeight(setup.DefaultHeight > 0 ? setup.DefaultHeight : rqunits::toTwips(m_form->height()));
    setDefaultPosition(setup.DefaultPosition);
    setDefaultWidth(setup.DefaultWidth > 0 ? setup.DefaultWidth : rqunits::toTwips(m_form->width()));
    setDefaultWindowState(setup.DefaultWindowState);
    setMoveCursorToDefault(setup.MoveCursorToDefault);
    setHelpLine(setup.HelpLine);
    setWindowFlag(setup.WindowFlag);
    setPathToWindowPositionsINI(setup.PathToWindowPositionsINI);
    setSectionName(setup.SectionName);
    setStartAtLastSize(setup.StartAtLastSize);
    setStartAtLastPosition(setup.StartAtLastPosition);
}

QString RQForm::SectionName() const {
    return m_sectionName.isEmpty() ? m_form->objectName() : m_sectionName;
}

QWidget* RQForm::frameOf(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
    return form->window();
}

QRect RQForm::areaOf(QWidget* frame) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        if (QMdiArea* area = sub->mdiArea()) return area->viewport()->rect();
        if (sub->parentWidget()) return sub->parentWidget()->rect();
    }
    if (!frame->isWindow() && frame->parentWidget()) return frame->parentWidget()->rect();
    QWidget* owner = frame->parentWidget() ? frame->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible()) return owner->frameGeometry();
    const QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

bool RQForm::windowSystemPlaces() {
    if (placesForTests) return *placesForTests;
    // Every one of Qt's Wayland plugins is named so ("wayland", "wayland-egl", ...).
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

void RQForm::setWindowSystemPlacesForTests(std::optional<bool> places) {
    placesForTests = places;
}

void RQForm::LoadSize(QWidget* form) {
    if (!form) form = m_form;
    const QString section = SectionName();
    QSize size(m_defaultWidth > 0 ? rqunits::toPixels(m_defaultWidth) : form->width(),
               m_defaultHeight > 0 ? rqunits::toPixels(m_defaultHeight) : form->height());
    if (hasKey(m_path, section, kWidth) && hasKey(m_path, section, kHeight)) {
        const int w = ini::readInt(m_path, section, kWidth, 0);
        const int h = ini::readInt(m_path, section, kHeight, 0);
        if (w > 0 && h > 0) size = QSize(rqunits::toPixels(w), rqunits::toPixels(h));
    }
    resizeForm(form, size);
    fitWhole(form);
}

void RQForm::fitWhole(QWidget* form) {
    if (!form) form = m_form;
    QWidget* frame = frameOf(form);
    if (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    const QSize extra = frameExtra(form);
    const QPoint offset =
        frame->isWindow() ? frame->geometry().topLeft() - frame->frameGeometry().topLeft() : QPoint(0, 0);
    const QRect outer(frame->isWindow() ? frame->geometry().topLeft() - offset : frame->pos(),
                      form->size() + extra);
    const QRect area = wholeArea(frame, outer);
    if (area.isEmpty()) return;
    // At most the area's size (as far as the form's smallest size allows) ...
    QSize room = area.size() - extra;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea()) {
        // A child too tall (or wide) for the area even at its least size is
        // scrolled: it leaves room beside it for that scroll bar, so that the
        // bar does not push its other side out of sight under a second one.
        room = sub->mdiArea()->maximumViewportSize() - extra;
        const int bar =
            sub->mdiArea()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sub->mdiArea());
        if (form->minimumHeight() > room.height()) room.rwidth() -= bar;
        if (form->minimumWidth() > room.width()) room.rheight() -= bar;
    }
    const QSize inner = form->size().boundedTo(room);
    if (inner != form->size()) resizeForm(form, inner.expandedTo(QSize(1, 1)));
    // ... and wholly inside it, the top-left corner first.
    const QSize whole = form->size() + extra;
    QPoint at = outer.topLeft();
    at.setX(qMax(area.left(), qMin(at.x(), area.left() + area.width() - whole.width())));
    at.setY(qMax(area.top(), qMin(at.y(), area.top() + area.height() - whole.height())));
    if (at != outer.topLeft()) placeAt(frame, at + offset);
}

void RQForm::SetDefaultPosition(QWidget* form) {
    if (!form) form = m_form;
    QWidget* frame = frameOf(form);
    const QRect area = areaOf(frame);
    const QSize size = frame->isWindow() ? frame->frameGeometry().size() : frame->size();
    QPoint at = frame->pos();
    switch (m_defaultPosition) {
    case 1:
        at = area.topLeft();
        break;
    case 2: {
        const QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
        const QRect s = screen ? screen->availableGeometry() : area;
        at = QPoint(s.x() + (s.width() - size.width()) / 2, s.y() + (s.height() - size.height()) / 2);
        break;
    }
    case 4:
        at = QPoint(area.x() + (area.width() - size.width()) / 2, area.y());
        break;
    case 5:
        at = QPoint(area.x() + (area.width() - size.width()) / 2,
                    area.y() + (area.height() - size.height()) / 2);
        break;
    default:
        return;
    }
    if (!frame->isWindow()) at = QPoint(qMax(0, at.x()), qMax(0, at.y()));
    frame->move(at);
}

void RQForm::LoadPosition(QWidget* form) {
    if (!form) form = m_form;
    const QString section = SectionName();
    QWidget* frame = frameOf(form);
    if (hasKey(m_path, section, kLeft) && hasKey(m_path, section, kTop)) {
        const QPoint at(rqunits::toPixels(ini::readInt(m_path, section, kLeft, 0)),
                        rqunits::toPixels(ini::readInt(m_path, section, kTop, 0)));
        // A place left behind on a screen that is no longer there is not taken.
        const QRect wanted(at, frame->size());
        bool visible = false;
        if (frame->isWindow()) {
            for (const QScreen* screen : QGuiApplication::screens())
                if (screen->availableGeometry().intersects(wanted)) visible = true;
        } else {
            visible = areaOf(frame).intersects(wanted);
        }
        if (visible) placeAt(frame, at);
    }
    // Saved on a larger screen, or partly off one: back wholly on a screen.
    fitWhole(form);
    if (hasKey(m_path, section, kWindowState)) {
        const int state = ini::readInt(m_path, section, kWindowState, 0);
        // Only a change of state is made: a child frame told its state again
        // goes back to the place it last had before being maximised.
        const Qt::WindowStates now = frame->windowState();
        const Qt::WindowStates wanted = (now & ~(Qt::WindowMaximized | Qt::WindowMinimized)) |
                                        (state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
        if (wanted != now) frame->setWindowState(wanted);
    }
}

void RQForm::SavePosition(QWidget* form) {
    if (!form) form = m_form;
    if (m_path.isEmpty()) return;
    const QString section = SectionName();
    QWidget* frame = frameOf(form);
    // One reading and one save of the file for the whole position.
    const ini::FolderLock lock(m_path);
    IniFile ini = ini::load(m_path);
    if (ini.status() == IniFile::Status::Unreadable) return;
    // A window closed where it opened leaves the file alone: writing it costs a
    // disk flush, at every start-up for the title and the disclaimer.
    const QByteArray before = ini.toBytes();
    const auto put = [&](const QString& key, int value) {
        ini.setValue(section, key, QString::number(value));
    };
    const Qt::WindowStates states = frame->windowState();
    const int state = (states & Qt::WindowMinimized)                  ? 1
                      : (states & Qt::WindowMaximized) || m_handedOff ? 2
                                                                      : 0;
    // A window's place the window system does not report is not written: the
    // file keeps the one last known, which a desktop that does report it (the
    // file is the user's for both) puts the window back at. An MDI child's place
    // lies inside the program's own area and is always known.
    const bool placeKnown = !frame->isWindow() || windowSystemPlaces();
    if (!(states & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // The inner area's place: a window's frame is not known until the window
        // system has shown it, so a frame position would move the window by its
        // title bar at every opening.
        const QPoint at = frame->isWindow() ? frame->geometry().topLeft() : frame->pos();
        if (placeKnown) {
            put(kLeft, rqunits::toTwips(at.x()));
            put(kTop, rqunits::toTwips(at.y()));
        }
        put(kWidth, rqunits::toTwips(form->width()));
        put(kHeight, rqunits::toTwips(form->height()));
    } else {
        // The place it goes back to when restored.
        const QRect normal = frame->isWindow() ? frame->normalGeometry() : m_normal;
        if (normal.isValid()) {
            if (placeKnown) {
                put(kLeft, rqunits::toTwips(normal.x()));
                put(kTop, rqunits::toTwips(normal.y()));
            }
            put(kWidth, rqunits::toTwips(normal.width()));
            put(kHeight, rqunits::toTwips(normal.height()));
        }
    }
    put(kWindowState, state);
    if (ini.toBytes() != before) ini.save(m_path);
}

void RQForm::applyAtLoad() {
    m_applied = true;
    QWidget* frame = frameOf(m_form);
    // The window system's frame around a window is known only once it has
    // shown the window; then the window is fitted once more, frame and all.
    m_fitWithFrame = frame == m_form && frame->isWindow();
    // A child frame's restored place is known only to the frame itself, so it
    // is followed here for the file.
    if (frame != m_form && !frame->isWindow()) {
        frame->installEventFilter(this);
        noteNormalPlace();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
            connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* active) {
                // The area restores the maximised child just before it
                // maximises the one it activates in its place.
                if (m_restoring && active && active != sub) {
                    m_handedOff = true;
                    followMaximised(active);
                } else if (active == sub && !(sub->windowState() & Qt::WindowMaximized)) {
                    m_handedOff = false;
                }
                m_restoring = false;
            });
    }
    // The area maximises a child shown beside a maximised one before the child
    // has its size. Sized while maximised, it would stay a frameless window of
    // its own size; it is sized and placed restored, then maximised again
    // unless its remembered state says otherwise.
    const bool maximisedByArea = !frame->isWindow() && (frame->windowState() & Qt::WindowMaximized);
    if (maximisedByArea) {
        // The frame hides the form while it changes its state: no closing.
        m_settling = true;
        frame->setWindowState(frame->windowState() & ~Qt::WindowMaximized);
        m_settling = false;
    }
    if (m_startAtLastSize) {
        LoadSize();
    } else if (m_defaultWidth > 0 && m_defaultHeight > 0) {
        resizeForm(m_form, QSize(rqunits::toPixels(m_defaultWidth), rqunits::toPixels(m_defaultHeight)));
    }
    SetDefaultPosition();
    const QString section = SectionName();
    const bool stateRemembered = m_startAtLastPosition && hasKey(m_path, section, kWindowState);
    if (m_startAtLastPosition)
        LoadPosition();
    else
        fitWhole();
    if (!stateRemembered && (m_defaultWindowState == 2 || maximisedByArea))
        frame->setWindowState(frame->windowState() | Qt::WindowMaximized);
    if (m_moveCursorToDefault) moveCursorToDefaultButton();
}

void RQForm::followMaximised(QMdiSubWindow* active) {
    disconnect(m_followed);
    // Restored by its user (not handed on again), it leaves the area's
    // children restored, this one too as its user sees it.
    m_followed = connect(active, &QMdiSubWindow::windowStateChanged, this,
                         [this](Qt::WindowStates before, Qt::WindowStates now) {
                             if ((before & Qt::WindowMaximized) && !(now & Qt::WindowMaximized))
                                 QTimer::singleShot(0, this, [this] { checkHandOff(); });
                         });
}

void RQForm::checkHandOff() {
    if (!m_handedOff) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(frameOf(m_form));
    QMdiSubWindow* active = sub && sub->mdiArea() ? sub->mdiArea()->activeSubWindow() : nullptr;
    if (active && active != sub && (active->windowState() & Qt::WindowMaximized)) {
        followMaximised(active);
    } else {
        m_handedOff = false;
        disconnect(m_followed);
    }
}

void RQForm::noteNormalPlace() {
    QWidget* frame = frameOf(m_form);
    if (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    m_normal = QRect(frame->pos(), m_form->size());
}

void RQForm::moveCursorToDefaultButton() {
    // Where the pointer cannot be put, asking only warns on the terminal at every opening.
    if (!windowSystemPlaces()) return;
    for (QPushButton* button : m_form->findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            QCursor::setPos(button->mapToGlobal(button->rect().center()));
            return;
        }
    }
}

bool RQForm::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && m_applied &&
        (watched == m_form || watched == frameOf(m_form)))
        noteNormalPlace();
    if (event->type() == QEvent::WindowStateChange && m_applied && !m_settling && watched != m_form &&
        watched == frameOf(m_form)) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool was = change->oldState() & Qt::WindowMaximized;
        const bool is = frameOf(m_form)->windowState() & Qt::WindowMaximized;
        if (is) {
            m_handedOff = false;
            disconnect(m_followed);
        } else if (was) {
            // Told apart once the activation at hand, if any, is over.
            m_restoring = true;
            m_handedOff = false;
            QTimer::singleShot(0, this, [this] { m_restoring = false; });
        }
    }
    if (m_fitWithFrame && watched == m_form) {
        // Known at the latest when the window is first painted or activated;
        // the fit waits until the event at hand is over.
        if (m_form->frameGeometry() != m_form->geometry()) {
            m_fitWithFrame = false;
            QTimer::singleShot(0, this, [this] { fitWhole(); });
        } else if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide) {
            m_fitWithFrame = false;
        }
    }
    if (watched == m_form) {
        if (event->type() == QEvent::KeyPress) {
            // Return presses the button that has the focus, as on the desktop the
            // programs were made for; a button that is not a dialog's default
            // passes the key on to its window, which lands here.
            const auto* key = static_cast<QKeyEvent*>(event);
            auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button && button->isEnabled() &&
                button->isVisible() && m_form->isAncestorOf(button)) {
                button->click();
                return true;
            }
        }
        // Buttons made since the last showing are guarded too.
        if (event->type() == QEvent::Show) rqmouse::oneClickPerDoubleClickIn(m_form);
        if (event->type() == QEvent::Show && !m_applied && m_configured) {
            applyAtLoad();
        } else if (event->type() == QEvent::Hide && !static_cast<QHideEvent*>(event)->spontaneous() &&
                   m_applied && !m_settling) {
            SavePosition();
            if (m_helpLine) m_helpLine->clearHelp();
        }
    }
    return QObject::eventFilter(watched, event);
}
