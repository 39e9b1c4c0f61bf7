// The bookings' pages show what other features register in their slots: every part in
// registration order, none for an empty slot, and nothing in place of a factory that declines.
#include "bookings/booking_parts.h"
#include "bookings/ui/part_host.h"
#include "shell/registry.h"
#include "test_main.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace orvo;
using namespace Qt::StringLiterals;

// Fills widget layouts from parts registered under slot names and checks which widgets appear, in
// what order and under which parent. Factories go into the shared Registry, then addParts() or
// buildParts() calls those of one slot with a context and a parent widget. A factory returning
// null contributes nothing.
class TestPartHost : public QObject {
    Q_OBJECT
private slots:
    // The registry is a single instance for the whole process, so parts left by one test would
    // show up in the next.
    void init() { Registry::instance().clear(); }
    void cleanup() { Registry::instance().clear(); }

    void emptySlotShowsNothing()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        QCOMPARE(addParts(layout, booking_parts::kDetailsSection, QVariant()), 0);
        QCOMPARE(layout->count(), 0);
    }

    void partsComeInRegistrationOrderWithTheirContext()
    {
        auto label = [](const QString& name) {
            // The name is captured by value because the factory outlives this call inside the
            // registry.
            return [name](const QVariant& context, QWidget* parent) -> QWidget* {
                const QVariantMap map = context.toMap();
                if (map.value(u"bookingId"_s).toString().isEmpty()) return nullptr;  // nothing to show
                return new QLabel(name + u":"_s + map.value(u"bookingId"_s).toString(), parent);
            };
        };
        Registry::instance().addPart(QString(booking_parts::kDetailsSection), label(u"feedback"_s));
        Registry::instance().addPart(QString(booking_parts::kDetailsSection), label(u"journey"_s));
        Registry::instance().addPart(QString(booking_parts::kOwnRoomCard), label(u"room"_s));

        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        // Two, not three: the room part belongs to another slot.
        QCOMPARE(addParts(layout, booking_parts::kDetailsSection, QVariantMap{{u"bookingId"_s, u"b7"_s}}), 2);
        QStringList texts;
        for (int i = 0; i < layout->count(); ++i) {
            auto* shown = qobject_cast<QLabel*>(layout->itemAt(i)->widget());
            QVERIFY(shown);
            // The host must be the parent, since it then deletes the labels.
            QCOMPARE(shown->parentWidget(), &host);
            texts << shown->text();
        }
        QCOMPARE(texts, (QStringList{u"feedback:b7"_s, u"journey:b7"_s}));

        // A factory that declines leaves no gap.
        QVERIFY(buildParts(booking_parts::kDetailsSection, QVariantMap{}, &host).isEmpty());
    }
};

ORVO_TEST_MAIN(TestPartHost)
#include "tst_part_host.moc"
