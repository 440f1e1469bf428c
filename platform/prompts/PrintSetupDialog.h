#pragma once
#include "platform/prompts/Prompts.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Printer setup: which printer, the paper, the orientation and the copies. The
// printers are those of the system's print service; where it has none the
// program still prints to a PDF file.
class PrintSetupDialog : public QDialog {
    Q_OBJECT
public:
    // Shows what request holds; its printers are offered, the system's where it lists none.
    explicit PrintSetupDialog(const PrintRequest& request, QWidget* parent = nullptr);

    // The user's choices written into request.
    void apply(PrintRequest& request) const;

    // The printers offered: those asked for, else the system's, else the PDF printer alone.
    static QStringList offeredPrinters(const QStringList& requested, const QStringList& system);
    // The printers of the system's print service.
    static QStringList systemPrinters();

    QComboBox* cboPrinter = nullptr;
    QComboBox* cboPaper = nullptr;
    QRadioButton* optPortrait = nullptr;
    QRadioButton* optLandscape = nullptr;
    QSpinBox* spnCopies = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
