// The widget kit's shared looks: the keyboard's focus ring in the theme's focus colour.
#include "test_environment.h"
#include "core/motion.h"
#include "core/theme_provider.h"
#include "ui/focus_ring.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace orvo;

namespace {

int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) ++count;
    return count;
}

}  // namespace

class TestWidgetKit : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;

private slots:
    void initTestCase() { Motion::setEnabled(false); }
    void init() { env = std::make_unique<test::TestEnvironment>(); }
    void cleanup()
    {
        ThemeProvider::setCurrent(nullptr);
        env.reset();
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
};

QTEST_MAIN(TestWidgetKit)
#include "tst_widget_kit.moc"
