#include "bookings/booking_list.h"

#include "bookings/booking_keys.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/json_fields.h"
#include "core/json_reader.h"
#include "core/wire_format.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstring>
#include <limits>

namespace orvo {

using namespace Qt::Literals::StringLiterals;

namespace {

using json::Reader;
using Kind = json::Reader::Kind;

// Thrown inside the reading of one booking where fromJson's rules decide: the booking is then
// read by fromJson from its own parse.
struct NeedsFromJson {};
// Thrown where the reply is read from QJsonDocument whole.
struct NeedsDocument {};

bool sameBytes(QByteArrayView raw, QLatin1StringView name)
{
    return raw.size() == name.size() && std::memcmp(raw.data(), name.data(), std::size_t(raw.size())) == 0;
}

// ---- members --------------------------------------------------------------------------------

// While set (a member the reader does not keep, BookingFields other than all), the text and object
// readers below check their value as they would read it but make nothing of it. One reading runs on
// one thread, so the flag is per thread.
thread_local bool tDiscard = false;

class Discarding {
public:
    explicit Discarding(bool discard) : held_(tDiscard) { tDiscard = discard; }
    ~Discarding() { tDiscard = held_; }
    Discarding(const Discarding&) = delete;
    Discarding& operator=(const Discarding&) = delete;

private:
    bool held_;
};

// A string's value, or nothing made of it while discarding (its text is checked all the same).
QString stringValue(Reader& r)
{
    if (!tDiscard) return r.readString();
    bool escaped = false;
    r.readRawString(&escaped);
    return {};
}

QString textOf(QByteArrayView raw, bool escaped) { return escaped ? Reader::unescape(raw) : QString::fromUtf8(raw); }

std::optional<QString> optionalString(Reader& r)
{
    switch (r.peek()) {
    case Kind::null:
        r.readNull();
        return std::nullopt;
    case Kind::string:
        return stringValue(r);
    default:
        throw NeedsFromJson{};
    }
}

QString requiredString(Reader& r)
{
    if (r.peek() != Kind::string) throw NeedsFromJson{};
    return stringValue(r);
}

std::optional<bool> optionalBool(Reader& r)
{
    switch (r.peek()) {
    case Kind::null:
        r.readNull();
        return std::nullopt;
    case Kind::boolean:
        return r.readBool();
    default:
        throw NeedsFromJson{};
    }
}

// json::optionalInt: a whole number within int, none when null.
std::optional<int> optionalInt(Reader& r)
{
    switch (r.peek()) {
    case Kind::null:
        r.readNull();
        return std::nullopt;
    case Kind::number: {
        const double d = r.readNumber();
        if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max()))
            || std::trunc(d) != d)
            throw NeedsFromJson{};
        return int(d);
    }
    default:
        throw NeedsFromJson{};
    }
}

// The local midnights of the days named alone ("2025-03-10") in one reading, by the day's digits:
// making a local time asks the system's time zone every time (a call into the C library that reads
// the zone file's status), and a list names the same few hundred days again and again. Set while a
// reading runs on this thread (DayMemo).
thread_local QHash<int, QDateTime>* tDays = nullptr;

class DayMemo {
public:
    DayMemo() : held_(tDays) { tDays = &days_; }
    ~DayMemo() { tDays = held_; }
    DayMemo(const DayMemo&) = delete;
    DayMemo& operator=(const DayMemo&) = delete;

private:
    QHash<int, QDateTime> days_;
    QHash<int, QDateTime>* held_;
};

