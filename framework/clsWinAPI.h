#pragma once
// Wrappers of the operating-system calls the programs need beyond Qt's own file,
// form and drawing facilities: INI files, cutting a file short, special folders and
// temporary names, the program that opens a file and opening it, the running
// program's path, file creation times, top-level windows by title, and copying
// pictures (plain, stretched, with a transparent colour).
//
// The class has no state. Window handles are widgets (nullptr for the desktop),
// device contexts are painters, bitmaps are images, and colours are the old
// 32-bit values with red in the low byte (255 is pure red). The window members
// live in clsWinAPI_widgets.cpp of the widgets library.
#include <optional>
#include <QDateTime>
#include <QString>

class QAbstractButton;
class QImage;
class QPainter;
class QWidget;

class clsWinAPI {
public:
    // Window relationship codes of Window().
    enum : qint32 {
        GW_HWNDFIRST = 0,
        GW_HWNDLAST = 1,
        GW_HWNDNEXT = 2,
        GW_HWNDPREV = 3,
        GW_OWNER = 4,
        GW_CHILD = 5
    };
    // Results of API_ShellExecute: above 32 is success.
    enum : qint32 { SE_ERR_FNF = 2, SE_ERR_ACCESSDENIED = 5, SE_ERR_NOASSOC = 31, SHELL_OK = 42 };
    enum : qint32 { SW_SHOWNORMAL = 1 };

    // The parent of a widget, or nullptr (the desktop) when it has none.
    QWidget* API_Parent(QWidget* hwnd) const;

    // The key's value (at most 1023 characters); Default when the file, the section or
    // the key is missing. An existing empty value reads as the empty text.
    QString API_PrivateProfileString(const QString& FileName, const QString& ApplicationName,
                                     const QString& KeyName, const QString& Default) const;
    // Writes the value, making the file and the section as needed; Default is not used.
    // False when the file could not be written (it then stays as it was).
    bool setAPI_PrivateProfileString(const QString& FileName, const QString& ApplicationName,
                                     const QString& KeyName, const QString& Default,
                                     const QString& value) const;
    qint32 API_PrivateProfileInt(const QString& FileName, const QString& ApplicationName,
                                 const QString& KeyName, qint32 Default) const;
    bool setAPI_PrivateProfileInt(const QString& FileName, const QString& ApplicationName,
                                  const QString& KeyName, qint32 Default, qint32 value) const;
    // Every write reaches the file at once, so there is nothing to write out.
    void API_FlushPrivateProfile(const QString& FileName) const;

    // Sets the end of an existing file at NewFileLen bytes; non-zero on success, 0 when
    // the file is missing or cannot be opened or cut.
    qint32 API_TruncateFile(const QString& FileName, qint32 NewFileLen) const;

    // The nearest folders of this system: "/", "/usr/bin" and "/opt".
    QString API_GetWindowsDirectory() const;
    QString API_GetSystemDirectory() const;
    QString API_GetProgramFilesDirectory() const;
    // The temporary-files folder, ending with "/".
    QString API_TempPath() const;
    // A temporary file name in PathName (the temporary folder when empty, which is then
    // given back in PathName): the first three characters of PrefixString, a
    // hexadecimal number and ".tmp". With Unique 0 a free number is picked and the empty
    // file made; otherwise Unique is the number and nothing is made. FileHandle receives
    // the number unless it was -1. The empty text when no name could be made.
    QString API_TempFileName(QString& PathName, QString& PrefixString, qint32& Unique,
                             qint32& FileHandle) const;

    // Full path of the program the desktop opens the existing file with (relative names
    // are taken in DefaultDirectory); empty when there is none.
    QString API_FindExecutable(const QString& FileName, const QString& DefaultDirectory) const;
    // Opens a document with its program, or starts a program, with Parameters split into
    // arguments (never through a command shell). Operation empty or "open". Returns
    // above 32 on success, SE_ERR_FNF for a missing file, another code of 32 or less on
    // failure. hwnd and ShowCmd have no effect here. A program started gives its
    // process id in `processId` when asked (0 for a document opened).
    qint32 API_ShellExecute(const QString& FileName, QWidget* hwnd, const QString& Operation,
                            const QString& Parameters, const QString& Directory, qint32 ShowCmd,
                            qint64* processId = nullptr) const;

    // Relationship code to a window (nullptr: the desktop): GW_CHILD first child, GW_HWNDNEXT
    // next window, ...; nullptr when there is none. The desktop's children are the
    // program's top-level windows.
    QWidget* Window(qint32 Relationship, QWidget* hwnd) const;
    QString WindowText(QWidget* hwnd) const;
    // Whether a top-level window of this program, shown or hidden, has a title holding
    // the text (in capitals on both sides when IgnoreCase), or else another program
    // listens for activation under that caption part (see OpenActivationEndpoint).
    // Other programs' titles are never looked at: any window could copy them.
    bool IsWindowOpen(const QString& FullOrPartialCaption, bool IgnoreCase) const;
    // Brings the first such window of this program to the front (restored when
    // minimised, else shown), or else asks the program listening under the caption
    // part to bring its window forward.
    void AppActivate(const QString& FullOrPartialCaption, bool IgnoreCase) const;
    // Lets other programs bring this program's window whose title holds the caption
    // part forward, for as long as the program runs. False when another running
    // program already answers for that caption part; this one then answers once
    // that one has ended.
    static bool OpenActivationEndpoint(const QString& captionPart);
    // Stands in for whether the window system brings a window forward only with
    // the caller's activation token (Wayland); nullopt asks it again.
    static void setActivationTakesTokenForTests(std::optional<bool> takes);

    void API_BitBlt(QPainter* DestDC, const QImage& SourceBitmap, qint32 DestLeft, qint32 DestTop,
                    qint32 DestWidth, qint32 DestHeight, qint32 SourceLeft, qint32 SourceTop) const;
    // Stretches without blending pixels (colour on colour).
    void API_StretchBlt(QPainter* DestDC, const QImage& SourceBitmap, qint32 DestLeft, qint32 DestTop,
                        qint32 DestWidth, qint32 DestHeight, qint32 SourceLeft, qint32 SourceTop,
                        qint32 SourceWidth, qint32 SourceHeight) const;
    // Stretches the whole bitmap from (SourceLeft, SourceTop) into the destination
    // rectangle, leaving the destination as it was where the bitmap has TransparentColor.
    void API_TransBlt(QPainter* DestDC, const QImage& SourceBitmap, qint32 DestLeft, qint32 DestTop,
                      qint32 DestWidth, qint32 DestHeight, qint32 SourceLeft, qint32 SourceTop,
                      qint32 TransparentColor) const;
    qint32 API_BmpHeight(const QImage& SourceBitmap) const;
    qint32 API_BmpWidth(const QImage& SourceBitmap) const;
    // Makes a check box or option button look like a push button that stays pressed
    // while it is on.
    void API_ChkToCmd(QWidget* hwnd) const;
    // The MDI area of a main window, or nullptr.
    QWidget* API_MdiClientWindowHandle(QWidget* MdiWindowHandle) const;

    // Full path of the running program's file.
    QString API_ExePath() const;
    // Creation time of the file in local time, to the second (the last change where the
    // file system keeps no creation time); 1 January 1601 for a missing file.
    QDateTime FileCreationDateTime(const QString& PathName) const;

    // The old colour value (red in the low byte) as RGB.
    static quint32 rgbOfColour(qint32 colour);

private:
    void BringWindowToFront(QWidget* hwnd) const;
};
