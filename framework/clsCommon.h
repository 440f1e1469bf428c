#pragma once
// General helpers of both main programs: value coercions, versions, delimited
// lists, revision letters, message boxes, files and paths, CD folders, screen
// measures and small numeric helpers. Stateless; reached through Common().
// The members that look at windows (FormLoaded, FormVisible, MDIActiveForm,
// the scroll-bar members) live in the widgets library.
#include <QString>
#include <QStringList>

namespace vb {
class Variant;
}
class QDateTime;
class QFont;
class QGuiApplication;
class QObject;
class QPaintDevice;
class QWidget;

class clsCommon {
public:
    using Variant = vb::Variant;

    // Virtual-key codes the programs ask about.
    static constexpr qint32 vbKeyLButton = 1, vbKeyRButton = 2, vbKeyMButton = 4, vbKeyTab = 9,
                            vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
                            vbKeyEscape = 27, vbKeyF1 = 112, vbKeyF6 = 117;

    // True while the key (or mouse button) is down at the moment of the call.
    bool IsKeyDown(qint32 vKey) const;

    // The numeric part of value, trimmed, as a text; else ValueIfNotValid unchanged.
    Variant MakeNumeric(const Variant& value, const Variant& ValueIfNotValid) const;
    bool MakeBoolean(const Variant& value, const Variant& ValueIfNotValid) const;
    QString MakeString(const Variant& value, const Variant& ValueIfNotValid) const;
    QDateTime MakeDate(const Variant& value, const Variant& ValueIfNotValid) const;

    // "v1.0.181". The version is set by the program at start (setProgramVersion);
    // without it the application version "1.0.181" is used.
    QString AppVersion() const;
    qint16 MajorVersion(const QString& FullVersion) const;
    qint16 MinorVersion(const QString& FullVersion) const;
    qint16 RevisionVersion(const QString& FullVersion) const;
    static void setProgramVersion(qint16 major, qint16 minor, qint16 revision);

    bool FormLoaded(const QString& FormName) const;  // widgets library
    bool FormVisible(const QString& FormName) const; // widgets library

    // True when a plain file (not hidden, not a folder) matches FileSpec, whose
    // name may hold "*" and "?"; names compare without letter case.
    bool FileExists(const QString& FileSpec) const;
    // The real path of the first file FileExists would accept, or empty.
    QString existingFile(const QString& FileSpec) const;
    bool WildCardMatch(const QString& StringToCheck, const QString& WildCard) const;
    QString ExtractFileNameWithoutExtension(const QString& FileName) const;
    QString ExtractFileExtension(const QString& FullPath) const;
    QString ExtractFileName(const QString& FullPath) const;
    QString ExtractPathName(const QString& FullPath) const;

    // Value_1 when it is greater (less), else Value_2; ties give Value_2.
    Variant Max(const Variant& Value_1, const Variant& Value_2) const;
    Variant Min(const Variant& Value_1, const Variant& Value_2) const;
    // value by the number picture, right-aligned in a field as wide as the picture;
    // TrimOverflow 1 keeps the last, 2 the first that many characters of a longer result.
    QString FormatAlignRight(const Variant& value, const QString& Format, qint32 TrimOverflow = 0) const;

    // The program the desktop opens files of that extension with; empty when none.
    QString GetAssociatedExecutable(const QString& FileExtension) const;
    // Folders of the mounted CDs ending with "/", in order; one empty text when there
    // is none. Returns their count.
    qint32 GetCDDrives(QStringList& CDDrives) const;
    QString EndWithSlash(const QString& value) const;
    QString CurDirWithSlash() const;
    // The executable's folder, ending with "/".
    QString AppPathWithSlash() const;
    // Tests: point AppPathWithSlash at another folder (empty restores the real one).
    static void overrideAppPath(const QString& folder);
    // The per-user folder of this program's own files ($XDG_CONFIG_HOME/Orlesk/<program>/),
    // made when missing, ending with "/".
    QString userFolderWithSlash() const;
    // Tells the user, under the title, when the per-user folder cannot take a
    // file (a read-only home, a settings folder that is not a folder): the
    // program works on without the settings, window positions and log it
    // would keep there. Failing that, the first of the program's own files
    // there (settingsFiles) that cannot be replaced, being a folder or marked
    // read-only, is told: what goes into it would be lost without a word.
    // Once per run; true when it told.
    bool TellIfUserFolderUnwritable(const QString& title, const QStringList& settingsFiles = {}) const;
    // Whether the user was told so in this run: a later failure to write a
    // setting there is then no news.
    static bool UserFolderUnwritableTold();
    static void resetUserFolderToldForTests();