// "yyyy-MM-dd" in ASCII digits as one number (yyyyMMdd), or -1 for any other text.
int dayDigits(QByteArrayView raw)
{
    if (raw.size() != 10 || raw[4] != '-' || raw[7] != '-') return -1;
    int value = 0;
    for (const qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const char c = raw[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// What parseIsoInstant makes of the text; an instant that does not parse is fromJson's error.
QDateTime parsedInstantOf(QByteArrayView raw, bool escaped)
{
    // The backend's instants are short ASCII texts: read them without making a QString.
    constexpr qsizetype kShort = 48;
    if (!escaped && raw.size() <= kShort) {
        char16_t units[kShort];
        bool ascii = true;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const auto c = uchar(raw[i]);
            ascii = ascii && c < 0x80;
            units[i] = char16_t(c);
        }
        if (ascii) {
            QDateTime instant = parseIsoInstant(QStringView(units, raw.size()));
            if (!instant.isValid()) throw NeedsFromJson{};
            return instant;
        }
    }
    QDateTime instant = parseIsoInstant(textOf(raw, escaped));
    if (!instant.isValid()) throw NeedsFromJson{};
    return instant;
}

// The instant a text names (parseIsoInstant); an instant that does not parse is fromJson's error.
QDateTime instantOf(QByteArrayView raw, bool escaped)
{
    const int day = tDays && !escaped ? dayDigits(raw) : -1;
    if (day >= 0) {
        if (const auto known = tDays->constFind(day); known != tDays->cend()) return *known;
    }
    QDateTime instant = parsedInstantOf(raw, escaped);
    if (day >= 0) tDays->insert(day, instant);
    return instant;
}

QDateTime requiredInstant(Reader& r)
{
    if (r.peek() != Kind::string) throw NeedsFromJson{};
    bool escaped = false;
    const QByteArrayView raw = r.readRawString(&escaped);
    return instantOf(raw, escaped);
}

std::optional<QDateTime> optionalInstant(Reader& r)
{
    if (r.peek() == Kind::null) {
        r.readNull();
        return std::nullopt;
    }
    return requiredInstant(r);
}

// enumFromJson: the value a text names; the fallback for anything else.
template <typename E>
E enumValue(Reader& r)
{
    if (r.peek() != Kind::string) {
        r.skipValue();
        return WireEnum<E>::fallback;
    }
    bool escaped = false;
    const QByteArrayView raw = r.readRawString(&escaped);
    if (escaped) return enumFromName<E>(Reader::unescape(raw)).value_or(WireEnum<E>::fallback);
    const auto& names = WireEnum<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (sameBytes(raw, names[i])) return E(i);
    return WireEnum<E>::fallback;
}

// An optional enumeration member: none when null, otherwise as enumValue.
template <typename E>
std::optional<E> optionalEnum(Reader& r)
{
    if (r.peek() == Kind::null) {
        r.readNull();
        return std::nullopt;
    }
    return enumValue<E>(r);
}

// json::textForms of a list of texts (any other element is fromJson's).
QStringList texts(Reader& r)
{
    QStringList out;
    r.beginArray();
    while (r.nextElement()) {
        QString text = requiredString(r);
        if (!tDiscard) out.append(std::move(text));
    }
    return out;
}

std::optional<QStringList> optionalTexts(Reader& r)
{
    switch (r.peek()) {
    case Kind::null:
        r.readNull();
        return std::nullopt;
    case Kind::array:
        return texts(r);
    default:
        throw NeedsFromJson{};
    }
}

// An object member kept as it stands: the object's text parsed on its own gives the same object.
QJsonObject objectOf(Reader& r)
{
    const QByteArrayView text = r.skipValueText();
    // The reader takes no object text QJsonDocument refuses: one not kept needs no parse.
    if (tDiscard) return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), text.size()), &error);
    if (error.error != QJsonParseError::NoError) throw NeedsDocument{};
    return doc.object();
}

// Reads the members of the object the reader stands before: `member(name, escaped)` reads or
// skips each value. A name with escapes may name a known member in disguise: fromJson decides.
template <typename Member>
void members(Reader& r, Member member)
{
    r.beginObject();
    QByteArrayView name;
    bool escaped = false;
    while (r.nextMember(&name, &escaped)) {
        if (escaped) throw NeedsFromJson{};
        member(name);
    }
}

// ---- Attendee and FitScore (Attendee::fromJson, FitScore::fromJson) -------------------------

// The members met so far, one bit each: a name given twice (QJsonDocument keeps the last) is
// fromJson's to read.
struct Seen {
    unsigned bits = 0;
    void operator()(unsigned bit)
    {
        if (bits & bit) throw NeedsFromJson{};
        bits |= bit;
    }
};

Attendee readAttendee(Reader& r)
{
    Attendee a;
    Seen once;
    members(r, [&](QByteArrayView name) {
        if (name == "id") {
            once(1);
            a.id = requiredString(r);
        } else if (name == "shortCode") {
            once(2);
            a.shortCode = optionalString(r);
        } else if (name == "name") {
            once(4);
            a.name = requiredString(r);
        } else if (name == "email") {
            once(8);
            a.email = requiredString(r);
        } else if (name == "role") {
            once(16);
            a.role = optionalString(r);
        } else if (name == "position") {
            once(32);
            a.position = optionalString(r);
        } else {
            r.skipValue();
        }
    });
    if ((once.bits & (1 | 4 | 8)) != (1 | 4 | 8)) throw NeedsFromJson{};  // id, name and email
    return a;
}

