/*
 * Holds what a new ticket is made of and turns it into three things: the request body, a draft
 * that can be stored, and the answer to whether an earlier send already made the ticket. Files
 * enter through addFile, are picked for upload by pendingUploads, and reach the body once their
 * state is uploaded. The request id and send time link requestBody, draftData, applyDraft and
 * madeTicketIn, so a send with a lost reply can still be traced after the form is restored.
 * Nothing here does network work; the calling code sets the upload states, the flags and the
 * request id.
 */
#include "support/new_ticket_form.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/wire_enum.h"
#include "support/device_info_helper.h"
#include "support/ticket_attachment.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>

namespace orvo {

using namespace Qt::StringLiterals;

namespace ticket_files {

QString extension(const QString& name)
{
    // Just the last part counts: "Backup.tar.GZ" gives "gz". A name without a dot is returned
    // whole, so a file called "zip" is taken for an archive, while "notes." gives an empty text
    // and ends as other.
    const QString lower = name.toLower();
    const qsizetype dot = lower.lastIndexOf(u'.');
    return dot < 0 ? lower : lower.mid(dot + 1);
}

FileKind kindOf(const QString& name)
{
    static const QList<std::pair<FileKind, QStringList>> table{
        {FileKind::image, {u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"webp"_s}},
        {FileKind::video, {u"mp4"_s, u"webm"_s, u"mov"_s, u"avi"_s}},
        {FileKind::audio, {u"mp3"_s, u"wav"_s, u"ogg"_s, u"m4a"_s, u"aac"_s}},
        {FileKind::pdf, {u"pdf"_s}},
        {FileKind::document, {u"doc"_s, u"docx"_s}},
        {FileKind::spreadsheet, {u"xls"_s, u"xlsx"_s, u"csv"_s}},
        {FileKind::archive, {u"zip"_s, u"rar"_s, u"7z"_s, u"tar"_s, u"gz"_s}},
        {FileKind::program, {u"exe"_s, u"apk"_s, u"dmg"_s}},
    };
    const QString ext = extension(name);
    for (const auto& [kind, extensions] : table)
        if (extensions.contains(ext)) return kind;
    return FileKind::other;
}

QString iconName(FileKind kind)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added. The glyph after the switch serves other.
    switch (kind) {
    case FileKind::image: return u"image"_s;
    case FileKind::video: return u"videocam"_s;
    case FileKind::audio: return u"audio_file"_s;
    case FileKind::pdf: return u"picture_as_pdf"_s;
    case FileKind::document: return u"description"_s;
    case FileKind::spreadsheet: return u"table_chart"_s;
    case FileKind::archive: return u"folder_zip"_s;
    case FileKind::program: return u"apps"_s;
    case FileKind::other: break;
    }
    return u"insert_drive_file"_s;
}

QString formatSize(qint64 bytes)
{
    constexpr qint64 kb = 1024, mb = kb * 1024, gb = mb * 1024;
    const QLocale locale;
    // The bounds are exclusive: 1023 stays in bytes and 1024 becomes the first KB value. The
    // locale writes the decimal sign, so 1536 reads "1.5 KB" or "1,5 KB".
    if (bytes < kb) return trArgs(u"%s B"_s, {bytes});
    if (bytes < mb) return trArgs(u"%s KB"_s, {locale.toString(double(bytes) / kb, 'f', 1)});
    if (bytes < gb) return trArgs(u"%s MB"_s, {locale.toString(double(bytes) / mb, 'f', 1)});
    return trArgs(u"%s GB"_s, {locale.toString(double(bytes) / gb, 'f', 1)});
}

QString baseName(const QString& name)
{
    // Both separators are cut whatever the platform, since a name may come from another system. A
    // name ending in a separator leaves nothing and becomes "file".
    QString base = name.section(u'/', -1).section(u'\\', -1).trimmed();
    // Null characters go before the check below, so that two dots with a null between them are
    // still recognised as "..".
    base.remove(QChar(0));
    if (base.isEmpty() || base == u"."_s || base == u".."_s) return u"file"_s;
    return base;
}

}  // namespace ticket_files

