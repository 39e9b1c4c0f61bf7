// The gallery of a booking's pictures against the stand-in backend, driven as a person would: the
// counter, the dots and the hint with one and with several pictures, a click that hides and shows
// them, keys and drags that move between pages (mirrored right to left) and Esc, the zoom's limits,
// pictures that cannot be loaded, and the loaded fraction while one arrives.
#include "bookings/ui/attachment_gallery.h"
#include "core/api_config.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/panel_route.h"
#include "ui/zoomable_image.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"
#include "test_environment.h"
#include "test_main.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// The picture is encoded in memory, with no file involved. The buffer must be open for writing
// before save() is called, and data() hands back the bytes before the buffer goes out of scope.
QByteArray png(QSize size, QColor color = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A stand-in backend that serves the pictures, and a window to open the gallery over.
struct GalleryStandIn {
    // Members are destroyed in reverse order, so the window goes first, then the backend, and the
    // environment last. Keep this order when adding members that depend on one another.
    TestEnvironment env;
    standin::StandInBackend backend;
    QWidget window;

    GalleryStandIn()
    {
        // Motion is off because the tests read the page index and geometry straight after a key or
        // a drag, without waiting for movement to end.
        Motion::setEnabled(false);
        // QVERIFY would merely return from this constructor and let the test go on without a
        // backend, so a failed listen ends the whole run.
        if (!backend.listen()) qFatal("stand-in backend cannot listen");
        ApiConfig::setBaseUrlForTesting(backend.origin().toString());
        window.resize(1000, 700);
        window.show();
    }
    // The language outlives a single test, and some tests switch to Arabic or German. Resetting it
    // in the destructor also covers a test that left early on a failed check.
    ~GalleryStandIn() { L10n::setLanguage(u"en"_s); }

    // The address of a stored file (a path, as the backend lists attachments).
    QString put(const QString& name, const QByteArray& bytes)
    {
        // The part of the name before the first dot is passed separately, so "pic0.png" gives
        // "pic0". The type is image/png whatever the bytes are, which lets a test store garbage
        // that claims to be a picture.
        return backend.data().files.put(u"attachments"_s, name.section(u'.', 0, 0), {bytes, "image/png", name, u"u1"_s});
    }
    QStringList pictures(int count)
    {
        QStringList urls;
        // The hue steps by 60 to give each picture its own colour: 0, 60 and 120 for three. Hues
        // must stay below 360, so this works for up to six pictures.
        for (int i = 0; i < count; ++i) urls << put(u"pic%1.png"_s.arg(i), png(QSize(400, 200), QColor::fromHsv(i * 60, 200, 200)));
        return urls;
    }
    AttachmentGallery* open(const QStringList& urls, int index)
    {
        // The start page is passed as an address, not a number. value() gives an empty string for
        // an index outside the list, where at() would assert.
        return AttachmentGallery::open(&window, ImageGallery::of(urls, urls.value(index)));
    }
};

// findChild returns null when no child has the name, and the callers use the result at once, so
// these names must match the gallery's object names exactly.
QWidget* part(AttachmentGallery* gallery, const QString& name) { return gallery->findChild<QWidget*>(name); }
QString title(AttachmentGallery* gallery) { return gallery->findChild<QLabel*>(u"galleryTitle"_s)->text(); }
// isVisible() also needs every ancestor to be shown, which is why the window is shown before a
// gallery is opened over it.
bool shown(AttachmentGallery* gallery, const QString& name) { return part(gallery, name)->isVisible(); }

// A delta of 120 is one notch of a common mouse wheel. The event is sent directly to the widget
// and handled before sendEvent returns, so the scale can be read on the next line.
void wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// A drag across the picture by `fraction` of the page's width (negative: to the left).
void drag(AttachmentGallery* gallery, double fraction)
{
    // The picture is looked up once, so the press, the moves and the release reach the same widget
    // even if the drag changes the current page.
    QWidget* image = gallery->currentImage();
    const QPoint from = image->rect().center();
    const QPoint to = from + QPoint(int(fraction * image->width()), 0);
    QTest::mousePress(image, Qt::LeftButton, {}, from);
    // The way is covered in four equal moves, as a hand would do it, not in one jump. With a width
    // of 950 and a fraction of -0.4 the picture gets moves to -95, -190, -285 and -380.
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(image, from + (to - from) * step / 4);
    QTest::mouseRelease(image, Qt::LeftButton, {}, to);
}

}  // namespace

