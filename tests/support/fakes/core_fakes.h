#pragma once
// Fakes of plug-ins that only the app-core tests need.

#include "platform/device_info.h"
#include "platform/open_file.h"
#include "platform/permissions.h"
#include "platform/standard_folders.h"

#include <QList>
#include <QSet>
#include <QString>

namespace orvo::test {

// Records every status read and request; `granted` says which permissions are held, and a request
// grants the permission unless it is in `refused`.
class FakePermissions : public platform::Permissions {
    Q_OBJECT
public:
    QList<Kind> granted;
    QList<Kind> refused;
    QStringList log;

    static QString nameOf(Kind kind)
    {
        switch (kind) {
        case Kind::Notification: return QStringLiteral("notification");
        case Kind::Microphone: return QStringLiteral("microphone");
        case Kind::Camera: return QStringLiteral("camera");
        case Kind::Storage: return QStringLiteral("storage");
        }
        return {};
    }
    QCoro::Task<bool> isGranted(Kind kind) override { co_return granted.contains(kind); }
    QCoro::Task<bool> request(Kind kind) override
    {
        log.append(nameOf(kind));
        if (!refused.contains(kind) && !granted.contains(kind)) granted.append(kind);
        co_return granted.contains(kind);
    }
};

class FakeStandardFolders : public platform::StandardFolders {
    Q_OBJECT
public:
    QString temp, docs, down;
    QString temporary() const override { return temp; }
    QString documents() const override { return docs; }
    QString downloads() const override { return down; }
    QString applicationSupport() const override { return docs; }
};

class FakeOpenFile : public platform::OpenFile {
    Q_OBJECT
public:
    QStringList opened;
    std::optional<QString> refusal;  // the system's explanation when it cannot open a file
    QCoro::Task<std::optional<QString>> open(QString path) override
    {
        if (!refusal) opened.append(path);
        co_return refusal;
    }
};

class FakeDeviceInfo : public platform::DeviceInfo {
    Q_OBJECT
public:
    bool fail = false;
    bool knowsModel = true;  // the firmware names the machine's model
    QVariantMap info() const override
    {
        if (fail) throw platform::PlatformException(QStringLiteral("uname failed"));
        QVariantMap out{{QStringLiteral("hostName"), QStringLiteral("box")}, {QStringLiteral("prettyName"), QStringLiteral("Debian 12")}};
        if (knowsModel) out.insert(QStringLiteral("model"), QStringLiteral("Test Box"));
        return out;
    }
};

}  // namespace orvo::test
