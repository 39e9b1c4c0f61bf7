// Outside text is shown as it was sent: the stand-in, with its demo data, puts markup before every
// text it sends, and the built screens of each kind of account (every page of the menu, booking
// details with their parts, the badges page, a ticket) are walked. Markup shown as text is counted;
// markup that a label, a text view or a tooltip rendered is a finding.
#include "realtime_fixture.h"
#include "demo_catalogue/demo_catalogue.h"
#include "demo_data.h"
#include "my_app.h"
#include "core/motion.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/menu_rules.h"
#include "shell/registry.h"
#include "shell/ui/router.h"
#include "ui/spinner.h"
#include "test_main.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kMarkup = u"<b>ZQX</b>"_s;
const QString kWord = u"ZQX"_s;

// What the backend sends for people to read: a value with a lowercase letter that starts with a
// capital or holds a blank ("Acme", "Ana Souza", "Coffee for 20"). Ids, wire enumerations
// ("APPROVED"), dates and times, addresses and lower-case keys ("sem-dado") are data and stay.
bool isText(const QString& key, const QString& value)
{
    if (key == u"id"_s || key.endsWith(u"Id"_s) || key.endsWith(u"Ids"_s) || key.endsWith(u"Url"_s) || key == u"url"_s
        || key == u"path"_s || key == u"link"_s)
        return false;
    if (value.isEmpty() || value.startsWith(u'/') || value.contains(u"://"_s) || value.at(0).isDigit())
        return false;
    static const QRegularExpression lower(u"\\p{Ll}"_s);
    return value.contains(lower) && (value.at(0).isUpper() || value.contains(u' '));
}

QJsonValue marked(const QString& key, const QJsonValue& value, int& count)
{
    if (value.isString()) {
        if (!isText(key, value.toString()))
            return value;
        ++count;
        return kMarkup + value.toString();
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(marked(key, v, count));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            out.insert(it.key(), marked(it.key(), it.value(), count));
        return out;
    }
    return value;
}

struct Walk {
    int shownAsText = 0;
    QStringList rendered;

    // `text` as it reaches the eye: rich text is laid out, plain text stays as it is.
    void look(const QString& text, bool rich, const QWidget* where, const char* what, const QString& place)
    {
        if (!text.contains(kWord))
            return;
        QString shown = text;
        if (rich) {
            QTextDocument document;
            document.setHtml(text);
            shown = document.toPlainText();
        }
        if (shown.contains(kMarkup))
            ++shownAsText;
        else if (shown.contains(kWord)) {
            const QString widget = u"%1 %2#%3"_s.arg(QString::fromLatin1(what), QString::fromLatin1(where->metaObject()->className()),
                                                     where->objectName());
            if (!std::any_of(rendered.cbegin(), rendered.cend(), [&](const QString& r) { return r.startsWith(widget + u" on "_s); }))
                rendered << widget + u" on "_s + place + u": "_s + text.left(120);
        }
    }

    void inspect(const QString& place)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            QList<QWidget*> all = top->findChildren<QWidget*>();
            all.prepend(top);
            for (const QWidget* w : std::as_const(all)) {
                if (auto* label = qobject_cast<const QLabel*>(w)) {
                    const bool rich = label->textFormat() == Qt::RichText
                        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                    look(label->text(), rich, w, "label", place);
                }
                if (auto* edit = qobject_cast<const QTextEdit*>(w))
                    look(edit->toPlainText(), false, w, "text view", place);
                if (!w->toolTip().isEmpty())
                    look(w->toolTip(), Qt::mightBeRichText(w->toolTip()), w, "tooltip", place);
                if (!w->whatsThis().isEmpty())
                    look(w->whatsThis(), Qt::mightBeRichText(w->whatsThis()), w, "what's this", place);
            }
        }
    }
};

bool spinning(const QWidget& window)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        for (const Spinner* s : top->findChildren<Spinner*>())
            if (s->isVisible() && top->isVisible())
                return true;
    (void)window;
    return false;
}

// Until the page has asked for everything it loads and shows no spinner.
void settle(RealtimeFixture& f, const QWidget& window)
{
    qsizetype before = -1;
    for (int round = 0; round < 20 && before != f.backend->requests().size(); ++round) {
        before = f.backend->requests().size();
        f.settle();
        QTRY_VERIFY_WITH_TIMEOUT(!spinning(window), 10000);
        QCoreApplication::processEvents();
    }
}

}  // namespace

class TestOutsideText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        registerFeatures(Registry::instance());
    }

    void markupInEveryTextIsShownAsText_data()
    {
        QTest::addColumn<QString>("account");
        for (const char* account : {"ana.admin", "marcos.manager", "joao.user", "bruno.business", "tiago.tech", "sofia.support"})
            QTest::newRow(account) << QString::fromLatin1(account);
    }

    void markupInEveryTextIsShownAsText()
    {
        QFETCH(QString, account);
        RealtimeFixture f;
        standin::generateDemoData(*f.backend, standin::clientDemoCatalogue(), 7, QDate::currentDate());
        int markedTexts = 0;
        f.backend->setReplyFilter([&markedTexts](const standin::Request&, standin::Response& response) {
            if (!response.header("Content-Type").contains("json"))
                return;
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
            if (error.error != QJsonParseError::NoError)
                return;
            const QJsonValue value = marked(QString(), document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                                            markedTexts);
            response.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
        });
        const standin::StandInUser* user = f.backend->auth().userByEmail(account);
        QVERIFY(user);
        const QString userId = user->id;
        f.signIn(userId);
        AuthProvider auth;
        QTRY_VERIFY(!auth.isLoading());
        QVERIFY(auth.user());
        AppContext::setAuth(&auth);
        QWidget window;
        window.resize(1280, 820);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        auto* router = new Router(auth, &window);
        window.layout()->addWidget(router->widget());
        f.window->viewWidget = &window;
        window.show();

        // Every page of the account's menu, then the details of bookings it can see (with the parts
        // other features place in them), their badges, and its tickets.
        QStringList places;
        for (const MenuItem& item : MenuRules::itemsFor(Registry::instance().menuItems(), *auth.user()))
            places << item.path;
        int bookings = 0;
        for (const QJsonObject& b : f.backend->data().bookings.all()) {
            const bool own = b.value(u"createdById"_s).toString() == userId;
            if (bookings < 6 && (own || user->roles.contains(u"ADMIN"_s) || user->roles.contains(u"MANAGER"_s))) {
                const QString id = b.value(u"id"_s).toString();
                places << u"/app/my-bookings?bookingId="_s + id << u"/app/booking/"_s + id << u"/app/booking/"_s + id + u"/badges"_s;
                ++bookings;
            }
        }
        int tickets = 0;
        for (const QJsonObject& t : f.backend->data().tickets.all())
            if (tickets < 2 && (t.value(u"createdById"_s).toString() == userId || user->roles.contains(u"SUPPORT"_s))) {
                places << u"/app/support/"_s + t.value(u"id"_s).toString();
                ++tickets;
            }

        Walk walk;
        for (const QString& place : std::as_const(places)) {
            router->go(place);
            settle(f, window);
            walk.inspect(place);
        }
        AppContext::reset();
        delete router;

        QVERIFY2(walk.rendered.isEmpty(), qPrintable(walk.rendered.join(u"\n"_s)));
        // The markup reached the screens and was shown as sent.
        QVERIFY(markedTexts > 0);
        QVERIFY2(walk.shownAsText >= 3, qPrintable(QString::number(walk.shownAsText)));
    }
};

ORVO_TEST_MAIN(TestOutsideText)
#include "tst_outside_text.moc"
