// The module "orvo_print": the printer and the system's print dialog (Qt Print Support), loaded the
// first time something is printed.
#include "ui/print_kit.h"

#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace orvo {

class PrintModule : public QObject, public PrintKit {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvoPrintKit_iid)
    Q_INTERFACES(orvo::PrintKit)
public:
    bool withChosenPrinter(QWidget* window, const QString& documentName, const ChoosePrinter& choose,
                           const UsePrinter& use) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(documentName);
        bool accepted = false;
        if (choose) {
            accepted = choose(printer);
        } else {
            QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, window);
            // Closing the dialog never ends the program, also when the main window is hidden (to
            // the tray) and the dialog has no window to hang from.
            dialog->setAttribute(Qt::WA_QuitOnClose, false);
            accepted = dialog->exec() == QDialog::Accepted && dialog;
            delete dialog.data();
        }
        return accepted && use(printer);
    }

    Outcome printPages(QPrinter& printer, const QPageLayout& layout, int dotsPerInch, const PaintPages& paint) override
    {
        printer.setFullPage(true);
        printer.setPageLayout(layout);
        printer.setResolution(dotsPerInch);
        QPainter painter;
        if (!painter.begin(&printer)) return Outcome::notStarted;
        const bool painted = paint(painter, printer, printer.resolution() / 72.0);
        return painter.end() && painted ? Outcome::printed : Outcome::failed;
    }

    QString printerName(const QPrinter& printer) const override { return printer.printerName(); }
};

}  // namespace orvo

#include "print_module.moc"