const QList<NewTicketForm::Sample>& NewTicketForm::samples()
{
    static const QList<Sample> list{
        {u"Dashboard metrics not loading properly"_s,
         u"When trying to access the metrics dashboard, the page stays in infinite loading and does not render the charts. "
         "Tested on different browsers and the problem persists. Console shows no errors."_s,
         TicketCategory::BUG, TicketPriority::HIGH},
        {u"Mobile app crashes on booking submission"_s,
         u"The mobile application crashes immediately after clicking the \"Submit Booking\" button. This happens consistently "
         "on both Android and iOS devices. Error logs show a null pointer exception in the booking service."_s,
         TicketCategory::BUG, TicketPriority::URGENT},
        {u"Add dark mode support"_s,
         u"Request for dark mode theme support across the entire application. Many users prefer dark mode for reduced eye "
         "strain, especially when using the app during evening hours."_s,
         TicketCategory::FEATURE_REQUEST, TicketPriority::MEDIUM},
        {u"How to export booking history?"_s,
         u"I need to export my booking history for the last 6 months in CSV or PDF format. Could you please guide me on how "
         "to do this or add this feature if it is not available?"_s,
         TicketCategory::QUESTION, TicketPriority::LOW},
        {u"Calendar integration with Google Calendar"_s,
         u"Would be great to have automatic sync with Google Calendar so bookings appear in my personal calendar. This would "
         "help avoid scheduling conflicts."_s,
         TicketCategory::FEATURE_REQUEST, TicketPriority::MEDIUM},
        {u"Push notifications not working on iOS"_s,
         u"Not receiving push notifications on iPhone 14 Pro running iOS 17. Tried reinstalling the app and checking "
         "notification settings - everything is enabled. Android users report notifications are working fine."_s,
         TicketCategory::BUG, TicketPriority::HIGH},
    };
    return list;
}

bool NewTicketForm::addFile(QByteArray bytes, const QString& name, const QString& path, AttachmentOption::Kind kind)
{
    // Checked before anything is moved into the list, so a refused call leaves the form as it was.
    // The bytes were handed over by value and are dropped with the call.
    if (!canAddFiles()) return false;
    File file;
    file.bytes = std::move(bytes);
    file.name = ticket_files::baseName(name);
    file.path = path;
    file.kind = kind;
    files.append(std::move(file));
    return true;
}

bool NewTicketForm::removeFile(int index)
{
    // Removing a file shifts the index of those after it. During an upload, indices taken from
    // pendingUploads would then point at the wrong files, hence the refusal.
    if (uploading || index < 0 || index >= files.size()) return false;
    files.removeAt(index);
    return true;
}

QList<int> NewTicketForm::pendingUploads() const
{
    // Everything not yet uploaded is taken, a file marked as uploading included. The indices hold
    // until a file is removed.
    QList<int> out;
    for (int i = 0; i < files.size(); ++i)
        if (files.at(i).state != File::State::uploaded) out.append(i);
    return out;
}

bool NewTicketForm::hasFailedUploads() const
{
    return std::any_of(files.cbegin(), files.cend(), [](const File& f) { return f.state == File::State::failed; });
}

std::optional<QString> NewTicketForm::titleError() const
{
    // Trimming serves the blank check alone; the length is that of the untrimmed title in UTF-16
    // units, so an emoji outside the basic plane counts as two. With 203 units the message reports
    // 3 over the limit.
    if (title.trimmed().isEmpty()) return tr(u"Please enter a title"_s);
    if (title.size() > kMaxTitle) return trArgs(u"%s character(s) over the limit"_s, {title.size() - kMaxTitle});
    return std::nullopt;
}

std::optional<QString> NewTicketForm::descriptionError() const
{
    if (description.trimmed().isEmpty()) return tr(u"Please enter a description"_s);
    return std::nullopt;
}

void NewTicketForm::fillSample()
{
    // The remainder is taken on reading as well, because sampleIndex is a public field and may
    // stand past the end of the list. After index 5 the next one is 0.
    const Sample& s = samples().at(sampleIndex % samples().size());
    title = s.title;
    description = s.description;
    category = s.category;
    priority = s.priority;
    sampleIndex = (sampleIndex + 1) % int(samples().size());
}

