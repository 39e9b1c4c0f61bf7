// The widget kit's shared looks: the keyboard's focus ring in the theme's focus colour, check boxes
// that read on a dialog in either theme, and the one way a text that does not fit is shown (cut with
// an ellipsis, the whole text as tooltip).
#include "test_environment.h"
#include "core/motion.h"
#include "core/theme_provider.h"
#include "ui/focus_ring.h"
#include "ui/length_counter.h"
#include "ui/clamped_label.h"
#include "ui/elided_label.h"
#include "ui/script_text.h"
#include "ui/notice_room.h"
#include "ui/snack_bar.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/material_icon.h"
#include "ui/picture_blit.h"
#include "ui/theme_applier.h"
#include "ui/theme_follower.h"
#include "ui/wheel_guard.h"
#include "contrast.h"
#include "ui/wrapping_label.h"
#include "ui/accessibility.h"
#include "cut_texts.h"
#include "test_main.h"

#include <QApplication>
#include <QGuiApplication>
#include <utility>
#include <QCheckBox>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <QPalette>
#include <QAccessible>
#include <QWidget>
#include <QPointer>
#include <QVBoxLayout>
#include <QPushButton>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QWheelEvent>
#include <functional>
#include <QMenu>
#include <QTabBar>
#include <QPaintEngine>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QGlyphRun>
#include <QRawFont>

using namespace orvo;

namespace {

// A paint device that keeps the texts drawn on it, one after another, as they reach the painter.
class TextRecorder : public QPaintDevice {
public:
    QString texts() const { return engine_.texts; }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 600;
        case PdmHeight: return 400;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawEllipse(const QRect&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPoints(const QPoint*, int) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts += item.text(); }
        Type type() const override { return User; }
        QString texts;
    };
    mutable Engine engine_;
};

int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) ++count;
    return count;
}

}  // namespace

using namespace Qt::StringLiterals;

class TestWidgetKit : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;

