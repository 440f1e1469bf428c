#pragma once
#include <functional>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

// How a launcher brings a running program forward without looking at window
// titles, which any other program could copy: the program listens on a local
// socket of its own user, named after the part its main window title always
// holds, and answers "activate" with "ok" once its window is in front.
// "activate " and a token hands on the activation token of the user's action
// that started the caller (XDG_ACTIVATION_TOKEN): on Wayland a window comes
// forward only with one.
//
// The socket is $XDG_RUNTIME_DIR/orlesk/activate-<caption part>, the part in lower
// case with every character other than a letter or digit as "-"
// ("activate-detailing-software"). The folder is the user's alone, the socket
// too, and a peer of another user is turned away.
//
// Plain local sockets under the event loop's notifiers: the program needs no
// network library to start.
namespace shell {

class ActivationEndpoint : public QObject {
    Q_OBJECT
public:
    // The handler brings the main window forward; false when there is none (yet).
    explicit ActivationEndpoint(std::function<bool()> handler, QObject* parent = nullptr);
    // The same, given the caller's activation token (empty when it sent none).
    explicit ActivationEndpoint(std::function<bool(const QByteArray& token)> handler,
                                QObject* parent = nullptr);
    ~ActivationEndpoint() override;

    // Listens under the caption part. A socket left behind by a program that
    // ended without closing it is removed first. False when another running
    // program already listens there, or the socket cannot be made.
    bool open(const QString& captionPart);
    // As open(); while another copy of the program listens there, this one
    // stands by and takes the socket over once that copy has ended (closed,
    // or gone without closing it), so that a launcher still finds the copy
    // left running rather than starting another. True when listening now.
    bool openOrStandBy(const QString& captionPart);
    // Stops listening (or standing by) and removes the socket.
    void close();
    bool isOpen() const;
    bool isStandingBy() const;

    // This user's private folder that the sockets live in, made when missing;
    // empty when it cannot be made private.
    static QString runtimeFolder();
    // The socket's full path for a caption part; empty when the user's runtime
    // folder cannot be made private.
    static QString socketPath(const QString& captionPart);
    // Whether a program listens under the caption part.
    static bool answers(const QString& captionPart, int timeoutMs = 500);
    // Asks the program listening under the caption part to come forward; true
    // when it answered "ok" within the time. The token goes with the request;
    // a program of an earlier version, which knows no token, is asked without.
    static bool requestActivation(const QString& captionPart, int timeoutMs = 3000,
                                  const QByteArray& token = startToken());
    // The activation token this program was started with, read before anything
    // could use it up; empty when there was none or it is no token.
    static QByteArray startToken();
    // Whether the text can go as a token: 1 to 200 printable characters, no blank.
    static bool isToken(const QByteArray& text);

private:
    class Connection;
    void accept();
    void takeOverWhenFree();

    std::function<bool(const QByteArray& token)> m_handler;
    int m_listener = -1;
    QString m_path;
    // The socket file made here: another copy's, put at the path meanwhile, is not removed.
    quint64 m_device = 0, m_inode = 0;
    QTimer* m_standBy = nullptr;
    QString m_standByPart;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_resume = nullptr;   // takes callers again after the program ran out of descriptors
    QList<Connection*> m_callers; // those not yet answered, the longest waiting first
};

} // namespace shell