void NewTicketForm::applyDetection(const QVariantMap& info)
{
    deviceInfo = info;
    const QString name = info.value(u"platform"_s).toString();
    // WEB is set first and replaced on an exact, case-sensitive match. The cast from position to
    // Platform relies on the names standing in the enumerators' order, counted from zero. An
    // earlier choice of platform does not survive this call.
    platform = Platform::WEB;
    for (int i = 0; i < int(WireEnum<Platform>::names.size()); ++i)
        if (WireEnum<Platform>::names[size_t(i)] == name) platform = Platform(i);
}

void NewTicketForm::detectionFailed()
{
    // Without the map, requestBody leaves "deviceInfo" out entirely. A map that carries an "error"
    // entry is different: it goes through applyDetection and is sent.
    deviceInfo.reset();
    platform = Platform::WEB;
}

QVariantMap NewTicketForm::deviceInfoToSend(const QVariantMap& info)
{
    QVariantMap out = info;
    out.remove(u"hostName"_s);
    out.remove(u"userName"_s);
    return out;
}

JsonBody NewTicketForm::requestBody() const
{
    JsonBody body{{u"title"_s, title}, {u"description"_s, description}, {u"category"_s, enumName(category)},
                  {u"priority"_s, enumName(priority)}};
    if (platform) body.insert(u"platform"_s, enumName(*platform));
    if (deviceInfo) {
        // Names are removed from a copy, so the form keeps the full map. keyOrder then passes on
        // just the keys it lists, which means a new device detail stays out of the request until
        // it is listed there.
        const QVariantMap sent = deviceInfoToSend(*deviceInfo);
        JsonBody info;
        for (const QString& key : DeviceInfoHelper::keyOrder(sent)) info.insert(key, QJsonValue::fromVariant(sent.value(key)));
        body.insert(u"deviceInfo"_s, info);
    }
    // Files that failed or still wait are left out without any error. hasFailedUploads and
    // pendingUploads are the way to find them before sending.
    QJsonArray attachments;
    for (const File& f : files)
        if (f.state == File::State::uploaded) attachments.append(f.attachment);
    if (!attachments.isEmpty()) body.insert(u"attachments"_s, attachments);
    if (!requestId.isEmpty()) body.insert(u"clientRequestId"_s, requestId);
    return body;
}

std::optional<QString> NewTicketForm::madeTicketIn(const QJsonArray& list) const
{
    if (requestId.isEmpty()) return std::nullopt;
    // Holds the first lookalike while the search goes on, because a later ticket may carry the
    // exact request id, and that match wins.
    std::optional<QString> alike;
    for (const QJsonValue& v : list) {
        const QJsonObject t = v.toObject();
        const QString id = t.value(u"id"_s).toString();
        if (id.isEmpty()) continue;
        const QJsonValue kept = t.value(u"clientRequestId"_s);
        // A ticket with a different request id came from another send, so it is passed over even
        // when its title and description are the same.
        if (kept.isString() && !kept.toString().isEmpty()) {
            if (kept.toString() == requestId) return id;
            continue;
        }
        const QDateTime created = QDateTime::fromString(t.value(u"createdAt"_s).toString(), Qt::ISODateWithMs);
        // The minute allows for a backend clock running behind: with a send at 12:00:00, a ticket
        // created at 11:59:00 still counts and one at 11:58:59 does not. There is no upper bound.
        if (!alike && sentAt.isValid() && created.isValid() && created >= sentAt.addSecs(-60) &&
            t.value(u"title"_s).toString() == title && t.value(u"description"_s).toString() == description)
            alike = id;
    }
    return alike;
}

