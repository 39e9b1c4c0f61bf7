#pragma once
// Waiting for a page to come to rest in tests that walk pages: what it loads asked for and
// answered, and no spinner showing.
#include "realtime_fixture.h"
#include "ui/spinner.h"

#include <QApplication>
#include <QTest>

namespace orvo::test {

// Whether a spinner shows in a window that shows.
inline bool spinning()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        for (const Spinner* s : top->findChildren<Spinner*>())
            if (s->isVisible() && top->isVisible()) return true;
    return false;
}

// Until the page has asked for everything it loads (at most `rounds` rounds of asking) and shows
// no spinner.
inline void settle(RealtimeFixture& f, int rounds = 20)
{
    qsizetype before = -1;
    for (int round = 0; round < rounds && before != f.backend->requests().size(); ++round) {
        before = f.backend->requests().size();
        f.settle();
        QTRY_VERIFY_WITH_TIMEOUT(!spinning(), 10000);
        QCoreApplication::processEvents();
    }
}

// The child of `window` named `name` that shows, if any.
inline QWidget* shown(const QWidget& window, const QString& name)
{
    for (QWidget* w : window.findChildren<QWidget*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace orvo::test
