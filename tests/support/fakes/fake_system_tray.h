/*
 * Models a tray icon as plain fields: show() makes it visible, destroy() hides it, and balloons
 * are accepted only in between. The tool tip and menu are stored whatever the visibility, and the
 * click methods emit the signals a user's action would cause.
 */
#pragma once

#include "platform/system_tray.h"

namespace orvo::test {

class FakeSystemTray : public platform::SystemTray {
    Q_OBJECT
public:
    struct Balloon {
        QString title;
        QString body;
    };

    bool available = true;
    bool showWorks = true;
    bool visible = false;
    QString iconPath;
    QString toolTip;
    QList<MenuItem> menu;
    int toolTipSets = 0;
    int menuSets = 0;
    int destroyCalls = 0;
    QList<Balloon> balloons;

    bool isAvailable() const override { return available; }
    bool show(const QString& path) override
    {
        // A refused call leaves iconPath and visible untouched, so an icon shown earlier stays
        // visible.
        if (!available || !showWorks) return false;
        iconPath = path;
        visible = true;
        return true;
    }
    void setToolTip(const QString& text) override
    {
        toolTip = text;
        ++toolTipSets;
    }
    void setMenu(const QList<MenuItem>& items) override
    {
        menu = items;
        ++menuSets;
    }
    bool showMessage(const QString& title, const QString& body) override
    {
        if (!visible) return false;
        balloons.append({title, body});
        return true;
    }
    void destroy() override
    {
        // Counted even when no icon is shown; the menu, tool tip and balloons stay for the test to
        // read.
        ++destroyCalls;
        visible = false;
    }
    bool isVisible() const override { return visible; }

    QStringList menuLabels() const
    {
        QStringList labels;
        // An item with an empty key is listed as "---" whatever its label, so a test can compare
        // the whole menu as one list.
        for (const MenuItem& item : menu) labels.append(item.key.isEmpty() ? QString::fromLatin1("---") : item.label);
        return labels;
    }
    void clickMenu(const QString& key) { emit menuItemClicked(key); }
    void clickIcon() { emit activated(); }
    void clickBalloon() { emit messageClicked(); }
};

}  // namespace orvo::test