private slots:
    void initTestCase() { Motion::setEnabled(false); }

    // An "&" in a text from the backend or the text table ("Tech & Design") is shown as it stands on
    // every control, never taken for the mark of a keyboard shortcut (drawn "Tech _Design").
    void ampersandIsNeverAShortcutMarker_data()
    {
        QTest::addColumn<int>("control");
        QTest::newRow("check box") << 0;
        QTest::newRow("button with a style sheet") << 1;
        QTest::newRow("tab") << 2;
        QTest::newRow("menu entry") << 3;
        QTest::newRow("plain button") << 4;
    }
    void ampersandIsNeverAShortcutMarker()
    {
        QFETCH(int, control);
        ThemeProvider theme;
        ThemeProvider::setCurrent(&theme);
        QWidget window;
        auto* applier = new ThemeApplier(theme, &window);
        applier->apply();
        FocusRing ring;
        const QString text = u"Tech & Design"_s;
        QWidget* shown = nullptr;
        switch (control) {
        case 0: shown = new QCheckBox(text, &window); break;
        case 1: {
            auto* button = new QPushButton(text, &window);
            button->setStyleSheet(u"QPushButton { border: 1px solid grey; border-radius: 20px; padding: 0 18px; }"_s);
            shown = button;
            break;
        }
        case 2: {
            auto* tabs = new QTabBar(&window);
            tabs->addTab(text);
            tabs->addTab(u"Other"_s);
            shown = tabs;
            break;
        }
        case 3: {
            auto* menu = new QMenu(&window);
            menu->addAction(text);
            shown = menu;
            break;
        }
        case 4: shown = new QPushButton(text, &window); break;
        }
        shown->ensurePolished();
        shown->resize(shown->sizeHint());
        TextRecorder recorder;
        shown->render(&recorder);
        QVERIFY2(recorder.texts().contains(text), qPrintable(recorder.texts()));
        // It is not a shortcut either: Alt and the letter after the "&" do nothing.
        QVERIFY(QKeySequence::mnemonic(text).isEmpty());
        QVERIFY(QKeySequence::mnemonic(u"R&D"_s).isEmpty());
        // And it has the room to show whole.
        QVERIFY(shown->sizeHint().width() >= shown->fontMetrics().horizontalAdvance(text));
    }
    // Qt's own file dialog writes its labels with shortcut marks: they are not drawn there.
    void qtsOwnDialogsKeepTheirMarks()
    {
        ThemeProvider theme;
        ThemeProvider::setCurrent(&theme);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* applier = new ThemeApplier(theme, &dialog);
        applier->apply();
        dialog.ensurePolished();
        QStringList shown;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->text().contains(u'&')) continue;
            label->ensurePolished();
            label->resize(label->sizeHint());
            TextRecorder recorder;
            label->render(&recorder);
            shown << recorder.texts();
        }
        QVERIFY(!shown.isEmpty());
        QVERIFY2(!shown.join(u'|').contains(u'&'), qPrintable(shown.join(u'|')));
    }

    // A field that stops at its limit never does so silently: once it holds the most it takes, the
    // line under it says so; a paste that goes past it loses only its own tail, never what was
    // already in the field.
    void fieldThatStopsAtItsLimitSaysSo_data()
    {
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("box, pasted at the end") << true << u"abcdef"_s << 6 << u"123456"_s << u"abcdef1234"_s;
        QTest::newRow("box, pasted in the middle") << true << u"abcdefgh"_s << 4 << u"XYZ"_s << u"abcdXYefgh"_s;
        QTest::newRow("box, fits") << true << u"abc"_s << 3 << u"def"_s << u"abcdef"_s;
        QTest::newRow("line, pasted at the end") << false << u"abcdef"_s << 6 << u"123456"_s << u"abcdef1234"_s;
        QTest::newRow("line, pasted in the middle") << false << u"abcdefgh"_s << 4 << u"XYZ"_s << u"abcdXYefgh"_s;
    }
    void fieldThatStopsAtItsLimitSaysSo()
    {
        QFETCH(bool, box);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        ThemeProvider theme;
        ThemeProvider::setCurrent(&theme);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        LimitedTextBox* plain = nullptr;
        if (box) {
            plain = new LimitedTextBox(&window);
            plain->setPlainText(before);
        }
        QLineEdit* line = box ? nullptr : new QLineEdit(before, &window);
        LengthCounter* note = box ? new LengthCounter(plain, 10, &window, LengthCounter::Mode::StopsAtLimit)
                                  : new LengthCounter(line, 10, &window, LengthCounter::Mode::StopsAtLimit);
        column->addWidget(box ? static_cast<QWidget*>(plain) : line);
        column->addWidget(note);
        window.show();
        QVERIFY(note->isHidden());
        QGuiApplication::clipboard()->setText(pasted);
        if (box) {
            QTextCursor c = plain->textCursor();
            c.setPosition(caret);
            plain->setTextCursor(c);
            plain->paste();
        } else {
            line->setCursorPosition(caret);
            line->paste();
        }
        QCOMPARE(box ? plain->toPlainText() : line->text(), after);
        QCOMPARE(note->isVisible(), after.size() == 10);
        if (note->isVisible()) QCOMPARE(note->text(), u"At most 10 characters"_s);
        QVERIFY(!note->isOver());
        if (box) {
            // The paste was one step: one undo brings back the text before it.
            plain->undo();
            QCOMPARE(plain->toPlainText(), before);
            // Full, a typed key brings nothing in, and nothing is taken away.
            plain->setPlainText(u"0123456789"_s);
            QTest::keyClicks(plain, u"ab"_s);
            QCOMPARE(plain->toPlainText(), u"0123456789"_s);
            QVERIFY(note->isVisible());
        }
    }

    // A painted control given a role reports it to a screen reader, whether its name came first
    // (setting a name makes Qt look the control up and keep what it found) or last, and whether a
    // screen reader listened yet or not.
    void aRoleHoldsWhateverCameFirst_data()
    {
        QTest::addColumn<bool>("nameFirst");
        QTest::addColumn<bool>("listening");
        QTest::newRow("name first, nobody listening") << true << false;
        QTest::newRow("name first, listening") << true << true;
        QTest::newRow("role first, nobody listening") << false << false;
    }
    void aRoleHoldsWhateverCameFirst()
    {
        QFETCH(bool, nameFirst);
        QFETCH(bool, listening);
        installAccessibility();
        QAccessible::setActive(listening);
        const auto quiet = qScopeGuard([] { QAccessible::setActive(false); });
        QWidget box;
        box.setFocusPolicy(Qt::StrongFocus);
        if (nameFirst) box.setAccessibleName(u"Select target audience"_s);
        setAccessibleRole(&box, QAccessible::Button);
        if (!nameFirst) box.setAccessibleName(u"Select target audience"_s);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(told);
        QCOMPARE(told->role(), QAccessible::Button);
        QCOMPARE(told->text(QAccessible::Name), u"Select target audience"_s);
    }

    // The lane at the window's foot continues the ground of a page that paints its own (a dark
    // intro, kiosk or wall in the light theme) while that page shows, and is the theme's window
    // colour again once the page is hidden or gone.
    void theLaneContinuesTheGroundOfTheShownPage()
    {
        QWidget window;
        window.resize(400, 300);
        NoticeRoom::keep(&window);
        auto* stack = new QVBoxLayout(&window);
        stack->setContentsMargins(0, 0, 0, 0);
        auto* dark = new QWidget(&window);
        const QColor ground(10, 12, 14);
        NoticeRoom::groundUnder(dark, ground);
        auto* plain = new QWidget(&window);
        stack->addWidget(dark);
        stack->addWidget(plain);
        plain->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint inLane = NoticeRoom::lane(&window).center();
        const QColor theme = QApplication::palette().color(QPalette::Window);
        QVERIFY(theme != ground);
        const auto laneColor = [&] { return window.grab().toImage().pixelColor(inLane * window.devicePixelRatio()); };
        QCOMPARE(laneColor(), ground);
        dark->hide();
        plain->show();
        QCOMPARE(laneColor(), theme);
        dark->show();
        QCOMPARE(laneColor(), ground);
        delete dark;
        QCOMPARE(laneColor(), theme);
    }

    // The lane is two lines of the body face tall, with the card's padding and its margins, whether
    // its height was measured ahead (on a thread of its own, as the client starts) or on the spot;
    // an application font changed after the measure ahead is measured again.
    void theLaneIsAsTallMeasuredAheadOrOnTheSpot_data()
    {
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<bool>("fontChanged");
        QTest::newRow("on the spot") << false << false;
        QTest::newRow("measured ahead") << true << false;
        QTest::newRow("font changed after the measure ahead") << true << true;
    }

    void theLaneIsAsTallMeasuredAheadOrOnTheSpot()
    {
        QFETCH(bool, ahead);
        QFETCH(bool, fontChanged);
        const QFont font = QApplication::font();
        auto restore = qScopeGuard([font] { QApplication::setFont(font); });
        const auto laneFont = [] { return ShellStyle::font(nullptr, TypeSize::body); };
        const auto expected = [&] { return NoticeRoom::kLines * QFontMetrics(laneFont()).lineSpacing() + 2 * NoticeRoom::kPadding + 2 * NoticeRoom::kMargin; };
        if (ahead) NoticeRoom::measureAhead();
        if (fontChanged) {
            // Another face whose lines are spaced otherwise than the one measured ahead.
            const int measured = expected();
            for (const char* family : {"Inter", "Noto Sans", "DejaVu Sans", "Quicksand", "Noto Serif"}) {
                QFont other = font;
                other.setFamily(QString::fromLatin1(family));
                QApplication::setFont(other);
                if (expected() != measured) break;
            }
            if (expected() == measured) QSKIP("this system's faces all space their lines alike");
        }
        QWidget window;
        window.resize(400, 300);
        NoticeRoom::keep(&window);
        QCOMPARE(NoticeRoom::lane(&window), QRect(0, 300 - expected(), 400, expected()));
        QCOMPARE(NoticeRoom::contentArea(&window), QRect(0, 0, 400, 300 - expected()));
        QCOMPARE(NoticeRoom::cardHeight(&window), expected() - 2 * NoticeRoom::kMargin);
    }

    // The first frame takes the lane's height kept at the last start, so that the font configuration
    // is not loaded before it; the lane is measured again after that frame and set right (and kept)
    // if the fonts changed meanwhile. Nothing kept, or kept for another font or damaged: measured.
    void aLaneKeptFromTheLastStartIsCheckedAfterTheFirstFrame_data()
    {
        QTest::addColumn<QString>("keptFont");  // "lane": the lane's own font
        QTest::addColumn<QVariant>("keptHeight");
        QTest::addColumn<int>("firstFrameHeight");  // 0: as measured
        QTest::newRow("nothing kept") << QString() << QVariant() << 0;
        QTest::newRow("kept and right") << u"lane"_s << QVariant() << 0;
        QTest::newRow("kept, fonts changed since") << u"lane"_s << QVariant(97) << 97;
        QTest::newRow("kept for another font") << u"Noto Serif,99,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"_s << QVariant(97) << 0;
        QTest::newRow("kept height damaged") << u"lane"_s << QVariant(u"97px"_s) << 0;
        QTest::newRow("kept height beyond a lane") << u"lane"_s << QVariant(100000) << 0;
    }
    void aLaneKeptFromTheLastStartIsCheckedAfterTheFirstFrame()
    {
        QFETCH(QString, keptFont);
        QFETCH(QVariant, keptHeight);
        QFETCH(int, firstFrameHeight);
        const QFont font = ShellStyle::font(nullptr, TypeSize::body);
        const int measured = NoticeRoom::kLines * QFontMetrics(font).lineSpacing() + 2 * NoticeRoom::kPadding + 2 * NoticeRoom::kMargin;
        if (!keptFont.isEmpty()) {
            env->prefs->setValue(u"notice_lane_font"_s, keptFont == u"lane"_s ? font.toString() : keptFont);
            env->prefs->setValue(u"notice_lane_height"_s, keptHeight.isValid() ? keptHeight : QVariant(measured));
        }
        NoticeRoom::measureAhead();
        QWidget window;
        window.resize(400, 300);
        NoticeRoom::keep(&window);
        const int first = firstFrameHeight ? firstFrameHeight : measured;
        QCOMPARE(NoticeRoom::lane(&window), QRect(0, 300 - first, 400, first));
        QCOMPARE(window.contentsMargins().bottom(), first);

        NoticeRoom::confirm(&window);
        QTRY_COMPARE(NoticeRoom::lane(&window), QRect(0, 300 - measured, 400, measured));
        QCOMPARE(NoticeRoom::contentArea(&window), QRect(0, 0, 400, 300 - measured));
        QCOMPARE(window.contentsMargins().bottom(), measured);
        auto* ground = window.findChild<QWidget*>(u"noticeLaneGround"_s);
        QVERIFY(ground);
        QCOMPARE(ground->geometry(), NoticeRoom::lane(&window));
        QCOMPARE(env->prefs->value(u"notice_lane_font"_s), std::optional<QVariant>(font.toString()));
        QCOMPARE(env->prefs->value(u"notice_lane_height"_s), std::optional<QVariant>(measured));
    }

    // A store that cannot be read or written costs the kept height only: the lane is measured.
    void aLaneIsMeasuredWhenThePreferencesFail()
    {
        const QFont font = ShellStyle::font(nullptr, TypeSize::body);
        const int measured = NoticeRoom::kLines * QFontMetrics(font).lineSpacing() + 2 * NoticeRoom::kPadding + 2 * NoticeRoom::kMargin;
        env->prefs->setValue(u"notice_lane_font"_s, font.toString());
        env->prefs->setValue(u"notice_lane_height"_s, measured + 23);
        env->prefs->failReads = true;
        env->prefs->failWrites = true;
        NoticeRoom::measureAhead();
        QWidget window;
        window.resize(400, 300);
        NoticeRoom::keep(&window);
        NoticeRoom::confirm(&window);
        QCOMPARE(NoticeRoom::lane(&window).height(), measured);
    }

    void init() { env = std::make_unique<test::TestEnvironment>(); }
    void cleanup()
    {
        ThemeProvider::setCurrent(nullptr);
        env.reset();
    }

    // A change of theme cross-fades: the old look, held as a picture over the whole window, fades
    // out over the new one, which is in place at once, and the picture goes; with motion off (or
    // reduced) the new look is simply there.
    // A picture drawn in bands (a row's face, a card that grows as it enters) paints each pixel as
    // one draw of the whole picture does, moved, scaled with smoothing and opacity, or turned.
    void pictureInBandsIsThePictureDrawnWhole_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<double>("opacity");
        QTest::newRow("moved") << QTransform::fromTranslate(7, 13) << 1.0;
        QTest::newRow("entering: grown from its centre, half seen")
            << QTransform::fromTranslate(160, 120).scale(0.93, 0.93).translate(-160, -120) << 0.5;
        QTest::newRow("turned") << QTransform().rotate(3) << 1.0;
    }
    void pictureInBandsIsThePictureDrawnWhole()
    {
        QFETCH(QTransform, transform);
        QFETCH(double, opacity);
        QPixmap picture(300, 230);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(0x18, 0x18, 0x1B));
            p.setPen(QPen(QColor(0x27, 0x27, 0x2A), 1));
            p.drawRoundedRect(QRectF(0.5, 0.5, 299, 217), 12, 12);
            p.setPen(Qt::white);
            p.drawText(QRectF(16, 16, 260, 40), u"Acme Industrial"_s);
        }
        const auto draw = [&](bool bands) {
            QImage canvas(340, 260, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::black);
            QPainter p(&canvas);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setOpacity(opacity);
            p.setTransform(transform);
            if (bands) drawPictureInBands(p, QPointF(10, 6), picture);
            else p.drawPixmap(QPointF(10, 6), picture);
            return canvas;
        };
        QCOMPARE(draw(true), draw(false));
    }

    void themeChangeCrossFades_data()
    {
        QTest::addColumn<bool>("motion");
        QTest::newRow("motion") << true;
        QTest::newRow("no motion") << false;
    }
    void themeChangeCrossFades()
    {
        QFETCH(bool, motion);
        Motion::setEnabled(motion);
        ThemeProvider theme;
        ThemeProvider::setCurrent(&theme);
        QWidget window;
        window.resize(400, 300);
        auto* applier = new ThemeApplier(theme, &window);
        applier->apply();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QColor before = QApplication::palette().color(QPalette::Window);
        theme.toggleTheme();
        QVERIFY(QApplication::palette().color(QPalette::Window) != before);
        auto* picture = window.findChild<QLabel*>(QStringLiteral("themeFade"));
        QCOMPARE(picture != nullptr, motion);
        QCOMPARE(applier->isFading(), motion);
        if (motion) {
            QVERIFY(picture->isVisible());
            QCOMPARE(picture->geometry(), window.rect());
            QTRY_VERIFY(!applier->isFading());
            QVERIFY(!window.findChild<QLabel*>(QStringLiteral("themeFade")));
        }
        Motion::setEnabled(false);
    }

    // An icon is the glyph the font draws for its name, placed where a centred line of that name
    // would be, at every size; a name the font has no glyph for is drawn as its letters.
    void iconsAreTheFontsGlyphForTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("dashboard") << QStringLiteral("dashboard");
        QTest::newRow("add") << QStringLiteral("add");
        QTest::newRow("support agent") << QStringLiteral("support_agent");
        QTest::newRow("chevron") << QStringLiteral("chevron_right");
        QTest::newRow("not an icon") << QStringLiteral("no_such_icon");
    }
    void iconsAreTheFontsGlyphForTheName()
    {
        QFETCH(QString, name);
        for (const int size : {12, 18, 20, 22, 24, 26, 36, 44, 48}) {
            for (const qreal ratio : {1.0, 2.0}) {
                const QImage drawn = MaterialIcon::pixmap(name, Qt::black, size, ratio).toImage();
                QPixmap typed(QSize(size, size) * ratio);
                typed.setDevicePixelRatio(ratio);
                typed.fill(Qt::transparent);
                {
                    QPainter p(&typed);
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setRenderHint(QPainter::TextAntialiasing);
                    p.setFont(MaterialIcon::font(size));
                    p.setPen(Qt::black);
                    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, name);
                }
                const QImage expected = typed.toImage();
                QVERIFY2(drawn == expected, qPrintable(QStringLiteral("%1 px at %2x").arg(size).arg(ratio)));
                QVERIFY(!expected.isNull());
            }
        }
    }

    // An icon that points along the reading is drawn as its mirror image right to left (the back
    // arrow points right, "onwards" points left); other glyphs are drawn as named either way.
    void directionalIconsMirrorRightToLeft_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rightToLeftLooksLike");
        QTest::newRow("onwards chevron") << QStringLiteral("chevron_right") << QStringLiteral("chevron_left");
        QTest::newRow("back chevron") << QStringLiteral("chevron_left") << QStringLiteral("chevron_right");
        QTest::newRow("forward arrow") << QStringLiteral("arrow_forward") << QStringLiteral("arrow_back");
        QTest::newRow("back arrow") << QStringLiteral("arrow_back") << QStringLiteral("arrow_forward");
        QTest::newRow("no direction") << QStringLiteral("dashboard") << QStringLiteral("dashboard");
        QTest::newRow("up and down stay") << QStringLiteral("expand_more") << QStringLiteral("expand_more");
    }
    void directionalIconsMirrorRightToLeft()
    {
        QFETCH(QString, name);
        QFETCH(QString, rightToLeftLooksLike);
        auto draw = [](const QString& glyph, Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            const QImage pixmap = MaterialIcon::pixmap(glyph, Qt::black, 24).toImage();
            const QImage icon = MaterialIcon::icon(glyph, Qt::black, 24).pixmap(24, 24).toImage();
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            return std::pair{pixmap, icon};
        };
        const auto [ltrPixmap, ltrIcon] = draw(rightToLeftLooksLike, Qt::LeftToRight);
        const auto [rtlPixmap, rtlIcon] = draw(name, Qt::RightToLeft);
        QCOMPARE(rtlPixmap, ltrPixmap);
        QCOMPARE(rtlIcon, ltrIcon);
        // Left to right, every glyph is the one named.
        QCOMPARE(draw(name, Qt::LeftToRight).first == ltrPixmap, name == rightToLeftLooksLike);
        // An icon made before the interface turned right to left (a page built in English, then
        // Arabic chosen) turns with it, and back.
        const QIcon madeLeftToRight = MaterialIcon::icon(name, Qt::black, 24);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage turned = madeLeftToRight.pixmap(24, 24).toImage();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(turned, ltrIcon);
        QCOMPARE(madeLeftToRight.pixmap(24, 24).toImage(), draw(name, Qt::LeftToRight).second);
    }

    void focusRingTakesTheThemesFocusColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    void focusRingTakesTheThemesFocusColour()
    {
        QFETCH(bool, dark);
        ThemeProvider theme;
        if (theme.isDark() != dark) theme.toggleTheme();
        ThemeProvider::setCurrent(&theme);
        const ThemeTokens& t = ThemeProvider::tokensOf(dark);
        QVERIFY(t.focus.isValid());
        QVERIFY(t.focus != t.info);

        FocusRing ring;
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette ground = window.palette();
        ground.setColor(QPalette::Window, t.background);
        window.setPalette(ground);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(24, 24, 24, 24);
        auto* first = new QPushButton(QStringLiteral("One"));
        auto* second = new QPushButton(QStringLiteral("Two"));
        row->addWidget(first);
        row->addWidget(second);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QTRY_VERIFY(second->hasFocus());
        QTRY_VERIFY(ring.isShown() && ring.target() == second);

        // The ring's outline is drawn in the focus colour, nothing of it in the information blue.
        QTRY_VERIFY(pixelsOf(window.grab().toImage(), t.focus) > 2 * second->width());
        QCOMPARE(pixelsOf(window.grab().toImage(), t.info), 0);
    }

    // Every text field reached with the keyboard shows the ring, whatever border its page's style
    // gives it (a chat's message field draws no focused border of its own).
    void textFieldsShowTheRing_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"line edit", "plain text edit", "text edit", "spin box", "editable drop-down"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void textFieldsShowTheRing()
    {
        QFETCH(QString, kind);
        FocusRing ring;
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(24, 24, 24, 24);
        auto* first = new QPushButton(QStringLiteral("One"));
        QWidget* field = nullptr;
        if (kind == QLatin1String("line edit")) field = new QLineEdit;
        else if (kind == QLatin1String("plain text edit")) {
            auto* edit = new QPlainTextEdit;
            edit->setTabChangesFocus(true);
            edit->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid grey; border-radius: 18px; }"));
            field = edit;
        } else if (kind == QLatin1String("text edit")) {
            auto* edit = new QTextEdit;
            edit->setTabChangesFocus(true);
            field = edit;
        } else if (kind == QLatin1String("spin box")) field = new QSpinBox;
        else {
            auto* combo = new QComboBox;
            combo->setEditable(true);
            field = combo;
        }
        row->addWidget(first);
        row->addWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QTRY_VERIFY(QApplication::focusWidget() && (QApplication::focusWidget() == field || field->isAncestorOf(QApplication::focusWidget())));
        QTRY_VERIFY(ring.isShown());
        QVERIFY(ring.target() == field || field->isAncestorOf(ring.target()));
    }

    // With the ring, the platform style draws no focus frame of its own: a focused check box or
    // radio button looks as it does unfocused (no dotted rectangle around its label).
    void noNativeFocusFrameBesideTheRing()
    {
        FocusRing ring;
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* box = new QCheckBox(QStringLiteral("Needs an external partner"));
        auto* radio = new QRadioButton(QStringLiteral("Pick a day"));
        row->addWidget(box);
        row->addWidget(radio);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(radio)}) {
            w->clearFocus();
            const QImage before = w->grab().toImage();
            w->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(w->hasFocus());
            QCOMPARE(w->grab().toImage(), before);
        }
    }

    // Check boxes and radio buttons read on a dialog's surface in either theme: the box's outline
    // (unticked) and its fill (ticked) stand out from the surface by at least 3 to 1, and they
    // follow a live change of theme.
    void checkBoxesReadOnADialog_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    void checkBoxesReadOnADialog()
    {
        QFETCH(bool, dark);
        ThemeProvider theme;
        if (theme.isDark() != dark) theme.toggleTheme();
        ThemeProvider::setCurrent(&theme);
        const auto restore = qScopeGuard([] { ThemeProvider::setCurrent(nullptr); });
        const ThemeTokens& t = ThemeProvider::tokensOf(dark);
        FocusRing ring;
        QWidget dialog;
        dialog.setAutoFillBackground(true);
        QPalette ground = ThemeProvider::palette(t);
        ground.setColor(QPalette::Window, t.panel);
        dialog.setPalette(ground);
        auto* column = new QVBoxLayout(&dialog);
        auto* off = new QCheckBox(QStringLiteral("Technical Team"));
        auto* on = new QCheckBox(QStringLiteral("C-Level"));
        on->setChecked(true);
        auto* radio = new QRadioButton(QStringLiteral("Morning"));
        for (QWidget* w : {static_cast<QWidget*>(off), static_cast<QWidget*>(on), static_cast<QWidget*>(radio)}) column->addWidget(w);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The strongest pixel of the indicator against the dialog's surface.
        const auto indicatorContrast = [&](QAbstractButton* box) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator = box->style()->subElementRect(qobject_cast<QRadioButton*>(box) ? QStyle::SE_RadioButtonIndicator
                                                                                                  : QStyle::SE_CheckBoxIndicator,
                                                                 &option, box);
            const QImage image = box->grab().toImage();
            double best = 1;
            for (int y = indicator.top(); y <= indicator.bottom(); ++y)
                for (int x = indicator.left(); x <= indicator.right(); ++x)
                    best = std::max(best, test::contrastRatio(image.pixelColor(x, y), t.panel));
            return best;
        };
        for (QAbstractButton* box : {static_cast<QAbstractButton*>(off), static_cast<QAbstractButton*>(on), static_cast<QAbstractButton*>(radio)})
            QVERIFY2(indicatorContrast(box) >= 3.0, qPrintable(box->text() + QStringLiteral(": %1").arg(indicatorContrast(box))));
        // Ticked, the box is filled: most of it is not the surface.
        QStyleOptionButton option;
        option.initFrom(on);
        const QRect indicator = on->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, on);
        const QImage ticked = on->grab().toImage();
        QVERIFY(test::contrastRatio(ticked.pixelColor(indicator.left() + 3, indicator.top() + 3), t.panel) >= 3.0);
    }

    void paintedTextEndsInAnEllipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << QStringLiteral("Dashboard") << 400 << false;
        QTest::newRow("German, narrow") << QStringLiteral("Benachrichtigungseinstellungen") << 120 << true;
        QTest::newRow("Tamil, narrow") << QString::fromUtf8("உங்கள் Wear OS வாட்சில் காட்டப்படும் குறியீட்டை") << 140 << true;
        QTest::newRow("Malayalam, narrow") << QString::fromUtf8("നിങ്ങളുടെ Wear OS വാച്ചിൽ കാണിക്കുന്ന കോഡ്") << 140 << true;
        QTest::newRow("Arabic, narrow") << QString::fromUtf8("وافق على الرمز الظاهر على ساعتك") << 90 << true;
    }
    void paintedTextEndsInAnEllipsis()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, cut);
        QFont font;
        font.setPixelSize(14);
        const QFontMetrics metrics(font);
        const QString shown = TextFit::elided(metrics, text, width);
        QCOMPARE(TextFit::fits(metrics, text, width), !cut);
        QCOMPARE(shown == text, !cut);
        QVERIFY(metrics.horizontalAdvance(shown) <= width);
        if (cut) QVERIFY(shown.contains(QChar(0x2026)));

        QImage image(width, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        QCOMPARE(TextFit::drawElided(p, QRectF(0, 0, width, 30), Qt::AlignVCenter | Qt::AlignLeft, text), cut);
    }

    // Outside text of any length (a title of megabytes) is cut to a sane length before it is
    // measured, elided or laid out, and a tooltip that looks like markup shows it as text.
    void hugeTextsAreCutBeforeTheyAreMeasured()
    {
        const QString huge = QStringLiteral("<b>Acme</b>") + QString(1'000'000, QLatin1Char('x'));
        QFont font;
        font.setPixelSize(14);
        const QFontMetrics metrics(font);
        const QString shown = TextFit::elided(metrics, huge, 200);
        QVERIFY(shown.size() < 200 && shown.endsWith(QChar(0x2026)));
        QVERIFY(!TextFit::fits(metrics, huge, 100000));
        QCOMPARE(TextFit::bounded(huge).size(), TextFit::kLineLength);
        QVERIFY(TextFit::bounded(huge).startsWith(QStringLiteral("<b>Acme</b>xx")));
        // A surrogate pair is never split.
        const QString emoji = QString(TextFit::kLineLength - 2, QLatin1Char('a')) + QString::fromUtf8("😀😀");
        QVERIFY(!TextFit::bounded(emoji).at(TextFit::bounded(emoji).size() - 2).isHighSurrogate());

        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* eliding = new ElidedLabel;
        eliding->setFullText(huge);
        eliding->setFixedWidth(200);
        auto* clamped = new ClampedLabel(3);
        clamped->setText(huge);
        clamped->setFixedWidth(200);
        column->addWidget(eliding);
        column->addWidget(clamped);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(eliding->fullText().size(), TextFit::kLineLength);
        QVERIFY(eliding->sizeHint().width() < 100000);
        QVERIFY(clamped->text().size() <= TextFit::kBlockLength);
        for (const QString& tip : {eliding->toolTip(), clamped->toolTip()}) {
            QVERIFY(!tip.isEmpty() && tip.size() < 2 * TextFit::kLineLength);
            QTextDocument shownTip;
            if (Qt::mightBeRichText(tip))
                shownTip.setHtml(tip);
            else
                shownTip.setPlainText(tip);
            QVERIFY(shownTip.toPlainText().startsWith(QStringLiteral("<b>Acme</b>xx")));
        }
    }

    // A button's icon sits right beside its label, on the label's leading side, with the same gap
    // either way: right to left, the icon is on the label's right (not at the far end of a wide
    // button).
    // A block of hundreds of lines (a long message scrolled half out of a list) is painted only
    // where it can show: each line in the device's bounds, or the clip's, and no other.
    void wrappedTextPaintsOnlyWhatShows_data()
    {
        QTest::addColumn<qreal>("top");  // of the block on the device
        QTest::addColumn<QRectF>("clip");  // on the device; empty: none
        QTest::newRow("its start") << 0.0 << QRectF();
        QTest::newRow("scrolled to its middle") << -5003.0 << QRectF();
        QTest::newRow("clipped") << -5003.0 << QRectF(0, 100, 600, 50);
    }
    void wrappedTextPaintsOnlyWhatShows()
    {
        QFETCH(qreal, top);
        QFETCH(QRectF, clip);
        QString text;
        while (text.size() < TextFit::kBlockLength) text += u"a long message of plain words "_s;
        QFont font;
        font.setPixelSize(14);
        const TextFit::Wrapped wrapped = TextFit::wrap(font, text, 300);
        QVERIFY(wrapped.lines.size() > 300);
        TextRecorder device;
        QPainter p(&device);
        p.setFont(font);
        p.translate(10, top);
        if (!clip.isEmpty()) p.setClipRect(clip.translated(-10, -top));
        TextFit::drawWrapped(p, QRectF(0, 0, 300, wrapped.height()), Qt::AlignLeft, wrapped);
        p.end();
        const QRectF shows = clip.isEmpty() ? QRectF(0, 0, 600, 400) : clip;
        QString expected;
        for (int i = 0; i < wrapped.lines.size(); ++i) {
            const qreal y = top + i * wrapped.lineHeight;
            if (y + wrapped.lineHeight > shows.top() && y < shows.bottom()) expected += wrapped.lines.at(i);
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(device.texts(), expected);
    }

    void iconSitsBesideItsLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("styleSheet");
        const QString outlined = u"QPushButton { background: white; color: black; border: 1px solid gray; border-radius: 10px;"
                                 " font-weight: 600; padding: 0 16px; }"_s;
        QTest::newRow("Latin, application look") << u"Declare what you need"_s << QString();
        QTest::newRow("Arabic, application look") << QString::fromUtf8("صرّح بما تحتاجه") << QString();
        QTest::newRow("Latin, outlined") << u"Declare what you need"_s << outlined;
        QTest::newRow("Arabic, outlined") << QString::fromUtf8("صرّح بما تحتاجه") << outlined;
        QTest::newRow("Arabic, text-align centre") << QString::fromUtf8("حفظ التغييرات")
                                                   << u"QPushButton { background: white; color: black; border: none; text-align: center; padding: 0 16px; }"_s;
        QTest::newRow("Arabic, filled") << QString::fromUtf8("اعتماد هذا القسم")
                                        << u"QPushButton { background: white; color: black; border: none; font-weight: 600; padding: 0 16px; }"_s;
    }
    void iconSitsBesideItsLabel()
    {
        QFETCH(QString, text);
        QFETCH(QString, styleSheet);
        const QColor iconColour(255, 0, 0);
        ThemeProvider theme;
        ThemeProvider::setCurrent(&theme);
        // The client's own style and look, as the application sets them.
        FocusRing ring;
        qApp->setStyleSheet(ShellStyle::applicationStyleSheet(ShellStyle::tokens()));
        struct Span {
            int iconLeft = -1, iconRight = -1, textLeft = -1, textRight = -1;
        };
        const auto measure = [&](Qt::LayoutDirection direction) {
            QApplication::setLayoutDirection(direction);
            QWidget window;
            window.setStyleSheet(u"QWidget { background: white; }"_s);
            auto* column = new QVBoxLayout(&window);
            auto* button = new QPushButton(MaterialIcon::icon(u"add"_s, iconColour, 18), text);
            if (!styleSheet.isEmpty()) button->setStyleSheet(styleSheet);
            else button->setStyleSheet(u"QPushButton { background: white; color: black; }"_s);
            button->setMinimumHeight(44);
            column->addWidget(button);
            window.resize(520, 80);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window)) return Span{};
            const QImage image = button->grab().toImage();
            Span s;
            for (int x = 4; x < image.width() - 4; ++x)
                for (int y = 6; y < image.height() - 6; ++y) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 180 && c.green() < 90 && c.blue() < 90) {
                        if (s.iconLeft < 0) s.iconLeft = x;
                        s.iconRight = x;
                    } else if (c.red() < 110 && c.green() < 110 && c.blue() < 110) {
                        if (s.textLeft < 0) s.textLeft = x;
                        s.textRight = x;
                    }
                }
            return s;
        };
        const Span ltr = measure(Qt::LeftToRight);
        const Span rtl = measure(Qt::RightToLeft);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        qApp->setStyleSheet(QString());
        QVERIFY(ltr.iconLeft >= 0 && ltr.textLeft >= 0 && rtl.iconLeft >= 0 && rtl.textLeft >= 0);
        QVERIFY2(ltr.iconRight < ltr.textLeft, "left to right, the icon comes first, on the left");
        QVERIFY2(rtl.iconLeft > rtl.textRight, "right to left, the icon comes first, on the right");
        const int ltrGap = ltr.textLeft - ltr.iconRight;
        const int rtlGap = rtl.iconLeft - rtl.textRight;
        QVERIFY2(std::abs(ltrGap - rtlGap) <= 2, qPrintable(u"gap %1 left to right, %2 right to left"_s.arg(ltrGap).arg(rtlGap)));
    }

    // Right to left, a painted text keeps its own direction ("Hello!" does not become "!Hello") and
    // sits where the interface reads "left": the right edge in an Arabic row.
    void paintedTextKeepsItsOwnDirection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("layout");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("expected");  // the same text drawn with absolute flags
        const QString latin = u"Hello!"_s;
        const QString arabic = QString::fromUtf8("مرحبا!");
        const int ltr = Qt::TextForceLeftToRight | Qt::AlignAbsolute;
        const int rtl = Qt::TextForceRightToLeft | Qt::AlignAbsolute;
        QTest::newRow("Latin, left to right") << latin << Qt::LeftToRight << int(Qt::AlignLeft) << (ltr | Qt::AlignLeft);
        QTest::newRow("Latin, right to left") << latin << Qt::RightToLeft << int(Qt::AlignLeft) << (ltr | Qt::AlignRight);
        QTest::newRow("Latin, trailing, right to left") << latin << Qt::RightToLeft << int(Qt::AlignRight) << (ltr | Qt::AlignLeft);
        QTest::newRow("Latin, centred, right to left") << latin << Qt::RightToLeft << int(Qt::AlignHCenter) << (ltr | Qt::AlignHCenter);
        QTest::newRow("Arabic, right to left") << arabic << Qt::RightToLeft << int(Qt::AlignLeft) << (rtl | Qt::AlignRight);
        QTest::newRow("Arabic, left to right") << arabic << Qt::LeftToRight << int(Qt::AlignLeft) << (rtl | Qt::AlignLeft);
        QTest::newRow("Latin, absolute left, right to left")
            << latin << Qt::RightToLeft << int(Qt::AlignLeft | Qt::AlignAbsolute) << (ltr | Qt::AlignLeft);
    }
    void paintedTextKeepsItsOwnDirection()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, layout);
        QFETCH(int, flags);
        QFETCH(int, expected);
        QFont font;
        font.setPixelSize(16);
        const auto paint = [&](const std::function<void(QPainter&, const QRectF&)>& draw) {
            QImage image(240, 30, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(font);
            p.setPen(Qt::black);
            p.setLayoutDirection(layout);
            draw(p, QRectF(image.rect()));
            return image;
        };
        const QImage reference = paint([&](QPainter& p, const QRectF& r) { p.drawText(r, expected | Qt::AlignVCenter, text); });
        QCOMPARE(paint([&](QPainter& p, const QRectF& r) { TextFit::draw(p, r, flags | Qt::AlignVCenter, text); }), reference);
        QCOMPARE(paint([&](QPainter& p, const QRectF& r) { TextFit::drawElided(p, r, flags | Qt::AlignVCenter, text); }), reference);
        if (layout == Qt::RightToLeft && !(flags & Qt::AlignAbsolute) && !text.isRightToLeft()) {
            // What Qt alone paints there: the mark moves to the front.
            QVERIFY(paint([&](QPainter& p, const QRectF& r) { p.drawText(r, flags | Qt::AlignVCenter, text); }) != reference);
        }
    }

    // Right to left a time range reads from its start: "13:00–14:30" in an Arabic line has its
    // start on the right, the side the line begins on, in either family of digits.
    void timeRangesReadFromTheirStart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Arabic digits") << u"ar"_s;
        QTest::newRow("Latin digits") << u"en"_s;
    }
    void timeRangesReadFromTheirStart()
    {
        QFETCH(QString, language);
        L10n::setLanguage(language);
        L10n::applyDateLocale();
        const QString start = LocalFormat::time(u"13:00"_s);
        const QString end = LocalFormat::time(u"14:30"_s);
        QLocale::setDefault(QLocale::c());
        L10n::setLanguage(u"en"_s);
        // An Arabic card line: the month name leads, so the paragraph runs right to left.
        const QString line = u"ديسمبر ٧ • "_s + start + u"–"_s + end;
        QTextLayout layout(line, QFont());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine row = layout.createLine();
        row.setLineWidth(1000);
        layout.endLayout();
        const qsizetype at = line.indexOf(start);
        const qreal startX = row.cursorToX(int(at));
        const qreal endX = row.cursorToX(int(line.indexOf(end, at + start.size())));
        QVERIFY2(startX > endX, qPrintable(u"start at %1, end at %2"_s.arg(startX).arg(endX)));
    }

    // A label's value sits at the interface's leading edge whatever its own script, next to the
    // caption above it: a Latin e-mail under an Arabic caption sits on the right, as the caption,
    // and an Arabic name in an English window on the left. A plain QLabel (a step's Latin title)
    // gets it from the application's style.
    void labelsSitAtTheLeadingEdge_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Qt::LayoutDirection>("layout");
        QTest::addColumn<QString>("text");
        for (const QString& kind : {u"wrapping"_s, u"elided"_s, u"clamped"_s, u"plain"_s}) {
            QTest::addRow("%s, left to right", qPrintable(kind)) << kind << Qt::LeftToRight << u"joao.user@orvo.test"_s;
            QTest::addRow("%s, right to left", qPrintable(kind)) << kind << Qt::RightToLeft << u"joao.user@orvo.test"_s;
            QTest::addRow("%s, Arabic text left to right", qPrintable(kind)) << kind << Qt::LeftToRight << u"سارة المنصوري"_s;
        }
        QTest::newRow("plain, Latin title right to left") << u"plain"_s << Qt::RightToLeft << u"Orvo Fit Assessment"_s;
    }
    void labelsSitAtTheLeadingEdge()
    {
        QFETCH(QString, kind);
        QFETCH(Qt::LayoutDirection, layout);
        QFETCH(QString, text);
        FocusRing ring;  // the application's style
        QWidget window;
        window.setLayoutDirection(layout);
        window.setStyleSheet(u"QWidget { background: white; color: black; }"_s);
        auto* column = new QVBoxLayout(&window);
        QWidget* label = nullptr;
        if (kind == u"wrapping"_s) label = new WrappingLabel(text);
        if (kind == u"elided"_s) {
            auto* elided = new ElidedLabel;
            elided->setFullText(text);
            label = elided;
        }
        if (kind == u"clamped"_s) {
            auto* clamped = new ClampedLabel(2);
            clamped->setText(text);
            label = clamped;
        }
        if (kind == u"plain"_s) label = new QLabel(text);
        column->addWidget(label);
        window.setFixedWidth(500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = label->grab().toImage();
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right >= 0);
        if (layout == Qt::RightToLeft) QVERIFY2(right > image.width() - 12, qPrintable(u"ink ends at %1 of %2"_s.arg(right).arg(image.width())));
        else QVERIFY2(left < 12, qPrintable(u"ink starts at %1"_s.arg(left)));
    }

    // What is typed in a field starts from its own direction's edge, whatever the window's: an
    // English title on the left of the Arabic window, an Arabic description on the right.
    void fieldsFollowTheirTextsDirection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Qt::LayoutDirection>("layout");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::AlignmentFlag>("side");
        const QString arabic = QString::fromUtf8("جهاز العرض لا يعمل");
        QTest::newRow("line, English right to left") << u"line"_s << Qt::RightToLeft << u"Projector in room B"_s << Qt::AlignLeft;
        QTest::newRow("line, Arabic left to right") << u"line"_s << Qt::LeftToRight << arabic << Qt::AlignRight;
        QTest::newRow("line, Arabic right to left") << u"line"_s << Qt::RightToLeft << arabic << Qt::AlignRight;
        QTest::newRow("plain, Arabic right to left") << u"plain"_s << Qt::RightToLeft << arabic << Qt::AlignRight;
        QTest::newRow("plain, English right to left") << u"plain"_s << Qt::RightToLeft << u"No signal on HDMI"_s << Qt::AlignLeft;
        QTest::newRow("plain, Arabic left to right") << u"plain"_s << Qt::LeftToRight << arabic << Qt::AlignRight;
    }
    void fieldsFollowTheirTextsDirection()
    {
        QFETCH(QString, kind);
        QFETCH(Qt::LayoutDirection, layout);
        QFETCH(QString, text);
        QFETCH(Qt::AlignmentFlag, side);
        FocusRing ring;  // the application's style
        QWidget window;
        window.setLayoutDirection(layout);
        window.setStyleSheet(u"QLineEdit, QPlainTextEdit { background: white; color: black; border: none; }"_s);
        auto* column = new QVBoxLayout(&window);
        QWidget* field = kind == u"line"_s ? static_cast<QWidget*>(new QLineEdit) : new QPlainTextEdit;
        column->addWidget(field);
        window.setFixedWidth(500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // As typed (QTest types Latin letters only): through the field's own editing.
        if (auto* line = qobject_cast<QLineEdit*>(field)) line->insert(text);
        else static_cast<QPlainTextEdit*>(field)->insertPlainText(text);
        QWidget* surface = kind == u"line"_s ? field : static_cast<QPlainTextEdit*>(field)->viewport();
        const QImage image = surface->grab().toImage();
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right >= 0);
        if (side == Qt::AlignRight) QVERIFY2(right > image.width() - 16, qPrintable(u"ink ends at %1 of %2"_s.arg(right).arg(image.width())));
        else QVERIFY2(left < 16, qPrintable(u"ink starts at %1"_s.arg(left)));
    }

    // Letters of a script that joins them (Arabic) are never spaced apart nor upper-cased; other
    // scripts keep the spaced capitals of a caption.
    void spacedCapitalsOnlyWhereLettersDoNotJoin_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("joins");
        QTest::newRow("English") << u"Budget list"_s << false;
        QTest::newRow("German") << u"Budgetliste"_s << false;
        QTest::newRow("Russian") << QString::fromUtf8("Список бюджета") << false;
        QTest::newRow("Hindi") << QString::fromUtf8("बजट सूची") << false;
        QTest::newRow("Chinese") << QString::fromUtf8("预算清单") << false;
        QTest::newRow("Arabic") << QString::fromUtf8("قائمة الميزانية") << true;
        QTest::newRow("Arabic with a Latin name") << QString::fromUtf8("ORVO قائمة") << true;
        QTest::newRow("Syriac") << QString::fromUtf8("ܫܠܡܐ") << true;
        QTest::newRow("digits only") << u"2025"_s << false;
    }
    void spacedCapitalsOnlyWhereLettersDoNotJoin()
    {
        QFETCH(QString, text);
        QFETCH(bool, joins);
        QCOMPARE(ScriptText::joinsLetters(text), joins);
        QFont font;
        font.setPixelSize(12);
        QCOMPARE(ScriptText::spaced(font, 1.5, text).letterSpacing(), joins ? 0.0 : 1.5);
        QFont spacedFont = font;
        spacedFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        QCOMPARE(ScriptText::forText(spacedFont, text).letterSpacing(), joins ? 0.0 : 2.0);
        QCOMPARE(ScriptText::capitals(text), joins ? text : text.toUpper());
        QLabel caption;
        ShellStyle::setCaption(&caption, text, 1);
        QCOMPARE(caption.text(), ScriptText::capitals(text));
        QCOMPARE(caption.font().letterSpacing(), joins ? 0.0 : 1.0);
    }

    // A box for a text is as tall as the faces that draw it: an Arabic or Devanagari text in the
    // Latin body face is drawn by a fallback face with more ascent and descent.
    void textBoxesFitTheFacesThatDrawThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin") << u"Under Review"_s;
        QTest::newRow("Arabic") << QString::fromUtf8("قيد المراجعة");
        QTest::newRow("Hindi") << QString::fromUtf8("समीक्षाधीन");
        QTest::newRow("two lines") << u"Change\nRequest"_s;
    }
    void textBoxesFitTheFacesThatDrawThem()
    {
        QFETCH(QString, text);
        QFont font(QString::fromLatin1(ThemeProvider::kBodyFamily));
        font.setPixelSize(12);
        const int lines = int(text.count(u'\n')) + 1;
        QCOMPARE_GE(ScriptText::blockHeight(font, text, 400), lines * QFontMetricsF(font).height());
        QTextLayout layout(text, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(400);
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont face = run.rawFont();
            QVERIFY2(ScriptText::lineHeight(font, text.section(u'\n', 0, 0)) >= face.ascent() + face.descent(),
                     qPrintable(face.familyName()));
        }
    }

    // A label too narrow for its text: a plain one is cut where it stands (what the layout tests
    // look for), an eliding one ends in an ellipsis with the whole text as its tooltip.
    // A widget that follows the theme rebuilds once per change of theme, also when its rebuild
    // sets a style sheet of its own (a style change itself, which once asked for the next rebuild
    // at every turn of the event loop for as long as the widget was shown).
    void themeFollowerRebuildsOncePerChange()
    {
        QWidget page;
        int rebuilds = 0;
        followThemeChanges(&page, [&] {
            ++rebuilds;
            page.setStyleSheet(u"QWidget { color: %1; }"_s.arg(rebuilds % 2 ? u"#123456"_s : u"#654321"_s));
        });
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto settled = [] {
            for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        };
        settled();
        const int atStart = rebuilds;
        QPalette other = page.palette();
        other.setColor(QPalette::Window, Qt::darkMagenta);
        page.setPalette(other);
        QTRY_COMPARE(rebuilds, atStart + 1);
        settled();
        QCOMPARE(rebuilds, atStart + 1);
        page.setPalette(QPalette());
        QTRY_COMPARE(rebuilds, atStart + 2);
        settled();
        QCOMPARE(rebuilds, atStart + 2);
    }
    void narrowLabelsEitherElideOrAreFound()
    {
        const QString text = QStringLiteral("Approve the code shown on your Wear OS watch");
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* plain = new QLabel(text);
        plain->setFixedWidth(120);
        auto* eliding = new ElidedLabel;
        eliding->setFullText(text);
        eliding->setFixedWidth(120);
        auto* wrapped = new QLabel(text);
        wrapped->setWordWrap(true);
        wrapped->setFixedSize(120, 18);
        column->addWidget(plain);
        column->addWidget(eliding);
        column->addWidget(wrapped);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList cut = test::cutTexts(&window);
        QCOMPARE(cut.size(), 2);
        QVERIFY(cut.at(0).contains(text) && cut.at(1).contains(text));
        QVERIFY(eliding->text().endsWith(QChar(0x2026)));
        QCOMPARE(eliding->toolTip(), text);
        eliding->setFixedWidth(600);
        QTRY_COMPARE(eliding->text(), text);
        QVERIFY(eliding->toolTip().isEmpty());
    }
    // A snack bar sits at the window's foot within its sides, follows a resize, and a newer one
    // takes the place of the one shown.
    // A wheel over a value field that has no focus scrolls the page and leaves the field as it was;
    // once the field has the focus the wheel changes it.
    void wheelChangesOnlyAFocusedField_data()
    {
        using Make = std::function<QWidget*()>;
        using Read = std::function<QString(QWidget*)>;
        QTest::addColumn<Make>("make");
        QTest::addColumn<Read>("read");
        QTest::newRow("drop-down") << Make([] {
            auto* box = new QComboBox;
            box->addItems({u"Prospect"_s, u"Client"_s, u"Other"_s});
            return box;
        }) << Read([](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); });
        QTest::newRow("spin box") << Make([] {
            auto* box = new QSpinBox;
            box->setRange(0, 100);
            box->setValue(50);
            return box;
        }) << Read([](QWidget* w) { return QString::number(static_cast<QSpinBox*>(w)->value()); });
        QTest::newRow("decimal spin box") << Make([] {
            auto* box = new QDoubleSpinBox;
            box->setValue(5.5);
            return box;
        }) << Read([](QWidget* w) { return QString::number(static_cast<QDoubleSpinBox*>(w)->value()); });
        QTest::newRow("date field") << Make([] { return new QDateEdit(QDate(2026, 3, 10)); })
                                    << Read([](QWidget* w) { return static_cast<QDateEdit*>(w)->date().toString(Qt::ISODate); });
        QTest::newRow("time field") << Make([] { return new QTimeEdit(QTime(9, 30)); })
                                    << Read([](QWidget* w) { return static_cast<QTimeEdit*>(w)->time().toString(); });
        QTest::newRow("slider") << Make([] {
            auto* slider = new QSlider(Qt::Horizontal);
            slider->setRange(0, 100);
            slider->setValue(50);
            return slider;
        }) << Read([](QWidget* w) { return QString::number(static_cast<QSlider*>(w)->value()); });
    }
    void wheelChangesOnlyAFocusedField()
    {
        QFETCH(std::function<QWidget*()>, make);
        QFETCH(std::function<QString(QWidget*)>, read);
        installWheelGuard();
        QScrollArea area;
        area.resize(300, 200);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addSpacing(60);
        QWidget* field = make();
        column->addWidget(field);
        auto* other = new QPushButton(u"Other"_s);
        column->addWidget(other);
        column->addSpacing(1200);
        area.setWidget(page);
        area.setWidgetResizable(true);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        other->setFocus();
        const QString before = read(field);

        auto wheelOver = [&](int notches) {
            const QPointF at = QPointF(field->rect().center());
            QWheelEvent wheel(at, field->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(field, &wheel);
        };
        wheelOver(2);
        QCOMPARE(read(field), before);
        QVERIFY(!field->hasFocus());
        QVERIFY(area.verticalScrollBar()->value() > 0);
        QVERIFY(!wheelChangesField(field));

        field->setFocus();
        QVERIFY(wheelChangesField(field));
        wheelOver(1);
        QVERIFY2(read(field) != before, qPrintable(read(field)));
    }

    void snackBarSitsAtTheFootAndTheNewestWins()
    {
        QWidget window;
        window.resize(400, 300);
        auto* child = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<SnackBar> first = SnackBar::open(child, u"Saved"_s, Qt::darkGreen);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->parentWidget(), &window);
        QCOMPARE(first->geometry().bottom() + 1, 300 - NoticeRoom::kMargin);
        QCOMPARE(first->width(), 400 - 2 * SnackBar::kMargin);
        window.resize(900, 500);
        QTRY_COMPARE(first->geometry().bottom() + 1, 500 - NoticeRoom::kMargin);
        QCOMPARE(first->width(), SnackBar::kMaxWidth);
        QCOMPARE(first->geometry().center().x(), window.rect().center().x());
        SnackBar* second = SnackBar::open(child, u"Failed"_s, Qt::red);
        QCOMPARE(SnackBar::shownIn(&window), second);
        QTRY_VERIFY(!first);
        QCOMPARE(second->text(), u"Failed"_s);
        QTest::mouseClick(second, Qt::LeftButton);
        QTRY_VERIFY(!SnackBar::shownIn(&window));
    }
};

ORVO_TEST_MAIN(TestWidgetKit)
#include "tst_widget_kit.moc"