QJsonObject NewTicketForm::draftData(bool platformChosen) const
{
    // A file without a path has no place to be read from again, so it is not kept and does not by
    // itself make a draft.
    QJsonArray kept;
    for (const File& f : files)
        if (!f.path.isEmpty())
            kept.append(QJsonObject{{u"path"_s, f.path}, {u"name"_s, f.name}, {u"kind"_s, int(f.kind)}});
    // Decides whether there is anything worth keeping: a title of spaces with default choices and
    // no kept file gives an empty object. A request id alone does not change that.
    const bool typed = !title.trimmed().isEmpty() || !description.trimmed().isEmpty();
    const bool chose = category != TicketCategory::QUESTION || priority != TicketPriority::MEDIUM || platformChosen;
    if (!typed && !chose && kept.isEmpty()) return {};
    QJsonObject data{{u"title"_s, title}, {u"description"_s, description}, {u"category"_s, enumName(category)},
                     {u"priority"_s, enumName(priority)}, {u"files"_s, kept}};
    // The presence of this key tells applyDraft that the person chose the platform. A choice of
    // none is therefore written as empty text instead of being left out.
    if (platformChosen) data.insert(u"platform"_s, platform ? enumName(*platform) : QString());
    if (!requestId.isEmpty()) data.insert(u"requestId"_s, requestId);
    // The send time is stored just for an unconfirmed send, where madeTicketIn needs it. Writing
    // it in UTC keeps the same instant if the time zone changes before the draft is read.
    if (unconfirmed && sentAt.isValid()) {
        data.insert(u"unconfirmed"_s, true);
        data.insert(u"sentAt"_s, sentAt.toUTC().toString(Qt::ISODateWithMs));
    }
    return data;
}

NewTicketForm::Restored NewTicketForm::applyDraft(const QJsonObject& data)
{
    Restored out;
    title = data.value(u"title"_s).toString();
    description = data.value(u"description"_s).toString();
    category = enumFromName<TicketCategory>(data.value(u"category"_s).toString()).value_or(TicketCategory::QUESTION);
    priority = enumFromName<TicketPriority>(data.value(u"priority"_s).toString()).value_or(TicketPriority::MEDIUM);
    // Without the key the platform is left untouched, so a detected one stays in place.
    if (data.value(u"platform"_s).isString()) {
        out.platformChosen = true;
        platform = enumFromName<Platform>(data.value(u"platform"_s).toString());
    }
    requestId = data.value(u"requestId"_s).toString().left(64);
    sentAt = QDateTime::fromString(data.value(u"sentAt"_s).toString(), Qt::ISODateWithMs);
    // The flag is restored only together with an id and a valid time, the two values madeTicketIn
    // compares with.
    unconfirmed = !requestId.isEmpty() && sentAt.isValid() && data.value(u"unconfirmed"_s).toBool();
    for (const QJsonValue& v : data.value(u"files"_s).toArray()) {
        const QJsonObject f = v.toObject();
        const QString path = f.value(u"path"_s).toString();
        const int kind = f.value(u"kind"_s).toInt(int(AttachmentOption::Kind::any));
        // Entries without a path do not use up a place: the first six that have one are returned.
        // The form's own files list is not changed here.
        if (path.isEmpty() || out.files.size() >= kMaxFiles) continue;
        // The stored name is reduced to its last component again, as a draft is outside data. A
        // missing name is taken from the path, and a kind out of range becomes any.
        out.files.append(DraftFile{path, ticket_files::baseName(f.value(u"name"_s).toString(QFileInfo(path).fileName())),
                                   kind >= 0 && kind <= int(AttachmentOption::Kind::any) ? AttachmentOption::Kind(kind)
                                                                                        : AttachmentOption::Kind::any});
    }
    return out;
}

std::optional<NewTicketForm::File> NewTicketForm::readAgain(const DraftFile& kept)
{
    const QFileInfo info(kept.path);
    // Size and name are checked before opening, so a file that has grown past its limit is never
    // loaded into memory. isFile also turns down a folder now standing at that path.
    if (!info.isFile() || AttachmentOption::of(kept.kind).refusal(kept.name, info.size())) return std::nullopt;
    QFile file(kept.path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // State starts as idle, so once added to the form the file is uploaded afresh.
    File out;
    out.bytes = file.readAll();
    out.name = kept.name;
    out.path = kept.path;
    out.kind = kept.kind;
    return out;
}

QJsonObject NewTicketForm::attachmentFromUpload(const QJsonObject& reply)
{
    return TicketAttachment::bodyFromUpload(reply);
}

}  // namespace orvo