FitScore readFitScore(Reader& r)
{
    FitScore s;
    Seen once;
    members(r, [&](QByteArrayView name) {
        if (name == "id") {
            once(1);
            requiredString(r);  // checked, not kept
        } else if (name == "totalScore") {
            once(2);
            // json::truncatedNumber: truncated, saturated at int's limits, 0 when null.
            if (r.peek() == Kind::null) {
                r.readNull();
            } else if (r.peek() == Kind::number) {
                const double d = std::trunc(r.readNumber());
                s.totalScore = d <= double(std::numeric_limits<int>::min()) ? std::numeric_limits<int>::min()
                    : d >= double(std::numeric_limits<int>::max())          ? std::numeric_limits<int>::max()
                                                                            : int(d);
            } else {
                throw NeedsFromJson{};
            }
        } else if (name == "verdict") {
            once(4);
            if (auto verdict = optionalString(r)) s.verdict = std::move(*verdict);
        } else if (name == "canProceed") {
            once(8);
            s.canProceed = optionalBool(r).value_or(false);
        } else if (name == "createdAt") {
            once(16);
            // A date that does not parse gives none.
            if (r.peek() == Kind::null) {
                r.readNull();
            } else if (r.peek() == Kind::string) {
                bool escaped = false;
                const QByteArrayView raw = r.readRawString(&escaped);
                try {
                    s.createdAt = instantOf(raw, escaped);
                } catch (const NeedsFromJson&) {
                }
            } else {
                throw NeedsFromJson{};
            }
        } else {
            r.skipValue();
        }
    });
    if (!(once.bits & 1)) throw NeedsFromJson{};  // id
    return s;
}

// ---- Booking (Booking::fromJson) ------------------------------------------------------------

using namespace booking_keys;

// The booking keys by their bytes: open addressing over a power-of-two table, built once.
class KeyTable {
public:
    KeyTable()
    {
        slots_.fill(-1);
        for (int k = 0; k < kKeyCount; ++k) {
            std::size_t at = hash(QByteArrayView(kKeys[k].data(), kKeys[k].size()));
            while (slots_[at] >= 0) at = (at + 1) & kMask;
            slots_[at] = qint8(k);
        }
    }
    int find(QByteArrayView name) const
    {
        for (std::size_t at = hash(name);; at = (at + 1) & kMask) {
            const int k = slots_[at];
            if (k < 0) return -1;
            if (sameBytes(name, kKeys[k])) return k;
        }
    }

private:
    static constexpr std::size_t kSize = 256;
    static constexpr std::size_t kMask = kSize - 1;
    static std::size_t hash(QByteArrayView name)
    {
        std::uint32_t h = 2166136261u;
        for (const char c : name) h = (h ^ uchar(c)) * 16777619u;
        return (h ^ (h >> 15)) & kMask;
    }
    std::array<qint8, kSize> slots_;
};
static_assert(kKeyCount < 128, "the key table holds key numbers in a qint8");

const KeyTable& keyTable()
{
    static const KeyTable table;
    return table;
}

// Whether the members `fields` keeps hold the key.
constexpr bool keeps(BookingFields fields, Key key)
{
    switch (fields) {
    case BookingFields::all: return true;
    case BookingFields::calendar:
        switch (key) {
        case k_id:
        case k_date:
        case k_startTime:
        case k_duration:
        case k_status:
        case k_engagementType:
        case k_kind:
        case k_companyName:
        case k_interestArea:
        case k_expectedAttendees: return true;
        default: return false;
        }
    case BookingFields::queue:
        switch (key) {
        case k_id:
        case k_date:
        case k_startTime:
        case k_status:
        case k_reviewReason:
        case k_companyName:
        case k_organizationName:
        case k_updatedAt: return true;
        default: return false;
        }
    }
    return true;
}

