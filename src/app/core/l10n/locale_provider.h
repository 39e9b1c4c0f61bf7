#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

namespace orvo {

// The chosen language, shared by every screen. Loaded once at start, changed by the language menu.
class LocaleProvider : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kPreference = "app_language";

    // The one instance of the run ("en" until load()).
    static LocaleProvider& instance();

    QString languageCode() const { return code_; }
    QLocale locale() const { return QLocale(code_); }

    // Start-up choice: the stored code, else the system's language when supported, else English.
    void load();
    // Switches to `code` when it differs from the current one, notifies, then stores it.
    void setLocale(const QString& code);

    // Test seams.
    void resetForTesting();
    static void setSystemLanguageForTesting(const QString& code);

signals:
    // For objects that are not widgets (the router, the tray menu). A widget reacts to a change
    // of language in changeEvent(QEvent::LanguageChange), and only there.
    void changed();

private:
    using QObject::QObject;
    static QString systemLanguage();
    QString code_ = QStringLiteral("en");
};

}  // namespace orvo
