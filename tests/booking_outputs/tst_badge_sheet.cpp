// The badges on paper: the PDF checked by real PDF tools (qpdf, poppler), its page rendered and
// the QR code on it read back by zbar; printing through QPrinter with the same page routine; the
// on-screen badge painted with and without a QR code.

#include "booking_outputs/ui/badge_painter.h"
#include "booking_outputs/ui/badge_sheet.h"
#include "core/bundled_fonts.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

BadgeData badge(const QString& name = u"Ana Souza"_s)
{
    BadgeData b;
    b.name = name;
    b.position = u"Chief Technology Officer"_s;
    b.attendeeId = u"att-1"_s;
    b.shortCode = u"K7Q2"_s;
    b.company = u"Acme Industrial Holdings"_s;
    b.date = QDate(2025, 3, 14);
    b.startTime = u"09:00"_s;
    b.duration = u"TWO_HOURS"_s;
    b.bookingId = u"65f0c1a2b3c4d5e6f7a8b9c0"_s;
    return b;
}

struct Run {
    int code = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

}  // namespace

class TstBadgeSheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfPassesRealTools();
    void pageRendersAndItsQrReadsBack();
    void darkInkKeepsTheQrTileWhite();
    void printedThroughQPrinterOnA4();
    void nothingToWrite();
    void screenBadgeWithoutCode();
    void screenQrOfALongNameReadsBack();
    void fileNames();
    void frontGivesTheValuesThreeLines_data();
    void frontGivesTheValuesThreeLines();

private:
    QTemporaryDir dir;
    QString writePdf(const QList<BadgeData>& badges, const QString& name);
};

void TstBadgeSheet::initTestCase()
{
    BundledFonts::load();
    QVERIFY(dir.isValid());
}

QString TstBadgeSheet::writePdf(const QList<BadgeData>& badges, const QString& name)
{
    QString error;
    const std::optional<QByteArray> bytes = BadgeSheet::pdf(badges, &error);
    if (!bytes) return QString();
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(*bytes);
    return path;
}

void TstBadgeSheet::pdfPassesRealTools()
{
    if (tool("qpdf").isEmpty() || tool("pdfinfo").isEmpty()) QSKIP("qpdf and poppler-utils are not installed (scripts/install-deps)");
    const QString path = writePdf({badge(), badge(u"Bo Lindqvist"_s), badge(u"東京 太郎"_s)}, u"three.pdf"_s);
    QVERIFY(!path.isEmpty());
    const Run check = run(tool("qpdf"), {u"--check"_s, path});
    QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
    const Run info = run(tool("pdfinfo"), {path});
    QCOMPARE(info.code, 0);
    QVERIFY2(info.out.contains(QRegularExpression(u"Pages:\\s+3\\b"_s)), qPrintable(info.out));
    // A4 portrait: 595.28 × 841.89 points.
    QVERIFY2(info.out.contains(QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s)), qPrintable(info.out));
    // The visitor's name is set in the rounded face, embedded.
    if (!tool("pdffonts").isEmpty()) {
        const Run fonts = run(tool("pdffonts"), {path});
        QVERIFY2(fonts.out.contains(u"Quicksand"_s), qPrintable(fonts.out));
    }
}

void TstBadgeSheet::pageRendersAndItsQrReadsBack()
{
    if (tool("pdftoppm").isEmpty() || tool("zbarimg").isEmpty()) QSKIP("poppler-utils and zbar-tools are not installed (scripts/install-deps)");
    const BadgeData data = badge(u"Zoë Ångström"_s);
    const QString path = writePdf({data}, u"one.pdf"_s);
    QVERIFY(!path.isEmpty());
    const QString png = dir.filePath(u"page"_s);
    QCOMPARE(run(tool("pdftoppm"), {u"-r"_s, u"150"_s, u"-png"_s, u"-singlefile"_s, path, png}).code, 0);
    const QImage page(png + u".png"_s);
    QVERIFY(!page.isNull());
    if (!qEnvironmentVariableIsEmpty("ORVO_BADGE_SHOTS")) page.save(qEnvironmentVariable("ORVO_BADGE_SHOTS") + u"/badge-sheet.png"_s);
    QCOMPARE(page.width(), 1240);  // 8.27 in at 150 dpi
    // The fold runs through the middle of the page: ink above it (the back) and below it (the front).
    const Run read = run(tool("zbarimg"), {u"--raw"_s, u"-q"_s, u"-Sbinary"_s, png + u".png"_s});
    QCOMPARE(read.code, 0);
    QCOMPARE(read.out.trimmed().toUtf8(), data.qrPayload());
}

