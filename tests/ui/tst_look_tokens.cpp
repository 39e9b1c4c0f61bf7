// The look comes from one layer: colours and type sizes from the theme's tokens, window widths from
// the breakpoint set. A colour, a type size or a breakpoint written anywhere else in the
// application's code fails here, with the file and line.
#include "test_main.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// What writes a look of its own: colour literals (#RRGGBB, QColor from numbers, rgb()/rgba(),
// Qt's named colours), type sizes in pixels or points, and window widths compared with numbers.
QStringList lookLiterals(const QString& source)
{
    static const QList<QRegularExpression> patterns{
        QRegularExpression(QStringLiteral(R"(#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?\b)")),
        QRegularExpression(QStringLiteral(R"(QColor\s*[({]\s*(?:0x|\d))")),
        QRegularExpression(QStringLiteral(R"(const\s+QColor\s+\w+\s*[({]\s*(?:0x|\d))")),
        QRegularExpression(QStringLiteral(R"(\brgba?\(\s*\d)")),
        QRegularExpression(QStringLiteral(R"(\bQt::(?:white|black|red|green|blue|cyan|magenta|yellow|gray|darkGray|lightGray)\b)")),
        QRegularExpression(QStringLiteral(R"(font-size\s*:\s*\d)")),
        QRegularExpression(QStringLiteral(R"(setPixelSize\(\s*\d)")),
        QRegularExpression(QStringLiteral(R"(setPointSizeF?\()")),
        QRegularExpression(QStringLiteral(R"(pointSizeF?\(\)\s*\*)")),
        QRegularExpression(QStringLiteral(R"(\b(?:width|height)\(\)\s*[<>]=?\s*\d{3})")),
    };
    QStringList found;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
        for (const QRegularExpression& pattern : patterns) {
            const QRegularExpressionMatch m = pattern.match(code);
            if (m.hasMatch()) found << QStringLiteral("%1: %2").arg(i + 1).arg(m.captured(0));
        }
    }
    return found;
}

// The look's own layer, and files whose colours are data rather than look.
bool isExempt(const QString& relativePath)
{
    static const QStringList exempt{
        QStringLiteral("core/theme_provider.cpp"),  // the tokens
        QStringLiteral("ui/style.cpp"),             // fonts at a type size
        QStringLiteral("ui/responsive_helper.h"),   // the breakpoints
        QStringLiteral("ui/flag_icon.cpp"),         // the flags' own colours
        QStringLiteral("core/file_utils.cpp"),      // the fixed colours of file kinds
        QStringLiteral("bookings/fit_verdict.cpp"),    // the fit verdicts' own colours
        QStringLiteral("booking_flow/fit_palette.cpp"),  // the fit scores' and scenes' own colours
        QStringLiteral("booking_outputs/ui/badge_painter.cpp"),  // the printed badge's own inks and sizes
        QStringLiteral("ui/media_look.cpp"),             // pictures on black in either theme
        QStringLiteral("ticket_chat/chat_palette.cpp"),  // the chat's read mark, voice notes and media on black
        QStringLiteral("ticket_chat/chat_status.cpp"),   // the tickets' status and priority colours
        QStringLiteral("core/attachment_options.cpp"),  // the picker's tints of the kinds of file
        QStringLiteral("display_modes/ui/display_style.h"),    // the venue screens' own look: dark in either theme
        QStringLiteral("display_modes/ui/display_style.cpp"),
    };
    return exempt.contains(relativePath);
}

}  // namespace

class TestLookTokens : public QObject {
    Q_OBJECT

private slots:
    void checkerFindsALookOfItsOwn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("hex in a style sheet") << R"(w->setStyleSheet("color: #9CA3AF;");)" << true;
        QTest::newRow("hex with alpha") << R"(x = "#80FFFFFF";)" << true;
        QTest::newRow("colour from numbers") << "p.fillRect(r, QColor(0x1F, 0x1F, 0x23));" << true;
        QTest::newRow("colour constant") << "const QColor kRed{0xDC, 0x26, 0x26};" << true;
        QTest::newRow("rgba") << R"(s = "background: rgba(255,255,255,0.06);";)" << true;
        QTest::newRow("named colour") << "p.setPen(Qt::white);" << true;
        QTest::newRow("size in a style sheet") << R"(s = "font-size: 11px;";)" << true;
        QTest::newRow("pixel size") << "f.setPixelSize(13);" << true;
        QTest::newRow("point size") << "f.setPointSizeF(9.5 * 0.75);" << true;
        QTest::newRow("scaled font") << "f.setPointSizeF(f.pointSizeF() * 1.6);" << true;
        QTest::newRow("window width") << "if (w->width() >= 600) open();" << true;
        QTest::newRow("tokens") << "p.setPen(ShellStyle::tokens().textMuted);" << false;
        QTest::newRow("type size") << "l->setFont(ShellStyle::font(this, TypeSize::caption));" << false;
        QTest::newRow("transparent") << "p.setBrush(Qt::transparent);" << false;
        QTest::newRow("comment") << "// was #9CA3AF" << false;
        QTest::newRow("html entity") << R"(s = "&#9679;";)" << false;
        QTest::newRow("small sizes of a widget") << "if (width() >= 90) drawLabel();" << false;
    }
    void checkerFindsALookOfItsOwn()
    {
        QFETCH(QString, code);
        QFETCH(bool, flagged);
        QCOMPARE(!lookLiterals(code).isEmpty(), flagged);
    }

    void applicationCodeTakesItsLookFromTheTokens()
    {
        const QString root = QStringLiteral(ORVO_SOURCE_DIR "/src/app/");
        QStringList offences;
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size());
            if (isExempt(relative)) continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            for (const QString& hit : lookLiterals(QString::fromUtf8(file.readAll()))) offences << relative + QLatin1Char(':') + hit;
        }
        QVERIFY(files > 100);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
    }
};

ORVO_TEST_GUILESS_MAIN(TestLookTokens)
#include "tst_look_tokens.moc"
