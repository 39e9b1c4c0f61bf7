/*
 * Answers whether decorative motion may run by combining three pieces of state kept in
 * function-local statics: a run-wide switch, a cached preference and the set of objects that hold
 * motion off. The preference is read from storage on first use and cached until it is set or
 * reloaded.
 */
#include "core/motion.h"

#include "platform/plugin_registry.h"
#include "platform/preferences.h"

#include <QDebug>
#include <QObject>
#include <QSet>
#include <QtGlobal>
#include <optional>

namespace orvo {
namespace {
bool& flag()
{
    // Unset, empty or non-numeric text reads as 0 and leaves motion on; any other integer turns it
    // off.
    static bool on = qEnvironmentVariableIntValue("ORVO_REDUCED_MOTION") == 0;
    return on;
}

std::optional<bool>& preference()
{
    static std::optional<bool> reduced;
    return reduced;
}

QSet<QObject*>& holders()
{
    static QSet<QObject*> set;
    return set;
}

bool readPreference()
{
    try {
        auto* prefs = platform::plugin<platform::Preferences>();
        const auto stored = prefs ? prefs->value(QString::fromLatin1(Motion::kReducedPreference)) : std::nullopt;
        // A missing plugin or value counts as no wish for reduced motion.
        return stored && stored->toBool();
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Motion] could not read the reduced-motion preference:" << e.what();
        return false;
    }
}
}  // namespace

bool Motion::enabled() { return flag() && !reducedMotion() && holders().isEmpty(); }
void Motion::setEnabled(bool on) { flag() = on; }

bool Motion::reducedMotion()
{
    // A failed read is cached as false too, so storage is not tried again until
    // reloadPreference().
    if (!preference()) preference() = readPreference();
    return *preference();
}

void Motion::setReducedMotion(bool reduced)
{
    preference() = reduced;
    try {
        if (auto* prefs = platform::plugin<platform::Preferences>())
            prefs->setValue(QString::fromLatin1(kReducedPreference), reduced);
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Motion] could not store the reduced-motion preference:" << e.what();
    }
}

void Motion::reloadPreference() { preference().reset(); }

void Motion::holdStill(QObject* holder)
{
    // Refusing a known holder also keeps its destroyed signal connected just once.
    if (!holder || holders().contains(holder)) return;
    holders().insert(holder);
    QObject::connect(holder, &QObject::destroyed, [holder] { holders().remove(holder); });
}

}  // namespace orvo