Booking readBooking(Reader& r, BookingFields fields)
{
    const KeyTable& table = keyTable();
    Booking b;
    std::array<bool, kKeyCount> seen{};
    members(r, [&](QByteArrayView name) {
        const int key = table.find(name);
        if (key < 0) {
            r.skipValue();
            return;
        }
        if (seen[std::size_t(key)]) throw NeedsFromJson{};  // named twice: the last one counts
        seen[std::size_t(key)] = true;
        const Discarding discard(!keeps(fields, Key(key)));
        switch (Key(key)) {
        case k_id: b.id = requiredString(r); break;
        case k_date: b.date = requiredInstant(r); break;
        case k_endDate: b.endDate = optionalInstant(r); break;
        case k_startTime: b.startTime = requiredString(r); break;
        case k_endTime: b.endTime = optionalString(r); break;
        case k_duration: b.duration = enumValue<VisitDuration>(r); break;
        case k_status: b.status = enumValue<BookingStatus>(r); break;
        case k_reviewReason: b.reviewReason = optionalString(r); break;
        case k_kind:
            if (auto kind = optionalString(r)) b.kind = std::move(*kind);
            break;
        case k_eventName: b.eventName = optionalString(r); break;
        case k_totalDays: b.totalDays = optionalInt(r).value_or(1); break;
        case k_bufferBefore: b.bufferBefore = optionalInt(r).value_or(0); break;
        case k_bufferAfter: b.bufferAfter = optionalInt(r).value_or(0); break;
        case k_prepStartDate: b.prepStartDate = optionalInstant(r); break;
        case k_eventDates:
            // Anything but a list is ignored; each element must be an instant.
            if (r.peek() != Kind::array) {
                r.skipValue();
                break;
            }
            r.beginArray();
            while (r.nextElement()) {
                QDateTime day = requiredInstant(r);
                if (!tDiscard) b.eventDates.append(std::move(day));
            }
            break;
        case k_engagementType:
            if (r.peek() == Kind::null) {
                r.readNull();
            } else {
                if (r.peek() != Kind::string) throw NeedsFromJson{};
                b.engagementType = enumValue<EngagementType>(r);
            }
            break;
        case k_requesterName: b.requesterName = optionalString(r); break;
        case k_employeeId: b.employeeId = optionalString(r); break;
        case k_vertical: b.vertical = optionalEnum<Vertical>(r); break;
        case k_organizationName: b.organizationName = optionalString(r); break;
        case k_organizationType: b.organizationType = optionalEnum<OrganizationType>(r); break;
        case k_organizationTypeOther: b.organizationTypeOther = optionalString(r); break;
        case k_organizationDescription: b.organizationDescription = optionalString(r); break;
        case k_objectiveInterest: b.objectiveInterest = optionalString(r); break;
        case k_targetAudience:
            if (r.peek() == Kind::null) {
                r.readNull();
            } else {
                if (r.peek() != Kind::array) throw NeedsFromJson{};
                QList<TargetAudience> values;
                r.beginArray();
                while (r.nextElement()) values.append(enumValue<TargetAudience>(r));
                b.targetAudience = std::move(values);
            }
            break;
        case k_demoSelections: b.demoSelections = optionalTexts(r); break;
        case k_techDomains:
            // Anything but a list is ignored.
            if (r.peek() == Kind::array)
                b.techDomains = texts(r);
            else
                r.skipValue();
            break;
        case k_areaBrief:
            if (r.peek() == Kind::object)
                b.areaBrief = objectOf(r);
            else
                r.skipValue();
            break;
        case k_qarnAccount: b.qarnAccount = optionalString(r); break;
        case k_budgetSubmittedAt: b.budgetSubmittedAt = optionalInstant(r); break;
        case k_fitAssessments:
            // The first element of a list is the fit score; anything but a list is ignored.
            if (r.peek() != Kind::array) {
                r.skipValue();
                break;
            }
            r.beginArray();
            for (bool first = true; r.nextElement(); first = false) {
                if (!first) {
                    r.skipValue();
                } else {
                    if (r.peek() != Kind::object) throw NeedsFromJson{};
                    b.fit = readFitScore(r);
                }
            }
            break;
        case k_questionnaireAnswers:
            if (r.peek() == Kind::null) {
                r.readNull();
            } else {
                if (r.peek() != Kind::object) throw NeedsFromJson{};
                b.questionnaireAnswers = objectOf(r);
            }
            break;
        case k_requiresAlignmentCall: b.requiresAlignmentCall = optionalBool(r); break;
        case k_accountName: b.accountName = optionalString(r).value_or(QString()); break;
        case k_companyName: b.companyName = optionalString(r).value_or(QString()); break;
        case k_companySector: b.companySector = optionalString(r); break;
        case k_companyVertical: b.companyVertical = optionalString(r); break;
        case k_companySize: b.companySize = optionalString(r); break;
        case k_contactName: b.contactName = optionalString(r); break;
        case k_contactEmail: b.contactEmail = optionalString(r); break;
        case k_contactPhone: b.contactPhone = optionalString(r); break;
        case k_contactPosition: b.contactPosition = optionalString(r); break;
        case k_venue: b.venue = optionalString(r); break;
        case k_expectedAttendees: b.expectedAttendees = optionalInt(r).value_or(1); break;
        case k_overallTheme: b.overallTheme = optionalString(r); break;
        case k_lastInnovationDay: b.lastInnovationDay = optionalInstant(r); break;
        case k_eventType: b.eventType = optionalEnum<EventType>(r); break;
        case k_partnerName: b.partnerName = optionalString(r); break;
        case k_dealStatus: b.dealStatus = optionalEnum<DealStatus>(r); break;
        case k_attachHeadApproval: b.attachHeadApproval = optionalBool(r).value_or(false); break;
        case k_attachments: b.attachments = optionalTexts(r); break;
        case k_approvedAt: b.approvedAt = optionalInstant(r); break;
        case k_rejectionReason: b.rejectionReason = optionalString(r); break;
        case k_rejectedAt: b.rejectedAt = optionalInstant(r); break;
        case k_previousDate: b.previousDate = optionalInstant(r); break;
        case k_previousStartTime: b.previousStartTime = optionalString(r); break;
        case k_editRequestMessage: b.editRequestMessage = optionalString(r); break;
        case k_rescheduleRequestMessage: b.rescheduleRequestMessage = optionalString(r); break;
        case k_cancellationReason: b.cancellationReason = optionalString(r); break;
        case k_cancelledAt: b.cancelledAt = optionalInstant(r); break;
        case k_interestArea: b.interestArea = optionalString(r); break;
        case k_businessGoal: b.businessGoal = optionalString(r); break;
        case k_additionalNotes: b.additionalNotes = optionalString(r); break;
        case k_attendees:
            if (r.peek() == Kind::null) {
                r.readNull();
            } else {
                if (r.peek() != Kind::array) throw NeedsFromJson{};
                QList<Attendee> people;
                r.beginArray();
                while (r.nextElement()) {
                    if (r.peek() != Kind::object) throw NeedsFromJson{};
                    Attendee person = readAttendee(r);
                    if (!tDiscard) people.append(std::move(person));
                }
                b.attendees = std::move(people);
            }
            break;
        case k_createdById: b.createdById = optionalString(r); break;
        case k_createdAt: b.createdAt = requiredInstant(r); break;
        case k_updatedAt: b.updatedAt = requiredInstant(r); break;
        // Accepted when a text or null, not kept.
        case k_approvedById:
        case k_rejectedById:
        case k_cancelledById:
        case k_originalBookingId:
        case k_rescheduledToId: optionalString(r); break;
        case kKeyCount: break;
        }
    });
    for (const Key required : {k_id, k_date, k_startTime, k_createdAt, k_updatedAt})
        if (!seen[std::size_t(required)]) throw NeedsFromJson{};
    // A missing length or status reads as the enumeration's fallback.
    if (!seen[k_duration]) b.duration = WireEnum<VisitDuration>::fallback;
    if (!seen[k_status]) b.status = WireEnum<BookingStatus>::fallback;
    return b;
}

