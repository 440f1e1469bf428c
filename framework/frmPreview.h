#pragma once
// The print-preview window of both main programs: runs one report by name on
// its own print control, shows the pages, zooms, pages through the document,
// prints it through the printer-setup object, changes the printer and closes.
// It takes the main window's print setup when it opens and hands it back when
// it closes, so preview and print use one setup. Like the other windows it
// takes its window positions, help line, help and the main window's Print
// button from the company object.
#include <functional>
#include <QDialog>
#include <QList>

class PrintControl;
class PrintPreview;
class QAction;
class QCloseEvent;
class QLabel;
class QTabBar;
class QToolBar;
class QWidget;
class RQComboBox;
class RQForm;
class RQHelpLine;
class clsRQCommonDialog;

class frmPreview : public QDialog {
    Q_OBJECT
public:
    // The channel design program's Word output, behind buttons 15 and 16.
    struct WordOutput {
        virtual ~WordOutput() = default;
        virtual bool Available() = 0;
        virtual void setReportName(const QString& name) = 0;
        virtual void OutputToWord() = 0;
        virtual void OutputToDocumentFile() = 0;
    };
    // offered: the program offers Word output (the channel design program);
    // output: its Word-output component, when it made one.
    static void setWordOutput(bool offered, WordOutput* output);

    explicit frmPreview(QWidget* parent = nullptr);
    ~frmPreview() override;

    // Set by the caller before the window is shown.
    QString Report() const { return m_report; }
    void setReport(const QString& name) { m_report = name; }
    void setMainPrintControl(PrintControl* vspMain) { m_mainControl = vspMain; }
    void setCommonDialog(clsRQCommonDialog* dialog) { m_commonDialog = dialog; }
    // A program with help of its own shows it on F1; by default the company's help opens.
    void setHelp(std::function<void()> help) { m_help = std::move(help); }

    double PreviewZoom() const;
    void setPreviewZoom(double zoom);
    void setPage(int n);

    // Runs the loading steps; showing the window runs them once by itself.
    void Form_Load();
    bool loaded() const { return m_loaded; }

    // Toolbar button by position, 1 to 18.
    QAction* Button(int position) const { return m_buttons.value(position); }
    // Runs a button's command, as a click or its key does.
    void runButton(int position);

    QToolBar* tbrPreview = nullptr;
    QWidget* picZoom = nullptr;
    QLabel* lblZoom = nullptr;
    RQComboBox* cboZoomMode = nullptr;
    RQComboBox* cboZoomPercentage = nullptr;
    QWidget* picPage = nullptr;
    QLabel* lblPage = nullptr;
    RQComboBox* cboPage = nullptr;
    QTabBar* tabReports = nullptr;
    PrintPreview* vspPreview = nullptr;
    RQForm* rqfrm = nullptr;

    static int NearestZoomPercentage(double value);

public Q_SLOTS:
    void done(int result) override;

protected:
    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void RenderReport();
    // The pages made so far shown while the report is still being made.
    void showPagesMade(int done);
    // The caption and Print tooltips name the print control's device.
    void showDevice();
    int CurrentPage() const;
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    void showZoom(double zoom);
    void zoomModeChosen();
    void zoomPercentageChosen();
    void pageChosen();
    void zoomIn();
    void zoomOut();
    void printDocument();
    void printerSetup();
    void reportFailure(const QString& title, const std::exception& e);
    void showHelp();

    QString m_report;
    PrintControl* m_mainControl = nullptr;
    clsRQCommonDialog* m_commonDialog = nullptr;
    std::function<void()> m_help;
    QList<QAction*> m_buttons;
    bool m_loaded = false;
    bool m_closed = false;
    bool m_showWhileMaking = false;
    static constexpr int kShowMadeEveryMs = 250;
};
