// The intro a signed-out user meets: four chapters turned by the main button, a drag or the keys,
// leaving for the sign-in page or the access request. Driven in the running application.
#include "shell_fixture.h"

#include "core/l10n/l10n.h"
#include "core/l10n/locale_provider.h"
#include "core/memory_release.h"
#include "core/motion.h"
#include "display_modes/intro_pager.h"
#include "display_modes/ui/display_style.h"
#include "display_modes/ui/intro_screen.h"
#include "pooled_threads.h"
#include "test_main.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStyle>
#include <QThreadPool>
#include <QTest>
#include <QVariantAnimation>

#include <atomic>
#include <thread>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {
void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
}  // namespace

class TestIntroPager : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ShellFixture> f;

    IntroScreen* openIntro(QSize size = {1280, 820})
    {
        if (!f->start(size)) return nullptr;
        if (!QTest::qWaitFor([this] { return f->page<IntroScreen>() != nullptr; })) return nullptr;
        return f->page<IntroScreen>();
    }
    QPushButton* button(const QString& name) { return f->find<QPushButton>(name); }

private slots:
    void init() { f = std::make_unique<test::ShellFixture>(); }
    void cleanup() { f.reset(); }

    // (First, while no test has asked anything of the workers.) The float's pictures of the phone
    // are drawn on one thread of the page's own: a signed-out window starts none of the workers'
    // pool, which starts whole (a picture handed from worker to worker left each with caches of
    // its own). Qt's pool may run the painting's own fills.
    void phonePicturesStartNoWorkers()
    {
        IntroScreen* intro = openIntro();
        QVERIFY(intro);
        QImage frame(intro->size(), QImage::Format_ARGB32_Premultiplied);
        intro->render(&frame);
        QTRY_VERIFY(intro->phonePictureReady());
        intro->goToChapter(1);
        intro->render(&frame);
        QTRY_VERIFY(intro->phonePictureReady());
        const int pooled = test::pooledThreads();
        QVERIFY2(pooled <= QThreadPool::globalInstance()->maxThreadCount() + 1,
                 qPrintable(u"%1 pooled threads"_s.arg(pooled)));
    }

    // The first chapter asks to continue and offers no access request; each press of the main
    // button turns one chapter; on the last "Sign In" and "Request access" stand in full.
    void chaptersEndInTheChoice()
    {
        IntroScreen* intro = openIntro();
        QVERIFY(intro);
        QCOMPARE(f->location(), u"/intro"_s);
        QCOMPARE(intro->chapterIndex(), 0);
        QCOMPARE(button(u"introMain"_s)->text(), u"Continue"_s);
        QPushButton* request = button(u"introRequestAccess"_s);
        QVERIFY(!request->isVisible());
        QCOMPARE(request->height(), 0);
        for (int k = 1; k < intro_pager::kChapterCount; ++k) {
            QVERIFY(f->click(u"introMain"_s));
            QTRY_COMPARE(intro->page(), double(k));
            QCOMPARE(f->location(), u"/intro"_s);
        }
        QCOMPARE(button(u"introMain"_s)->text(), u"Sign In"_s);
        QVERIFY(request->isVisible());
        QCOMPARE(request->height(), 48);
        QCOMPARE(request->width(), button(u"introMain"_s)->width());
        QVERIFY(f->click(u"introMain"_s));
        QTRY_COMPARE(f->location(), u"/login"_s);
    }

    void requestAccessOnTheLastChapter()
    {
        IntroScreen* intro = openIntro();
        QVERIFY(intro);
        QTest::keyClick(intro, Qt::Key_End);  // not a key of the pager: nothing moves
        QCOMPARE(intro->chapterIndex(), 0);
        for (int k = 0; k < 3; ++k) QTest::keyClick(intro, Qt::Key_Right);
        QTRY_COMPARE(intro->chapterIndex(), 3);
        QVERIFY(f->click(u"introRequestAccess"_s));
        QTRY_COMPARE(f->location(), u"/request-access"_s);
    }

    void skipLeavesFromAnyChapter_data()
    {
        QTest::addColumn<int>("chapter");
        for (int k = 0; k < intro_pager::kChapterCount; ++k) QTest::addRow("chapter %d", k + 1) << k;
    }
    void skipLeavesFromAnyChapter()
    {
        QFETCH(int, chapter);
        IntroScreen* intro = openIntro();
        QVERIFY(intro);
        for (int k = 0; k < chapter; ++k) QVERIFY(f->click(u"introMain"_s));
        QTRY_COMPARE(intro->chapterIndex(), chapter);
        QVERIFY(f->click(u"introSkip"_s));
        QTRY_COMPARE(f->location(), u"/login"_s);
    }

    // What the intro and the logo film before it held goes back to the system once the intro is
    // left (the sign-in page is all a signed-out user has then).
    void leavingGivesTheIntrosMemoryBack()
    {
        QVERIFY(openIntro());
        const int releases = memory::releasesDone();
        QVERIFY(f->click(u"introSkip"_s));
        QTRY_COMPARE(f->location(), u"/login"_s);
        QTRY_VERIFY(!f->page<IntroScreen>());
        QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > releases, 10000);
    }

    // A drag carries the pager with the pointer: halfway into the last chapter the main button
    // turns to "Sign In"; let go, the nearest chapter comes to rest. Right to left the drag runs
    // the other way.
    void dragTurnsTheLabelHalfway_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("left to right") << "en";
        QTest::newRow("right to left") << "ar";
    }
    void dragTurnsTheLabelHalfway()
    {
        QFETCH(QString, language);
        LocaleProvider::instance().setLocale(language);
        IntroScreen* intro = openIntro();
        QVERIFY(intro);
        for (int k = 0; k < 2; ++k) QVERIFY(f->click(u"introMain"_s));
        QTRY_COMPARE(intro->chapterIndex(), 2);
        const QString signIn = orvo::tr(u"Sign In"_s);
        const QString next = orvo::tr(u"Continue"_s);
        QCOMPARE(button(u"introMain"_s)->text(), next);
        const double towardsNext = intro->isRightToLeft() ? 1 : -1;
        const QPointF start(intro->width() / 2.0, intro->height() / 2.0);
        send(intro, QEvent::MouseButtonPress, start, Qt::LeftButton);
        send(intro, QEvent::MouseMove, start + QPointF(towardsNext * intro->width() * 0.45, 0), Qt::LeftButton);
        QVERIFY(std::abs(intro->page() - 2.45) < 1e-6);
        QCOMPARE(button(u"introMain"_s)->text(), next);
        QVERIFY(!button(u"introRequestAccess"_s)->isVisible() || button(u"introRequestAccess"_s)->height() < 48);
        send(intro, QEvent::MouseMove, start + QPointF(towardsNext * intro->width() * 0.55, 0), Qt::LeftButton);
        QCOMPARE(button(u"introMain"_s)->text(), signIn);
        send(intro, QEvent::MouseButtonRelease, start + QPointF(towardsNext * intro->width() * 0.55, 0), Qt::NoButton);
        QTRY_COMPARE(intro->page(), 3.0);
        QCOMPARE(f->location(), u"/intro"_s);
    }

    // A change of language keeps the chapter in front and shows its texts in the new language.
    void languageChangeKeepsTheChapter()
    {
        IntroScreen* intro = openIntro();
        QVERIFY(intro);
        QVERIFY(f->click(u"introMain"_s));
        QTRY_COMPARE(intro->chapterIndex(), 1);
        const QString english = intro->chapters().at(1).title;
        QCOMPARE(english, u"A morning,\nor a whole\nweek."_s);
        LocaleProvider::instance().setLocale(u"pt"_s);
        QTRY_VERIFY(intro->chapters().at(1).title != english);
        QCOMPARE(intro->chapters().at(1).title, orvo::tr(u"A morning,\nor a whole\nweek."_s));
        QCOMPARE(intro->chapters().at(1).eyebrow, orvo::tr(u"Engagements"_s));
        QCOMPARE(button(u"introMain"_s)->text(), orvo::tr(u"Continue"_s));
        QVERIFY(button(u"introMain"_s)->text() != u"Continue"_s);
        QCOMPARE(intro->chapterIndex(), 1);
        QCOMPARE(f->page<IntroScreen>(), intro);
    }

    // The drawn phone drifts slowly: its loop asks for a frame every other display frame, and
    // none while a chapter without the phone is shown.
    void phoneFloatsAtHalfTheFrameRate()
    {
        Motion::setEnabled(true);
        Motion::setReducedMotion(false);
        auto still = qScopeGuard([] { Motion::reloadPreference(); });
        IntroScreen* intro = openIntro();
        QVERIFY(intro);
        QVERIFY(QTest::qWaitForWindowExposed(intro->window()));
        QVariantAnimation* loop = nullptr;
        for (auto* animation : intro->findChildren<QVariantAnimation*>())
            if (animation->loopCount() == -1) loop = animation;
        QVERIFY(loop);
        QTRY_COMPARE(loop->state(), QAbstractAnimation::Running);
        loop->pause();
        struct PaintCount : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint) ++paints;
                return false;
            }
        } count;
        QCoreApplication::processEvents();
        intro->installEventFilter(&count);
        // One second of the loop, a display frame (16 ms) at a time.
        for (int at = 16; at <= 1000; at += 16) {
            loop->setCurrentTime(loop->currentTime() + 16);
            QCoreApplication::processEvents();
        }
        QVERIFY2(count.paints >= 25 && count.paints <= 35, qPrintable(QString::number(count.paints)));
        intro->removeEventFilter(&count);
    }

    // The grid is one layer of faint lines, a crossing the column's, faded away from the upper
    // right and laid over the page at half strength, though it is kept as a picture per line.
    void gridIsOneFadedLayer_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void gridIsOneFadedLayer()
    {
        QFETCH(bool, rightToLeft);
        IntroScreen* intro = openIntro();
        QVERIFY(intro);
        intro->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const int w = intro->width();
        const int h = intro->height();
        QImage page(intro->size(), QImage::Format_ARGB32_Premultiplied);
        intro->render(&page);

        QImage layer(intro->size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter g(&layer);
            g.setPen(QPen(display_style::faint(0.07), 1));
            for (double y = 0; y < h; y += intro_pager::kGridStep) g.drawLine(QPointF(0, y + 0.5), QPointF(w, y + 0.5));
            for (double x = intro_pager::gridOffset(0); x < w; x += intro_pager::kGridStep) g.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, h));
            QRadialGradient fade(QPointF(w * 1.55 / 2, h * 0.45 / 2), 1.15 * std::min(w, h));
            fade.setColorAt(0, Qt::black);
            fade.setColorAt(0.25, Qt::black);
            fade.setColorAt(1, Qt::transparent);
            g.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            g.fillRect(layer.rect(), fade);
        }
        if (rightToLeft) layer = layer.mirrored(true, false);
        QImage expected(intro->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(display_style::kIntroBackground);
        {
            QPainter e(&expected);
            e.setOpacity(0.5);
            e.drawImage(0, 0, layer);
        }
        // Between the chapter's texts and the phone only the grid is painted.
        const QRect between = rightToLeft ? QRect(w - 960, 120, 260, 560) : QRect(700, 120, 260, 560);
        int lines = 0;
        for (int y = between.top(); y <= between.bottom(); ++y) {
            for (int x = between.left(); x <= between.right(); ++x) {
                const QColor got = page.pixelColor(x, y);
                const QColor want = expected.pixelColor(x, y);
                const int off = std::max({std::abs(got.red() - want.red()), std::abs(got.green() - want.green()), std::abs(got.blue() - want.blue())});
                QVERIFY2(off <= 1, qPrintable(QStringLiteral("(%1, %2): %3 against %4").arg(x).arg(y).arg(got.name(), want.name())));
                if (want != display_style::kIntroBackground) ++lines;
            }
        }
        QVERIFY(lines > 500);
    }

    // The frames of the phone's float (the page's trailing side: the grid, the halo, the phone, the
    // top bar's buttons) are painted by the window's thread alone: with every thread of Qt's pool
    // held busy, such a frame still ends. A large antialiased shape drawn in one go is split across
    // that pool by the raster engine and the frame waits for its threads, which a busy machine
    // schedules late (frames of half a second).
    void paintsWithQtsPoolBusy_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("first chapter") << 0 << false;
        QTest::newRow("first chapter, right to left") << 0 << true;
        QTest::newRow("last chapter") << intro_pager::kChapterCount - 1 << false;
    }
    void paintsWithQtsPoolBusy()
    {
        QFETCH(int, chapter);
        QFETCH(bool, rightToLeft);
        IntroScreen* intro = openIntro();
        QVERIFY(intro);
        intro->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        Motion::setEnabled(false);
        auto motion = qScopeGuard([] { Motion::reloadPreference(); });
        intro->goToChapter(chapter);
        QCOMPARE(intro->chapterIndex(), chapter);
        QImage frame(intro->size(), QImage::Format_ARGB32_Premultiplied);
        intro->render(&frame);
        if (chapter == 0) QTRY_VERIFY(intro->phonePictureReady());

        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        QSemaphore running, gate, painted;
        for (int i = 0; i < threads; ++i)
            pool->start([&running, &gate] {
                running.release();
                gate.acquire();
            });
        QVERIFY(running.tryAcquire(threads, 10'000));
        // The pool is let go once the paint has ended, or after a wait no frame comes near.
        std::atomic<bool> paintedInTime = false;
        std::thread release([&] {
            paintedInTime = painted.tryAcquire(1, 20'000);
            gate.release(threads);
        });
        const QRect phoneSide = QStyle::visualRect(intro->layoutDirection(), intro->rect(), QRect(intro->width() - 520, 0, 520, intro->height()));
        intro->render(&frame, phoneSide.topLeft(), QRegion(phoneSide));
        painted.release();
        release.join();
        pool->waitForDone(10'000);
        QVERIFY2(paintedInTime, "the paint waited for Qt's thread pool");
    }

    void lowWindowUsesSmallerSizes_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("title");
        QTest::addColumn<double>("body");
        QTest::newRow("559 high") << 559 << 26.0 << 13.0;
        QTest::newRow("560 high") << 560 << 36.0 << 14.5;
    }
    void lowWindowUsesSmallerSizes()
    {
        QFETCH(int, height);
        QFETCH(double, title);
        QFETCH(double, body);
        IntroScreen* intro = openIntro({1000, 700});
        QVERIFY(intro);
        intro->window()->setMinimumSize(0, 0);
        intro->window()->resize(1000, height);
        QTRY_COMPARE(intro->height(), height);
        QCOMPARE(intro->sizes().title, title);
        QCOMPARE(intro->sizes().body, body);
        // The footer stays inside the window.
        QVERIFY(intro->rect().contains(button(u"introMain"_s)->geometry()));
    }

    // Every chapter's texts stand whole in the room between the top bar and the chapter bars, in
    // every language and at every window size from the smallest: a long translation is drawn
    // smaller rather than cut under the bars (the page never scrolls).
    void chaptersFitTheirRoom_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1000x560") << QSize(1000, 560);
        QTest::newRow("600x500") << QSize(600, 500);
        QTest::newRow("880x620") << QSize(880, 620);
        QTest::newRow("1280x820") << QSize(1280, 820);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void chaptersFitTheirRoom()
    {
        QFETCH(QSize, size);
        IntroScreen* intro = openIntro({1000, 700});
        QVERIFY(intro);
        intro->window()->setMinimumSize(0, 0);
        intro->window()->resize(size);
        QTRY_COMPARE(intro->size(), size);
        const auto restore = qScopeGuard([] { LocaleProvider::instance().setLocale(u"en"_s); });
        for (const QString& language : L10n::supportedLanguages()) {
            LocaleProvider::instance().setLocale(language);
            QTRY_COMPARE(intro->chapters().at(3).body, orvo::tr(u"Pick a date, describe the account, wait for approval. Then print one "
                                                                 "badge per attendee — QR code and lanyard punch mark included."_s));
            for (int k = 0; k < intro_pager::kChapterCount; ++k) {
                const IntroScreen::ChapterFit fit = intro->chapterFit(k);
                const QString where = u"%1, chapter %2: %3 of %4 at %5"_s.arg(language).arg(k + 1).arg(fit.height).arg(fit.room).arg(fit.scale);
                QVERIFY2(fit.height <= fit.room, qPrintable(where));
                QVERIFY2(fit.titleWhole, qPrintable(where));
            }
        }
        // Where the English texts fit at the window's sizes, they keep them.
        LocaleProvider::instance().setLocale(u"en"_s);
        QTRY_COMPARE(intro->chapters().at(3).eyebrow, u"The flow"_s);
        if (size.height() >= 820) QCOMPARE(intro->chapterFit(3).scale, 1.0);
    }
};

ORVO_TEST_MAIN(TestIntroPager)
#include "tst_intro_pager.moc"
