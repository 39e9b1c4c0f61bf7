#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace orvo {

// Printing on paper, which only the badges do. It needs Qt Print Support, so it lives in the module
// "orvo_print", loaded the first time something is printed (platform/module_loader.h): the start
// never loads that library. Callers keep their own texts; the kit only drives the printer.
class PrintKit {
public:
    enum class Outcome { printed, notStarted, failed };
    // Paints every page on `device`, `scale` device units per point; false when a new page could
    // not be started.
    using PaintPages = std::function<bool(QPainter& painter, QPagedPaintDevice& device, double scale)>;
    // Gets the printer that was chosen; what it returns is what printWithDialog returns.
    using UsePrinter = std::function<bool(QPrinter& printer)>;
    // Sets the printer up in place of the system's print dialog: false means cancelled.
    using ChoosePrinter = std::function<bool(QPrinter& printer)>;

    virtual ~PrintKit();
    // The kit of the module; null where the module cannot be loaded (the caller tells its failure).
    static PrintKit* instance();

    // A high-resolution printer named `documentName`, set up by the system's print dialog over
    // `window` (or by `choose` when given) and handed to `use` once the person goes on. The dialog
    // runs its own event loop and never ends the program when closed. False when cancelled,
    // otherwise what `use` returned.
    virtual bool withChosenPrinter(QWidget* window, const QString& documentName, const ChoosePrinter& choose,
                                   const UsePrinter& use) = 0;
    // Prints the pages `paint` paints on `printer`, set to the whole paper of `layout` at
    // `dotsPerInch`.
    virtual Outcome printPages(QPrinter& printer, const QPageLayout& layout, int dotsPerInch, const PaintPages& paint) = 0;
    // The name of the printer, for a failure's text.
    virtual QString printerName(const QPrinter& printer) const = 0;

    static constexpr const char* kModule = "orvo_print";
};

}  // namespace orvo

#define OrvoPrintKit_iid "orvo.PrintKit/1"
Q_DECLARE_INTERFACE(orvo::PrintKit, OrvoPrintKit_iid)
