// The shell's page fade, frame by frame: the fading page is painted once into a picture and each
// frame only moves and blends it; what changes on it while it fades is painted once more, only
// that part; a resize makes the picture anew; the fade ends with the live page in place. The
// fade's clock is stepped by hand, so every step is one frame.
#include "core/memory_release.h"
#include "core/motion.h"
#include "shell/ui/page_area.h"
#include "test_main.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {
// Counts the events of one type a widget receives: its paints, or a window's frames.
class EventCounter : public QObject {
public:
    explicit EventCounter(QWidget* widget, QEvent::Type type = QEvent::Paint) : QObject(widget), type_(type)
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_) ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

// A page of two texts on a background of its own, each counting its paints.
struct Page {
    explicit Page(const QString& name)
        : widget(new QWidget), title(new QLabel(name + u" title"_s, widget)), body(new QLabel(name + u" body"_s, widget)),
          titlePaints(new EventCounter(title)), bodyPaints(new EventCounter(body))
    {
        widget->setObjectName(name);
        widget->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(widget);
        column->addWidget(title);
        column->addWidget(body, 1);
    }
    int paints() const { return titlePaints->count + bodyPaints->count; }

    QWidget* widget;
    QLabel* title;
    QLabel* body;
    EventCounter* titlePaints;
    EventCounter* bodyPaints;
};
}  // namespace

class TstPageArea : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    PageArea* area = nullptr;
    EventCounter* frames = nullptr;
    QVariantAnimation* fade = nullptr;

    // Moves the fade to `ms` and waits for the frame that shows it.
    void frameAt(int ms)
    {
        const int before = frames->count;
        fade->setCurrentTime(ms);
        QTRY_VERIFY(frames->count > before);
    }

    // Starts a fade of `pages` (forwards or back) on a held clock.
    void startFade(const QList<QWidget*>& pages, bool backwards)
    {
        area->setPages(pages, backwards);
        fade = area->findChild<QVariantAnimation*>();
        QVERIFY(fade);
        fade->pause();
        frameAt(1);
    }

private slots:
    void init()
    {
        Motion::setEnabled(true);
        host = std::make_unique<QWidget>();
        host->resize(640, 420);
        auto* column = new QVBoxLayout(host.get());
        column->setContentsMargins(0, 0, 0, 0);
        area = new PageArea(PageArea::Style::FadeSlide, host.get());
        column->addWidget(area);
        frames = new EventCounter(host.get(), QEvent::UpdateRequest);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }

    void cleanup()
    {
        host.reset();
        Motion::setEnabled(false);
    }

    void framesBlendPictures_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("a page arrives over the one before") << false;
        QTest::newRow("a page leaves the one beneath it") << true;
    }

    void framesBlendPictures()
    {
        QFETCH(bool, backwards);
        // Forwards the second page arrives over the first; back, it leaves, showing the first.
        Page first(u"first"_s);
        Page second(u"second"_s);
        const QList<QWidget*> both{first.widget, second.widget};
        area->setPages(backwards ? both : QList<QWidget*>{first.widget});
        QTRY_VERIFY((backwards ? second : first).paints() > 0);
        const int secondBefore = second.paints();
        QPointer<QWidget> secondWidget(second.widget);

        startFade(backwards ? QList<QWidget*>{first.widget} : both, backwards);
        for (int ms = 20; ms < fade->duration() - 20; ms += 20)
            frameAt(ms);
        // The fading page was painted once, into its picture (its two texts), however many frames ran.
        QVERIFY(frames->count >= 8);
        QCOMPARE(second.paints() - secondBefore, 2);

        // The end: the pages are live again, in place; a page that left is gone.
        fade->setCurrentTime(fade->duration());
        if (backwards) {
            QTRY_VERIFY(!secondWidget);
            QCOMPARE(area->top(), first.widget);
        } else {
            QTRY_VERIFY(first.widget->isHidden());  // covered, kept alive
            QCOMPARE(second.widget->geometry(), area->rect());
            QCOMPARE(second.widget->graphicsEffect(), nullptr);
            QTRY_VERIFY(second.paints() > secondBefore + 2);
        }
        QCOMPARE(first.widget->graphicsEffect(), nullptr);
    }

    // What changes on a page while it fades is painted once into its picture, only where it
    // changed; a new size makes the picture anew; frames after either paint nothing.
    void changesDuringTheFade()
    {
        Page first(u"first"_s);
        Page second(u"second"_s);
        area->setPages({first.widget});
        QTRY_VERIFY(first.paints() > 0);
        startFade({first.widget, second.widget}, false);
        frameAt(40);
        const int titleBefore = second.titlePaints->count;
        const int bodyBefore = second.bodyPaints->count;

        second.title->setText(u"second title, changed"_s);
        frameAt(60);
        frameAt(80);
        QCOMPARE(second.titlePaints->count, titleBefore + 1);
        QCOMPARE(second.bodyPaints->count, bodyBefore);

        host->resize(700, 460);
        QTRY_COMPARE(area->size(), host->size());
        frameAt(100);
        QCOMPARE(second.widget->size(), area->size());
        QVERIFY(second.bodyPaints->count > bodyBefore);
        const int titleResized = second.titlePaints->count;
        const int bodyResized = second.bodyPaints->count;
        frameAt(120);
        frameAt(140);
        QCOMPARE(second.titlePaints->count, titleResized);
        QCOMPARE(second.bodyPaints->count, bodyResized);

        fade->setCurrentTime(fade->duration());
        QTRY_VERIFY(first.widget->isHidden());
        QCOMPARE(second.widget->geometry(), area->rect());
        QCOMPARE(second.widget->graphicsEffect(), nullptr);
    }

    // A page deleted while it fades in (a sign-out) leaves the area with its other page, live, and
    // no fade running.
    void pageGoneDuringTheFade()
    {
        Page first(u"first"_s);
        auto* second = new QLabel(u"second"_s);
        area->setPages({first.widget});
        QTRY_VERIFY(first.paints() > 0);
        startFade({first.widget, second}, false);
        QVERIFY(second->graphicsEffect());
        delete second;
        QCOMPARE(area->pages(), QList<QWidget*>{first.widget});
        QCOMPARE(first.widget->graphicsEffect(), nullptr);
        QTRY_VERIFY(!area->findChild<QVariantAnimation*>());
        const int before = first.paints();
        first.widget->update();
        QTRY_VERIFY(first.paints() > before);
    }

    // A page that leaves is deleted, and what it held then goes back to the system: the release
    // follows its end, whether it went at once or after its fade (a page of thousands of rows
    // freed them, but the process held them until something else asked).
    void aPageThatLeavesGivesItsMemoryBack_data()
    {
        QTest::addColumn<bool>("fades");
        QTest::newRow("replaced at once") << false;
        QTest::newRow("replaced after its fade") << true;
    }
    void aPageThatLeavesGivesItsMemoryBack()
    {
        QFETCH(bool, fades);
        Motion::setEnabled(fades);
        QPointer<QWidget> first = new QLabel(u"first"_s);
        area->setPages({first.data()});
        const int due = memory::releasesDone();
        memory::releaseSoon();
        QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > due, 6000);

        const int before = memory::releasesDone();
        area->setPages({new QLabel(u"second"_s)});
        if (fades) {
            fade = area->findChild<QVariantAnimation*>();
            QVERIFY(fade);
            fade->setCurrentTime(fade->duration());
        }
        QTRY_VERIFY(!first);
        QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > before, 6000);
    }
};

ORVO_TEST_MAIN(TstPageArea)
#include "tst_page_area.moc"