// Each test builds its own GalleryStandIn, stores pictures in its backend and opens a gallery on
// their addresses. Pictures arrive over the network through the event loop, so checks on them wait
// with the QTRY macros, while the index, the counter and the controls are read at once.
class TestAttachmentGallery : public QObject {
    Q_OBJECT
private slots:
    void controlsFollowThePicturesAndAClick_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::newRow("one picture") << 1 << 0 << QString();
        QTest::newRow("three, the last") << 3 << 2 << u"3 / 3"_s;
    }
    void controlsFollowThePicturesAndAClick()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, title);
        GalleryStandIn s;
        AttachmentGallery* gallery = s.open(s.pictures(count), index);
        QTRY_VERIFY(!gallery->currentImage()->image().isNull());
        const bool several = count > 1;
        QVERIFY(shown(gallery, u"galleryBar"_s));
        QVERIFY(shown(gallery, u"galleryClose"_s));
        QCOMPARE(shown(gallery, u"galleryTitle"_s), several);
        // The fetched variable title hides the helper function of the same name, hence the leading
        // colons. A single picture has an empty counter as well as a hidden one.
        QCOMPARE(::title(gallery), title);
        QCOMPARE(shown(gallery, u"galleryDots"_s), several);
        QCOMPARE(shown(gallery, u"galleryHint"_s), several);
        QCOMPARE(gallery->findChild<QLabel*>(u"galleryHint"_s)->text(), u"Swipe to navigate • Pinch to zoom • Tap to hide"_s);
        // The hint sits 60 below the top, the dots 40 above the bottom, both centred.
        if (several) {
            const QRect hint = part(gallery, u"galleryHint"_s)->geometry(), dots = part(gallery, u"galleryDots"_s)->geometry();
            QCOMPARE(hint.top(), 60);
            // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
            // so 1 is added. In a gallery 700 high the dots end at 660.
            QCOMPARE(dots.bottom() + 1, gallery->height() - 40);
            QVERIFY(qAbs(hint.center().x() - gallery->width() / 2) <= 1 && qAbs(dots.center().x() - gallery->width() / 2) <= 1);
        }

        // A click on the picture hides every control; another shows them again.
        QTest::mouseClick(gallery->currentImage(), Qt::LeftButton);
        QVERIFY(!gallery->controlsShown());
        for (const QString& name : {u"galleryBar"_s, u"galleryDots"_s, u"galleryHint"_s}) QVERIFY2(!shown(gallery, name), qPrintable(name));
        QTest::mouseClick(gallery->currentImage(), Qt::LeftButton);
        QVERIFY(shown(gallery, u"galleryBar"_s));
        // With one picture the second click must bring back the bar but not the dots, so showing
        // the controls again may not simply show every part.
        QCOMPARE(shown(gallery, u"galleryDots"_s), several);
        QCOMPARE(gallery->index(), index);
    }

    void keysAndDragsMoveBetweenPages_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void keysAndDragsMoveBetweenPages()
    {
        QFETCH(bool, rightToLeft);
        GalleryStandIn s;
        // The language is set before the gallery is opened, so it is built right to left from the
        // start.
        if (rightToLeft) L10n::setLanguage(u"ar"_s);
        AttachmentGallery* gallery = s.open(s.pictures(3), 1);
        QCOMPARE(gallery->layoutDirection() == Qt::RightToLeft, rightToLeft);
        // The counter takes the language's digits (Arabic-Indic in Arabic).
        const auto counter = [rightToLeft](const QString& latin) {
            QString text = latin;
            if (rightToLeft)
                for (QChar& c : text)
                    if (c.isDigit()) c = QChar(0x0660 + c.digitValue());
            return text;
        };
        QCOMPARE(title(gallery), counter(u"2 / 3"_s));
        const Qt::Key forward = rightToLeft ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key back = rightToLeft ? Qt::Key_Right : Qt::Key_Left;
        QTest::keyClick(gallery, forward);
        QCOMPARE(gallery->index(), 2);
        QCOMPARE(title(gallery), counter(u"3 / 3"_s));
        QTest::keyClick(gallery, forward);  // the last stays
        QCOMPARE(gallery->index(), 2);
        QTest::keyClick(gallery, back);
        QTest::keyClick(gallery, back);
        QCOMPARE(gallery->index(), 0);
        QCOMPARE(title(gallery), counter(u"1 / 3"_s));
        // The next page lies on the reading side: dragging the picture the other way brings it.
        QTRY_VERIFY(!gallery->currentImage()->image().isNull());
        // Left to right, a drag to the left brings the next page; right to left the sign flips.
        // The negated value goes back.
        const double onwards = rightToLeft ? 0.4 : -0.4;
        drag(gallery, onwards);
        QCOMPARE(gallery->index(), 1);
        QTRY_VERIFY(!gallery->currentImage()->image().isNull());
        drag(gallery, -onwards);
        QCOMPARE(gallery->index(), 0);
        drag(gallery, -onwards);  // before the first it only bounces
        QCOMPARE(gallery->index(), 0);
        QVERIFY(gallery->controlsShown());  // drags are no clicks
        // After the bounce the page rests at exactly 0, with nothing left over from the drag.
        QCOMPARE(part(gallery, u"galleryPage"_s)->geometry().x(), 0);

        QTest::keyClick(gallery, Qt::Key_Escape);
        QTRY_VERIFY(PanelRoute::routesOf(&s.window).isEmpty());
    }

    void zoomStaysBetweenFittedAndThreeTimesCovering_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("wheel") << 0;
        QTest::newRow("ctrl and wheel") << 1;
        QTest::newRow("keys") << 2;
    }
    void zoomStaysBetweenFittedAndThreeTimesCovering()
    {
        QFETCH(int, how);
        GalleryStandIn s;
        AttachmentGallery* gallery = s.open(s.pictures(2), 0);
        ZoomableImage* image = gallery->currentImage();
        QTRY_VERIFY(!image->image().isNull());
        // 400 × 200 in a page of about 950 × 650: fitted by the width, covering by the height.
        const QSize page = image->size();
        QVERIFY(page.width() > 900 && page.height() > 600);
        // For a page of 950 by 650 the ratios are 2.375 and 3.25. The smaller shows the whole
        // picture, the larger fills the page, and the upper limit is three times the larger, 9.75.
        const double fit = std::min(page.width() / 400.0, page.height() / 200.0);
        const double cover = std::max(page.width() / 400.0, page.height() / 200.0);
        QCOMPARE(image->scale(), fit);
        const auto zoom = [&](bool in) {
            // Keys go to the gallery and wheel events to the picture itself, so the rows cover two
            // different ways into the same zoom.
            if (how == 2) QTest::keyClick(gallery, in ? Qt::Key_Plus : Qt::Key_Minus);
            else wheel(image, in ? 120 : -120, how == 1 ? Qt::ControlModifier : Qt::NoModifier);
        };
        zoom(true);
        QVERIFY(image->scale() > fit);
        // From 2.375 to 9.75 is a factor of about 4.1, which 31 steps in total reach if each
        // enlarges by about 5 percent or more. A much finer zoom step would need more rounds here
        // and below.
        for (int i = 0; i < 30; ++i) zoom(true);
        QCOMPARE(image->scale(), 3 * cover);
        for (int i = 0; i < 40; ++i) zoom(false);
        QCOMPARE(image->scale(), fit);

        // Zoomed, a drag moves the picture, not the page; a click still toggles the controls; a
        // double click fits it again.
        zoom(true);
        zoom(true);
        const QPointF before = image->offset();
        drag(gallery, 0.2);
        QCOMPARE(gallery->index(), 0);
        QVERIFY(image->offset().x() > before.x());
        QTest::mouseClick(image, Qt::LeftButton);
        QVERIFY(!gallery->controlsShown());
        QTest::mouseDClick(image, Qt::LeftButton);
        QTest::mouseRelease(image, Qt::LeftButton);
        QCOMPARE(image->scale(), fit);
        // Fitting also drops the offset that the drag left, so the picture is centred again.
        QCOMPARE(image->offset(), QPointF());
    }

    void aPictureThatFailsSaysSo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not found") << u"missing"_s;
        QTest::newRow("not a picture") << u"garbage"_s;
        QTest::newRow("another origin") << u"elsewhere"_s;
    }
    void aPictureThatFailsSaysSo()
    {
        QFETCH(QString, kind);
        GalleryStandIn s;
        QStringList urls = s.pictures(1);
        // A server of another origin that would serve the picture: it is never asked.
        standin::StandInBackend elsewhere;
        // Another loopback address makes another host and so another origin, although both servers
        // run in this process.
        QVERIFY(elsewhere.listen(QHostAddress(u"127.0.0.3"_s)));
        // The file really exists on the other server, so a failure in that row comes from its
        // origin and not from a missing picture.
        const QString path = elsewhere.data().files.put(u"attachments"_s, u"pic"_s, {png(QSize(40, 40)), "image/png", u"pic.png"_s, u"u1"_s});
        if (kind == u"missing"_s) urls << u"/uploads/attachments/gone.jpg"_s;
        else if (kind == u"garbage"_s) urls << s.put(u"broken.png"_s, QByteArray("not a picture at all"));
        else urls << elsewhere.origin().toString() + path;
        // The failing picture is the second one; the first is good and is needed at the end to
        // show that one bad page does not spoil the others.
        AttachmentGallery* gallery = s.open(urls, 1);
        QTRY_COMPARE(gallery->failure(), u"Failed to load image"_s);
        QVERIFY(gallery->currentImage()->image().isNull());
        QVERIFY(!gallery->loadingFraction());
        QLabel* icon = nullptr;
        // The search also returns hidden labels, so the visible one is picked out. Its size is
        // compared in device-independent pixels, which keeps 64 by 64 true on scaled screens.
        for (QLabel* label : gallery->findChildren<QLabel*>(u"galleryFailureIcon"_s))
            if (label->isVisible()) icon = label;
        QVERIFY(icon && !icon->pixmap().isNull());
        QVERIFY(icon->pixmap().deviceIndependentSize().toSize() == QSize(64, 64));
        QCOMPARE(elsewhere.requests().size(), 0);

        // It follows a change of language, and the gallery stays usable.
        L10n::setLanguage(u"de"_s);
        QTRY_COMPARE(gallery->failure(), L10n::get(u"Failed to load image"_s));
        // If the German text were missing and the English came back, the comparison above would
        // still pass; this check rules that out.
        QVERIFY(gallery->failure() != u"Failed to load image"_s);
        QTest::keyClick(gallery, Qt::Key_Left);
        QCOMPARE(gallery->index(), 0);
        QTRY_VERIFY(!gallery->currentImage()->image().isNull());
        // The failure belongs to the page shown, so it is empty once the good picture is up.
        QVERIFY(gallery->failure().isEmpty());
    }

    void whileLoadingThePageShowsTheFraction()
    {
        GalleryStandIn s;
        const QByteArray bytes = png(QSize(300, 300), Qt::magenta);
        const QString url = s.put(u"slow.png"_s, bytes);
        standin::Override held;
        // Holding the answer keeps the page in its loading state for as long as the checks need.
        // The override is set before the gallery opens, because opening is what starts the
        // request.
        held.hold = true;
        s.backend.setOverride("GET", url, held);
        AttachmentGallery* gallery = s.open({url}, 0);
        // Before the first bytes the ring shows nothing done.
        QTRY_COMPARE(s.backend.heldCount(), 1);
        // A value of 0.0 means loading with nothing received, while no value means nothing is
        // loading. The held count above proves that the request has arrived by now.
        QCOMPARE(gallery->loadingFraction(), std::optional<double>(0.0));
        QVERIFY(gallery->findChild<QWidget*>(u"gallerySpinner"_s)->isVisible());
        QVERIFY(gallery->currentImage()->image().isNull());
        s.backend.releaseHeld();
        QTRY_COMPARE(gallery->currentImage()->image().size(), QSize(300, 300));
        QVERIFY(!gallery->loadingFraction());
        QVERIFY(!gallery->findChild<QWidget*>(u"gallerySpinner"_s)->isVisible());
    }

    void theFractionCountsAnUnknownSizeAsOne_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("fraction");
        QTest::newRow("nothing yet") << qint64(0) << qint64(4000) << 0.0;
        QTest::newRow("half") << qint64(2000) << qint64(4000) << 0.5;
        QTest::newRow("unknown size, nothing yet") << qint64(0) << qint64(-1) << 0.0;
        // Qt reports an unknown total as -1. It counts as 1, so 700 bytes would give 700 and are
        // capped at 1.0, while 0 bytes stay at 0.0. The next row is capped the same way, from
        // 1.25.
        QTest::newRow("unknown size, some bytes") << qint64(700) << qint64(-1) << 1.0;
        QTest::newRow("more than announced") << qint64(5000) << qint64(4000) << 1.0;
    }
    void theFractionCountsAnUnknownSizeAsOne()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(double, fraction);
        QCOMPARE(AttachmentGallery::loadedFraction(received, total), fraction);
    }

    void anAnswerCutShortIsNoPicture()
    {
        GalleryStandIn s;
        const QByteArray bytes = png(QSize(300, 300), Qt::magenta);
        const QString url = s.put(u"cut.png"_s, bytes);
        standin::Override cut;
        // Half of the bytes go out while the full length is announced. That half still begins like
        // a PNG, so the page must report a failure and not show a partly decoded picture.
        cut.body = bytes.left(bytes.size() / 2);
        cut.announcedLength = bytes.size();
        cut.headers = {{"Content-Type", "image/png"}};
        s.backend.setOverride("GET", url, cut);
        AttachmentGallery* gallery = s.open({url}, 0);
        QTRY_COMPARE(gallery->failure(), u"Failed to load image"_s);
        QVERIFY(gallery->currentImage()->image().isNull());
    }
};

ORVO_TEST_MAIN(TestAttachmentGallery)
#include "tst_attachment_gallery.moc"