void TstBadgeSheet::darkInkKeepsTheQrTileWhite()
{
    if (tool("pdftoppm").isEmpty() || tool("zbarimg").isEmpty()) QSKIP("poppler-utils and zbar-tools are not installed");
    BadgeData data = badge();
    data.darkInk = true;
    const QString path = writePdf({data}, u"dark.pdf"_s);
    const QString png = dir.filePath(u"dark"_s);
    QCOMPARE(run(tool("pdftoppm"), {u"-r"_s, u"100"_s, u"-png"_s, u"-singlefile"_s, path, png}).code, 0);
    const QImage page(png + u".png"_s);
    if (!qEnvironmentVariableIsEmpty("ORVO_BADGE_SHOTS")) page.save(qEnvironmentVariable("ORVO_BADGE_SHOTS") + u"/badge-sheet-dark.png"_s);
    // The card of the front is black, a point of its body far from any text.
    const double px = 100.0 / 72.0;
    QCOMPARE(QColor(page.pixel(int((157.64 + 6) * px), int((420.94 + 200) * px))).lightness() < 40, true);
    const Run read = run(tool("zbarimg"), {u"--raw"_s, u"-q"_s, u"-Sbinary"_s, png + u".png"_s});
    QCOMPARE(read.out.trimmed().toUtf8(), data.qrPayload());
}

void TstBadgeSheet::printedThroughQPrinterOnA4()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath(u"printed.pdf"_s);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));  // asked for another paper: A4 all the same
    QString error;
    QVERIFY2(BadgeSheet::print(printer, {badge(), badge(u"Bo"_s)}, &error), qPrintable(error));
    QVERIFY(QFileInfo(path).size() > 1000);
    if (tool("pdfinfo").isEmpty()) return;
    const Run info = run(tool("pdfinfo"), {path});
    QVERIFY2(info.out.contains(QRegularExpression(u"Pages:\\s+2\\b"_s)), qPrintable(info.out));
    QVERIFY2(info.out.contains(u"(A4)"_s), qPrintable(info.out));
    // The printed text reads as the written one: spaced capitals stay one word.
    if (tool("pdftotext").isEmpty()) return;
    const Run text = run(tool("pdftotext"), {path, u"-"_s});
    QVERIFY2(text.out.contains(u"ACCESS TICKET"_s), qPrintable(text.out));
    QVERIFY2(text.out.contains(u"AUTHORIZED ACCESS"_s), qPrintable(text.out));
}

void TstBadgeSheet::nothingToWrite()
{
    QString error;
    QVERIFY(!BadgeSheet::pdf({}, &error));
    QVERIFY(!error.isEmpty());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"none.pdf"_s));
    QVERIFY(!BadgeSheet::print(printer, {}, &error));
    // A printer that cannot start is reported, not announced as printed.
    QPrinter broken;
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName(u"/proc/no-such-folder/x.pdf"_s);
    error.clear();
    QVERIFY(!BadgeSheet::print(broken, {badge()}, &error));
    QVERIFY(!error.isEmpty());
}

void TstBadgeSheet::screenBadgeWithoutCode()
{
    BadgeData withCode = badge();
    BadgeData without = badge();
    without.shortCode.reset();
    QImage a(BadgeGeometry::kWidth, BadgeGeometry::kHeight, QImage::Format_ARGB32);
    QImage b = a;
    a.fill(Qt::transparent);
    b.fill(Qt::transparent);
    {
        QPainter pa(&a);
        BadgePainter::paintScreenFront(pa, withCode);
        QPainter pb(&b);
        BadgePainter::paintScreenFront(pb, without);
    }
    // The tile of the code: dark with the code, light (a dashed outline and a note) without.
    const QPoint inTile(BadgeGeometry::kWidth - 20 - 48, 20 + 8 + 8);
    QVERIFY(QColor(a.pixel(inTile)).lightness() < 60);
    QVERIFY(QColor(b.pixel(inTile)).lightness() > 200);
    if (!qEnvironmentVariableIsEmpty("ORVO_BADGE_SHOTS")) {
        a.save(qEnvironmentVariable("ORVO_BADGE_SHOTS") + u"/badge-front.png"_s);
        b.save(qEnvironmentVariable("ORVO_BADGE_SHOTS") + u"/badge-front-nocode.png"_s);
        QImage back(BadgeGeometry::kWidth, BadgeGeometry::kHeight, QImage::Format_ARGB32);
        back.fill(Qt::transparent);
        QPainter pc(&back);
        BadgePainter::paintScreenBack(pc, withCode);
        pc.end();
        back.save(qEnvironmentVariable("ORVO_BADGE_SHOTS") + u"/badge-back.png"_s);
    }
}

