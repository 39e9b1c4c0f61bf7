#pragma once

#include "fake_open_url.h"
// Fakes of the plug-ins the shell's tests need.

#include "platform/biometrics.h"
#include "platform/file_picker.h"
#include "platform/open_url.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QCoro/QCoroSignal>
#include <optional>

namespace orvo::test {

// A biometric prompt that answers what the test says: an outcome, or a failure code raised by the
// facility. With `holdPrompt` the prompt stays open until release() is called.
class FakeBiometrics : public platform::Biometrics {
    Q_OBJECT
public:
    bool supported = true;
    bool canCheckAnswer = true;
    bool failAvailability = false;  // the facility raises while asked
    Outcome outcome = Outcome::Success;
    std::optional<QString> failureCode;  // raised as the facility's failure
    bool holdPrompt = false;
    int prompts = 0;

    QCoro::Task<bool> canCheck() override
    {
        if (failAvailability) throw platform::PlatformException(QStringLiteral("NotAvailable"));
        co_return canCheckAnswer;
    }
    QCoro::Task<bool> isDeviceSupported() override { co_return supported; }
    QCoro::Task<Outcome> authenticate(QString) override
    {
        ++prompts;
        if (holdPrompt) co_await qCoro(this, &FakeBiometrics::released);
        if (failureCode) throw platform::PlatformException(*failureCode);
        co_return outcome;
    }
    void release() { emit released(); }

signals:
    void released();
};

// The image picker: answers the paths the test gives (empty: cancelled).
class FakeFilePicker : public platform::FilePicker {
    Q_OBJECT
public:
    QStringList answer;
    int calls = 0;
    QStringList lastFilters;  // what the last call asked the panel to list
    QCoro::Task<QStringList> pickFiles(QString, QStringList filters, bool) override
    {
        ++calls;
        lastFilters = filters;
        QStringList copy = answer;  // co_return would move from a member
        co_return copy;
    }
};


}  // namespace orvo::test
