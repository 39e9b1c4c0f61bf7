// The text table: complete for every key the code looks up, placeholders kept, and the lookup
// in the running application.
#include "core/l10n/l10n.h"
#include "text_table_checker.h"
#include "test_main.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace orvo;
using test::TextTableChecker;

namespace {
// A file that cannot be opened reads as an empty text, the same as an empty file. For the tables
// this still shows: the size check in initTestCase, or the isEmpty check on the English table,
// fails.
QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Each code fills the %1 in orvo_%1.ts and is the key of its table in tables. English stays out of
// the list because its table is partial and would fail both the size check and the completeness
// check.
const QStringList kLanguages{"pt", "es", "fr", "de", "ru", "zh", "ja", "ko", "hi", "ta", "ml", "ar"};
}  // namespace

// initTestCase loads every table once, and the later slots only read them. The checks of keys work
// on text alone; the lookup slots go through L10n, whose language is shared by the whole process,
// so they set it back to English when they finish.
class TestTextTable : public QObject {
    Q_OBJECT

    QMap<QString, QHash<QString, QString>> tables;
    // English's table is partial: it words only the keys that are not English themselves.
    QHash<QString, QString> english;

    // Gathers the keys of all .cpp and .h files under src, subdirectories included. The result is
    // a set, so a text used in many places counts once.
    static QSet<QString> keysOfTheCode()
    {
        QSet<QString> keys;
        // ORVO_SOURCE_DIR has to be a string literal: it is joined with "/src" by the compiler,
        // not at run time.
        QDirIterator it(QStringLiteral(ORVO_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) keys += TextTableChecker::keysInSource(readFile(it.next()));
        return keys;
    }

private slots:
    void initTestCase()
    {
        for (const QString& lang : kLanguages) {
            // A new string for each language, so a message reported below can only come from the
            // table just read.
            QString error;
            tables.insert(lang, TextTableChecker::readTs(readFile(QStringLiteral(ORVO_SOURCE_DIR "/src/app/core/l10n/translations/orvo_%1.ts").arg(lang)), &error));
            QVERIFY2(error.isEmpty(), qPrintable(lang + QLatin1String(": ") + error));
            // A table can parse without error and still be nearly empty. The floor catches that
            // here, with the language named, before the key check would list every key as missing.
            QVERIFY2(tables.value(lang).size() > 1000, qPrintable(lang));
        }
        QString error;
        english = TextTableChecker::readTs(readFile(QStringLiteral(ORVO_SOURCE_DIR "/src/app/core/l10n/translations/orvo_en.ts")), &error);
        // No size floor for English, whose table is partial; englishTableWordsTheOtherKeys checks
        // that it is not empty.
        QVERIFY2(error.isEmpty(), qPrintable(QLatin1String("en: ") + error));
    }

    // Tries the checker on small texts with known answers, so that an empty problem list for the
    // real sources means something.
    void checkerFindsWhatIsWrong()
    {
        // Three calls to find and two to pass over. The literals "Step %s " and "of %s" must be
        // joined into one key, and the backslash and n of "Line\nbreak" must become a real line
        // break. attr( only ends in the same letters as tr(, and foo.tr( is a member call.
        const QString code = QStringLiteral(
            "label->setText(tr(QStringLiteral(\"Save\")));\n"
            "x = trArgs(u\"Step %s \"\n  u\"of %s\"_s, {1, 2}); y = L10n::get(QString::fromUtf8(\"Line\\nbreak\"));\n"
            "auto z = attr(\"not a key\"); w = foo.tr(\"member\");");
        const QSet<QString> keys = TextTableChecker::keysInSource(code);
        QCOMPARE(keys, (QSet<QString>{"Save", "Step %s of %s", "Line\nbreak"}));
        // Only the bare call with a plain literal is reported. The qualified orvo::tr and the call
        // with a u"…"_s literal are not. The reported text stops before the closing parenthesis.
        QCOMPARE(TextTableChecker::qobjectTrCalls(QStringLiteral("a = tr(\"Plain\"); b = orvo::tr(\"Ok\"); c = tr(u\"Wide\"_s);")),
                 QStringList{QStringLiteral("tr(\"Plain\"")});

        QMap<QString, QHash<QString, QString>> fixture;
        fixture.insert("pt", {{"Save", "Salvar"}, {"Step %s of %s", "Passo %s de %s"}, {"Line\nbreak", "Linha"}});
        // German lacks "Line\nbreak" and has one %s where the key has two, which gives the two
        // messages expected below. Portuguese is complete and adds none.
        fixture.insert("de", {{"Save", "Speichern"}, {"Step %s of %s", "Schritt %s"}});
        QCOMPARE(TextTableChecker::check(keys, fixture),
                 (QStringList{"de: missing \"Line\nbreak\"", "de: \"%s\" count differs in \"Step %s of %s\""}));
        // The same keys against Portuguese alone: a complete table yields no message at all.
        QVERIFY(TextTableChecker::check(keys, {{"pt", fixture.value("pt")}}).isEmpty());

        // Two branches adding the same text leave it twice in a table: the compiler keeps either.
        const QString twice = QStringLiteral(
            "<TS><context><message><source>Save</source><translation>Salvar</translation></message>"
            "<message><source>Save</source><translation>Gravar</translation></message></context></TS>");
        QString error;
        TextTableChecker::readTs(twice, &error);
        QCOMPARE(error, QStringLiteral("listed twice: \"Save\""));
        // Here the second source sits inside the same message element, so the report names the
        // text that came second, "Open".
        const QString crowded = QStringLiteral(
            "<TS><context><message><source>Save</source><translation>Salvar</translation>"
            "<source>Open</source><translation>Abrir</translation></message></context></TS>");
        // Emptied so that the next comparison cannot see the message left by the first table.
        error.clear();
        TextTableChecker::readTs(crowded, &error);
        QCOMPARE(error, QStringLiteral("one message holds two texts: \"Open\""));
    }

    // Walks the sources itself instead of calling keysOfTheCode, because each bare tr call is
    // reported with the path of its file.
    void everyKeyOfTheCodeIsTranslated()
    {
        QSet<QString> keys;
        QDirIterator it(QStringLiteral(ORVO_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList qobjectTr;
        while (it.hasNext()) {
            const QString path = it.next();
            const QString source = readFile(path);
            keys += TextTableChecker::keysInSource(source);
            for (const QString& call : TextTableChecker::qobjectTrCalls(source)) qobjectTr << path + QLatin1String(": ") + call;
        }
        // Inside a QObject subclass a bare tr("…") is QObject::tr and never reaches the table.
        QVERIFY2(qobjectTr.isEmpty(), qPrintable(qobjectTr.join(QLatin1Char('\n'))));
        // With no keys there would be nothing to miss, so a wrong source directory has to fail
        // here and not pass as a complete translation.
        QVERIFY(keys.size() > 10);
        const QStringList problems = TextTableChecker::check(keys, tables);
        // Only the first 40 problems are printed: one new text without translations already gives
        // a line for each of the twelve languages.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 40).join(QLatin1Char('\n'))));
    }

    void englishTableWordsTheOtherKeys()
    {
        QVERIFY(!english.isEmpty());
        // Only keys of the table, each worded differently in English, placeholders kept.
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // The Portuguese table serves as the list of known keys. An English wording whose key
            // was renamed or removed there fails here.
            QVERIFY2(tables.value("pt").contains(it.key()), qPrintable(it.key()));
            QVERIFY2(it.value() != it.key(), qPrintable(it.key()));
        }
        // The keys checked are the table's own, so none can be missing; what this can find is a
        // differing %s count.
        QVERIFY2(TextTableChecker::check(QSet<QString>(english.keyBegin(), english.keyEnd()), {{"en", english}}).isEmpty(),
                 qPrintable(TextTableChecker::check(QSet<QString>(english.keyBegin(), english.keyEnd()), {{"en", english}}).join('\n')));
        // A key of the code written with Portuguese letters (place names aside) needs its English words.
        static const QRegularExpression portuguese(QStringLiteral("[ãõçáéíóúâêôÃÕÇÁÉÍÓÚÂÊÔ]"));
        QStringList unworded;
        for (const QString& key : keysOfTheCode()) {
            // The removal works on a copy, since remove changes the string in place. "São Paulo"
            // alone leaves nothing to match, while "Versão Mínima:" still holds ã and í and needs
            // an entry in the English table.
            if (QString(key).remove(QStringLiteral("São Paulo")).contains(portuguese) && !english.contains(key))
                unworded << key;
        }
        QVERIFY2(unworded.isEmpty(), qPrintable(unworded.join(QLatin1Char('\n'))));
    }

    // The rows cover English worded by its key, English worded by its own table, translated texts,
    // and the two fallbacks. QFETCH finds the columns by name and type, so both must match those
    // used in the test.
    void lookupFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("english is the key") << "en" << "%s attendees" << QVariantList{3} << "3 attendees";
        QTest::newRow("en Depois") << "en" << "Depois" << QVariantList{} << "Later";
        QTest::newRow("en Atualizar Agora") << "en" << "Atualizar Agora" << QVariantList{} << "Update Now";
        QTest::newRow("en Nova Versão Disponível") << "en" << QString::fromUtf8("Nova Versão Disponível") << QVariantList{}
                                                  << "New Version Available";
        QTest::newRow("en Versão Mínima:") << "en" << QString::fromUtf8("Versão Mínima:") << QVariantList{} << "Minimum Version:";
        QTest::newRow("pt keeps its own") << "pt" << "Depois" << QVariantList{} << "Depois";
        QTest::newRow("de Depois") << "de" << "Depois" << QVariantList{} << "Später";
        QTest::newRow("pt attendees") << "pt" << "%s attendees" << QVariantList{3} << QString::fromUtf8("3 participantes");
        QTest::newRow("pt moves the number") << "pt" << "%sd ago" << QVariantList{5} << QString::fromUtf8("há 5d");
        // Only the %s is replaced: the percent sign after it is followed by a blank, stands for
        // itself and stays in the result.
        QTest::newRow("pt lone percent") << "pt" << "%s% used" << QVariantList{40} << QString::fromUtf8("40% usado");
        // A key found in no table comes back as it is.
        QTest::newRow("unknown key") << "pt" << "No such key at all" << QVariantList{} << "No such key at all";
        // A language without a table falls back to the key, and the placeholders are still filled
        // in order: 1, then 2.
        QTest::newRow("unknown language") << "it" << "%s of %s" << QVariantList{1, 2} << "1 of 2";
    }

    void lookupFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        // From another language first, so that the table really changes.
        L10n::setLanguage(language == QLatin1String("pt") ? QStringLiteral("de") : QStringLiteral("pt"));
        // The switch back from the other language is what is tested: a lookup still using the
        // previous table would give its text.
        L10n::setLanguage(language);
        QCOMPARE(trArgs(key, args), expected);
        L10n::setLanguage(QStringLiteral("en"));
    }

    void keysDifferingInCaseAreSeparate()
    {
        L10n::setLanguage(QStringLiteral("de"));
        // Without this check a missing key would give an empty value, and the comparison below
        // would then say little about the lookup.
        QVERIFY(tables.value("de").contains(QStringLiteral("Confirm Password")));
        QCOMPARE(L10n::get(QStringLiteral("Confirm Password")), tables.value("de").value(QStringLiteral("Confirm Password")));
        // Only the case of the "p" differs from the key above. Each spelling must bring its own
        // entry, so a lookup that folds case would fail when the two are worded differently.
        QCOMPARE(L10n::get(QStringLiteral("Confirm password")), tables.value("de").value(QStringLiteral("Confirm password")));
        L10n::setLanguage(QStringLiteral("en"));
    }
};

ORVO_TEST_GUILESS_MAIN(TestTextTable)
#include "tst_text_table.moc"