// A name as long as a reply keeps one (1,000 characters) makes a code of some 130 modules a side:
// painted on the card, scaled up as the full-screen view does, it reads back whole.
void TstBadgeSheet::screenQrOfALongNameReadsBack()
{
    if (tool("zbarimg").isEmpty()) QSKIP("zbar-tools is not installed (scripts/install-deps)");
    BadgeData data = badge(u"Huge name "_s + u"Longwords "_s.repeated(99));
    data.darkInk = true;  // the tile white, the modules black
    constexpr double scale = 6;
    const QRectF tile(20 + (BadgeGeometry::kWidth - 40) - 96, 20 + 8, 96, 96);
    QImage image((tile.size() * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.translate(-tile.topLeft());
        BadgePainter::paintScreenFront(painter, data);
    }
    const QString png = dir.filePath(u"long-name-qr.png"_s);
    QVERIFY(image.save(png));
    const Run read = run(tool("zbarimg"), {u"--raw"_s, u"-q"_s, u"-Sbinary"_s, png});
    QCOMPARE(read.code, 0);
    QCOMPARE(read.out.trimmed().toUtf8(), data.qrPayload());
}

void TstBadgeSheet::fileNames()
{
    QCOMPARE(BadgeSheet::fileName({badge(u"Ana Souza"_s)}), u"badge-ana-souza.pdf"_s);
    QCOMPARE(BadgeSheet::fileName({badge(u"../../etc/passwd"_s)}), u"badge--etc-passwd.pdf"_s);
    QCOMPARE(BadgeSheet::fileName({badge(), badge()}), u"badges-f7a8b9c0.pdf"_s);
}


void TstBadgeSheet::frontGivesTheValuesThreeLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("nameLines");
    QTest::addColumn<int>("positionLines");
    QTest::addColumn<bool>("gapsShrink");
    const QString longName = u"Maria Fernanda Albuquerque de Vasconcelos Cavalcanti"_s;
    const QString threeLines = u"Senior Product Manager, Strategic Partnerships and Alliances"_s;
    QTest::newRow("short") << u"Ana Souza"_s << u"CTO"_s << 1 << 1 << false;
    QTest::newRow("two lines") << u"Ana Souza"_s << u"Senior Product Manager"_s << 1 << 2 << true;
    QTest::newRow("three lines") << u"Ana Souza"_s << threeLines << 1 << 3 << true;
    QTest::newRow("two-line name, three-line position") << longName << threeLines << 2 << 3 << true;
    QTest::newRow("endless position") << longName << threeLines.repeated(20) << 2 << 3 << true;
}

// The position keeps up to three lines whatever the name takes, and nothing leaves the card: the
// gaps give way, the boxes stay above the reference and the reference above the foot bar.
void TstBadgeSheet::frontGivesTheValuesThreeLines()
{
    QFETCH(QString, name);
    QFETCH(QString, position);
    QFETCH(int, nameLines);
    QFETCH(int, positionLines);
    QFETCH(bool, gapsShrink);
    BadgeData b = badge(name);
    b.position = position;
    b.company = u"Acme"_s;
    const BadgePainter::SheetFrontLayout layout = BadgePainter::sheetFrontLayout(b);
    QCOMPARE(layout.nameLines, nameLines);
    QCOMPARE(layout.positionLines, positionLines);
    QCOMPARE(layout.companyLines, 1);
    QCOMPARE(layout.gapScale < 1, gapsShrink);
    QVERIFY(layout.gapScale >= 0.25);
    QVERIFY(layout.valuesTop < layout.valuesBottom);
    QVERIFY(layout.valuesBottom < layout.infoTop);
    QVERIFY2(layout.infoBottom <= layout.referenceTop, qPrintable(u"%1 > %2"_s.arg(layout.infoBottom).arg(layout.referenceTop)));
    QVERIFY(layout.referenceBottom <= 400 - 4);
}

ORVO_TEST_MAIN(TstBadgeSheet)
#include "tst_badge_sheet.moc"