// ---- the list -------------------------------------------------------------------------------

// A booking read: into the list, or to the sink.
void keep(Booking&& booking, BookingListRead& out, const BookingSink* sink)
{
    if (sink)
        sink->take(std::move(booking));
    else
        out.bookings.append(std::move(booking));
}

// One element through Booking::fromJson, as the readers of a parsed reply take it.
void readWithFromJson(const QJsonObject& element, bool object, qsizetype index, BookingListRead& out,
                      const BookingSink* sink = nullptr)
{
    try {
        keep(Booking::fromJson(element), out, sink);
    } catch (const std::exception&) {
        out.unreadable.append({.index = index,
                               .object = object,
                               .id = element.value("id"_L1).toString(),
                               .error = std::current_exception()});
    }
}

// Fewer bytes than a booking the backend sends takes (its id, day, times, status and owner).
constexpr qsizetype kLeastBookingBytes = 384;

BookingListRead readFromBytes(QByteArrayView utf8, BookingFields fields, const BookingSink* sink)
{
    const DayMemo days;
    BookingListRead out;
    Reader r(utf8);
    if (r.peek() != Kind::object) throw NeedsDocument{};  // a bare value reads as {"data": ...}
    r.beginObject();
    QByteArrayView name;
    bool escaped = false;
    bool named = false;
    while (r.nextMember(&name, &escaped)) {
        if (escaped) throw NeedsDocument{};
        if (name != "bookings") {
            r.skipValue();
            continue;
        }
        if (named) throw NeedsDocument{};  // named twice: the last one counts
        named = true;
        if (r.peek() != Kind::array) {
            r.skipValue();
            continue;
        }
        out.hasList = true;
        // Room for as many bookings as the bytes could hold: a list that grows moves every booking
        // it holds to new memory at each step (thousands of bookings of a kilobyte and more), while
        // room that is never filled is never touched.
        if (!sink) out.bookings.reserve(utf8.size() / kLeastBookingBytes + 1);
        r.beginArray();
        for (qsizetype index = 0; r.nextElement(); ++index) {
            if (r.peek() != Kind::object) {
                r.skipValue();
                readWithFromJson(QJsonObject(), false, index, out, sink);
                continue;
            }
            const Reader::Mark start = r.mark();
            try {
                keep(readBooking(r, fields), out, sink);
            } catch (const NeedsFromJson&) {
                r.rewind(start);
                ++out.slowReads;
                readWithFromJson(objectOf(r), true, index, out, sink);
            }
        }
    }
    r.finish();
    return out;
}

