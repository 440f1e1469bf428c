/*
 * Builds the printer setup form from a PrintRequest and writes the choices back only when asked.
 * The constructor copies the request's values into the widgets and keeps no reference to it; OK
 * and Cancel just close the dialog with a result. A caller that wants the choices calls apply() on
 * the request to be changed.
 */
#include "platform/prompts/PrintSetupDialog.h"

#include "platform/controls/RQMouse.h"
#include "platform/controls/RQSpinBox.h"

#include "platform/prompts/SystemPrintService.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The paper the reports are laid out for, by the printers' own paper codes.
constexpr int kPapers[] = {9, 8, 11, 1, 5}; // A4, A3, A5, Letter, Legal

// A code that QPageSize does not know comes back as Custom, which gets a fixed label here.
QString paperName(int code) {
    const QPageSize::PageSizeId id = QPageSize::id(code);
    return id == QPageSize::Custom ? QStringLiteral("Custom") : QPageSize::name(id);
}
} // namespace

PrintSetupDialog::PrintSetupDialog(const PrintRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("dlgPrintSetup"));
    setWindowTitle(QStringLiteral("Print Setup"));

    auto* printerBox = new QGroupBox(QStringLiteral("Printer"), this);
    auto* printerForm = new QFormLayout(printerBox);
    cboPrinter = new QComboBox(printerBox);
    cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
    // The print service is asked only when the request names no printers.
    cboPrinter->addItems(
        offeredPrinters(request.printers, request.printers.isEmpty() ? systemPrinters() : QStringList()));
    const QString current =
        request.printerName.isEmpty() ? PrintRequest::pdfPrinterName() : request.printerName;
    // findText gives -1 for a printer that is not offered; qMax turns that into 0, so the first
    // entry is selected instead of none.
    cboPrinter->setCurrentIndex(qMax(0, cboPrinter->findText(current)));
    cboPrinter->setMinimumContentsLength(28);
    rqmouse::wheelOnlyWhenFocused(cboPrinter);
    printerForm->addRow(QStringLiteral("&Name:"), cboPrinter);

    auto* paperBox = new QGroupBox(QStringLiteral("Paper"), this);
    auto* paperForm = new QFormLayout(paperBox);
    cboPaper = new QComboBox(paperBox);
    cboPaper->setObjectName(QStringLiteral("cboPaper"));
    for (int code : kPapers)
        cboPaper->addItem(paperName(code), code);
    // A paper outside the five is added at the end, so apply() gives the same code back if the
    // user leaves it alone. This also means the findData below finds an entry.
    if (cboPaper->findData(request.paperSize) < 0)
        cboPaper->addItem(paperName(request.paperSize), request.paperSize);
    cboPaper->setCurrentIndex(cboPaper->findData(request.paperSize));
    paperForm->addRow(QStringLiteral("Si&ze:"), cboPaper);
    spnCopies = new RQSpinBox(paperBox);
    spnCopies->setObjectName(QStringLiteral("spnCopies"));
    // The range goes in before the value, because a spin box cuts a value to the range in force
    // when it is set. A request for 0 copies shows 1.
    spnCopies->setRange(1, 9999);
    rqmouse::wheelOnlyWhenFocused(spnCopies);
    spnCopies->setValue(qBound(1, request.copies, 9999));
    paperForm->addRow(QStringLiteral("&Copies:"), spnCopies);

    auto* orientationBox = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientation = new QVBoxLayout(orientationBox);
    // Sharing a parent makes the two buttons exclude each other. Only orientation 2 selects
    // landscape; other values show portrait.
    optPortrait = new QRadioButton(QStringLiteral("P&ortrait"), orientationBox);
    optLandscape = new QRadioButton(QStringLiteral("&Landscape"), orientationBox);
    orientation->addWidget(optPortrait);
    orientation->addWidget(optLandscape);
    (request.orientation == 2 ? optLandscape : optPortrait)->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdOK->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* lower = new QHBoxLayout;
    lower->addWidget(paperBox, 1);
    lower->addWidget(orientationBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerBox);
    layout->addLayout(lower);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Overwrites these four fields and leaves the rest of the request alone. The paper code is read
// from the item's data, not its label, and an orientation that was neither 1 nor 2 comes back as
// one of them.
void PrintSetupDialog::apply(PrintRequest& request) const {
    request.printerName = cboPrinter->currentText();
    request.paperSize = cboPaper->currentData().toInt();
    request.orientation = optLandscape->isChecked() ? 2 : 1;
    request.copies = spnCopies->value();
}

// The result is never empty, so the printer box has an entry to select.
QStringList PrintSetupDialog::offeredPrinters(const QStringList& requested, const QStringList& system) {
    if (!requested.isEmpty()) return requested;
    if (!system.isEmpty()) return system;
    return {PrintRequest::pdfPrinterName()};
}

QStringList PrintSetupDialog::systemPrinters() {
    // Without the print support module only the PDF printer is offered.
    SystemPrintService* service = SystemPrintService::instance();
    return service ? service->printerNames() : QStringList();
}