    double PI() const;
    double DegreesToRadians(double Angle_Deg) const;
    double RadiansToDegrees(double Angle_Rad) const;

    // The average character width of the font on the device (the screen when null),
    // in the device's pixels.
    double AverageFontWidth(const QFont& font, QPaintDevice* objDevice = nullptr) const;
    bool HasVerticalScrollBar(const QWidget* Window) const;   // widgets library
    bool HasHorizontalScrollBar(const QWidget* Window) const; // widgets library
    qint32 HorizontalScrollBarHeight() const;                 // twips; widgets library
    qint32 VerticalScrollBarWidth() const;                    // twips; widgets library

    // Field intArgNo (from 1) of a list whose every field ends with strArgDelim.
    // Both forms first pad strArgList with delimiters up to intArgNo fields.
    QString Argument(QString& strArgList, qint16 intArgNo, const QString& strArgDelim) const;
    // Writes strArgument as field intArgNo of strArgList.
    void Argument(QString& strArgList, qint16 intArgNo, const QString& strArgDelim,
                  const QString& strArgument) const;
    qint16 fintTally(const QString& strText, const QString& strTallyStr) const;
    // The next revision code: "" -> "A", "Z" -> "AA", "ZZ" -> "AAA", "ZZZ" -> "A".
    QString NextLetters(const QString& strCurrentLetters) const;

    // A message box through the prompts seam; the control that had the focus gets
    // it back. Never fails; 0 when no box could be shown.
    qint32 MsgBox(const QString& Prompt, qint32 Buttons, const QString& Title, const QString& HelpFile = {},
                  qint32 Context = 0) const;

    Variant FractionalMod(const Variant& Top, const Variant& Bottom) const;
    template <class List> bool IsBounded(const List& ArrayToCheck) const { return !ArrayToCheck.isEmpty(); }
    bool IsBounded(const Variant&) const { return false; }
    // The upper index of a list counted from 0, or 0.
    template <class List> qint32 SafeUBound(const List& ArrayToCheck) const {
        return IsBounded(ArrayToCheck) ? qint32(ArrayToCheck.size() - 1) : 0;
    }
    Variant ReverseSign(const Variant& value) const;
    Variant CubeRoot(const Variant& value) const;
    float ValueForIntermediateSetting(float SettingLowerThanTargetSetting,
                                      float SettingHigherThanTargetSetting, float ValueLowerThanTargetSetting,
                                      float ValueHigherThanTargetSetting, float TargetSetting) const;
    float ValueForIntermediateAngle(float AngleLowerThanTarget, float AngleHigherThanTarget,
                                    float ValueLowerThanTarget, float ValueHigherThanTarget,
                                    float TargetAngle) const;
    qint16 AngleToIndex(float Angle) const;
    float IndexToAngle(qint16 Index) const;
    // The angle taken into 0 (inclusive) to 360 (exclusive).
    float AngleToPositive(float Angle) const;
    // CheckType 0 =, 1 >, 2 <, 3 >=, 4 <= of the two values at that many decimals.
    bool CheckFixedDecimalPlace(qint16 DecimalPlaceToCheck, qint32 CheckType, const Variant& FirstValue,
                                const Variant& SecondValue) const;
    // Creates every missing folder of the path; true when the folder exists afterwards.
    bool CreateFolderFromFullPath(const QString& FullPath) const;
    // The main window's active child; else the active window; else MDIForm. Widgets library.
    QWidget* MDIActiveForm(QWidget* MDIForm) const;
    double RoundArithmetically(double value, qint16 DecimalPlaceToCheck) const;
    // The folder the user chose, or empty.
    QString GetFolderName(QObject* HandleWindow, const QString& Prompt) const;
    QString ReplaceXMLTokens(const Variant& XMLString) const;
    // Full paths of the plain files in path matching searchPattern (letter case
    // ignored), or of its folders; one empty text when there is none.
    QStringList GetFiles(const QString& path, const QString& searchPattern) const;
    QStringList GetDirectories(const QString& path) const;
};

// The program's one helper object.
clsCommon& Common();

// The running application when it really is a GUI application; null under a plain
// QCoreApplication (core programs and tests) or before one exists, where no GUI call
// may be made. Never a cast of a core application to a GUI one.
QGuiApplication* guiApplication();