// Each element of a parsed reply through Booking::fromJson.
BookingListRead readParsed(const QJsonObject& reply, const BookingSink* sink)
{
    BookingListRead out;
    const QJsonValue list = reply.value("bookings"_L1);
    if (!list.isArray()) return out;
    out.hasList = true;
    qsizetype index = 0;
    for (const QJsonValue& element : list.toArray()) {
        readWithFromJson(element.toObject(), element.isObject(), index++, out, sink);
        ++out.slowReads;
    }
    return out;
}

BookingListRead readList(QByteArrayView utf8, BookingFields fields, const BookingSink* sink)
{
    if (utf8.isEmpty()) return readParsed(QJsonObject(), sink);  // an empty success reads as {}
    try {
        return readFromBytes(utf8, fields, sink);
    } catch (const Reader::Error&) {
    } catch (const NeedsDocument&) {
    }
    // What the reader does not take as it stands, QJsonDocument decides, as it does for any reply.
    if (sink) sink->restart();
    const std::optional<QJsonValue> parsed = ApiService::parseJson(QByteArray::fromRawData(utf8.data(), utf8.size()));
    if (!parsed) {
        BookingListRead out;
        out.json = false;
        return out;
    }
    return readParsed(parsed->isObject() ? parsed->toObject() : QJsonObject{{u"data"_s, *parsed}}, sink);
}

}  // namespace

BookingListRead readBookingList(QByteArrayView utf8, BookingFields fields) { return readList(utf8, fields, nullptr); }

BookingListRead readBookingList(QByteArrayView utf8, BookingFields fields, const BookingSink& sink)
{
    return readList(utf8, fields, &sink);
}

BookingListRead readBookingList(const QJsonObject& reply) { return readParsed(reply, nullptr); }

bool BookingListRead::complete(Rule rule) const
{
    return json && (hasList || rule == Rule::listOptional) && unreadable.isEmpty();
}

QList<Booking> BookingListRead::takeAll(Rule rule) &&
{
    if (!json) ApiService::throwInvalidResponse();
    if (!hasList && rule == Rule::listRequired) json::fail("bookings"_L1, "a list");
    if (!unreadable.isEmpty()) {
        const Unreadable& first = unreadable.first();
        if (!first.object && rule == Rule::listRequired) json::fail("bookings"_L1, "a list of objects");
        std::rethrow_exception(first.error);
    }
    return std::move(bookings);
}

}  // namespace orvo
