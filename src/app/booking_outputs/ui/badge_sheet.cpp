/*
 * Turns a list of badges into paged A4 output, either as PDF bytes held in memory or as a job on a
 * given printer. Both routes turn down an empty list before they touch a device, then share the
 * layout from a4() and the loop in paintPages. Failures come back as an empty result or false,
 * with a text in `error` when the caller passed one.
 */
#include "booking_outputs/ui/badge_sheet.h"

#include "booking_outputs/ui/badge_painter.h"
#include "ui/print_kit.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace orvo::BadgeSheet {

using namespace Qt::StringLiterals;

namespace {

const QPageLayout& a4()
{
    static const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                    QPageLayout::Point);
    return layout;
}

// Every page from one routine, in PDF points: `scale` device units per point.
bool paintPages(QPainter& painter, QPagedPaintDevice& device, double scale, const QList<BadgeData>& badges)
{
    for (int i = 0; i < badges.size(); ++i) {
        // A paged device starts with its first page open, so a new page is asked for only between
        // badges: three badges make two calls, and no blank sheet is left at the end.
        if (i > 0 && !device.newPage()) return false;
        // Without save and restore the scale would multiply from page to page: at a scale of 2 the
        // second badge would be drawn at 4.
        painter.save();
        painter.scale(scale, scale);
        BadgePainter::paintSheet(painter, badges.at(i));
        painter.restore();
    }
    return true;
}

void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

}  // namespace

std::optional<QByteArray> pdf(const QList<BadgeData>& badges, QString* error)
{
    if (badges.isEmpty()) {
        setError(error, u"There is no badge to write"_s);
        return std::nullopt;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this inner block so that it is destroyed before `bytes` is checked
        // below. The painter is declared after it and so goes first, as a painter must not outlive
        // its device.
        QPdfWriter writer(&buffer);
        writer.setResolution(72);  // one device unit per point
        writer.setPageLayout(a4());
        writer.setCreator(u"Orvo Desk"_s);
        writer.setTitle(badges.size() == 1 ? badges.first().name : u"Orvo Access Tickets"_s);
        QPainter painter;
        if (!painter.begin(&writer)) {
            setError(error, u"The PDF writer could not start"_s);
            return std::nullopt;
        }
        const bool painted = paintPages(painter, writer, 1.0, badges);
        // end() stands first in the test so that it runs even when a page has failed.
        if (!painter.end() || !painted) {
            setError(error, u"The PDF writer failed"_s);
            return std::nullopt;
        }
    }
    if (!bytes.startsWith("%PDF")) {
        setError(error, u"The PDF writer produced no document"_s);
        return std::nullopt;
    }
    return bytes;
}

bool print(QPrinter& printer, const QList<BadgeData>& badges, QString* error)
{
    if (badges.isEmpty()) {
        setError(error, u"There is no badge to print"_s);
        return false;
    }
    PrintKit* kit = PrintKit::instance();
    if (!kit) {
        setError(error, u"Printing is not available"_s);
        return false;
    }
    // One device unit per point, as for the PDF writer: letter spacing is not scaled with the
    // painter, so a finer device would spread the spaced capitals apart.
    const PrintKit::PaintPages paint = [&badges](QPainter& painter, QPagedPaintDevice& device, double scale) {
        return paintPages(painter, device, scale, badges);
    };
    switch (kit->printPages(printer, a4(), 72, paint)) {
    case PrintKit::Outcome::printed:
        return true;
    case PrintKit::Outcome::notStarted:
        setError(error, u"The printer %1 could not start"_s.arg(kit->printerName(printer)));
        return false;
    case PrintKit::Outcome::failed:
        break;
    }
    setError(error, u"The printer %1 failed"_s.arg(kit->printerName(printer)));
    return false;
}

QString fileName(const QList<BadgeData>& badges)
{
    // Each run of characters other than letters, digits, underscores and hyphens becomes one
    // hyphen, and the Unicode option keeps accented letters. "Ana O'Neil" gives
    // "badge-ana-o-neil.pdf".
    static const QRegularExpression unsafe(u"[^\\w\\-]+"_s, QRegularExpression::UseUnicodePropertiesOption);
    if (badges.size() == 1) {
        QString name = badges.first().name.trimmed().toLower().replace(unsafe, u"-"_s);
        name = name.left(60);
        return u"badge-"_s + (name.isEmpty() ? u"visitor"_s : name) + u".pdf"_s;
    }
    // mid(1) drops the first character, so "#AB12" gives "badges-ab12.pdf"; an empty list or a
    // one-character reference falls back to "booking".
    QString reference = badges.isEmpty() ? QString() : badges.first().reference().mid(1).toLower();
    return u"badges-"_s + (reference.isEmpty() ? u"booking"_s : reference) + u".pdf"_s;
}

}  // namespace orvo::BadgeSheet
