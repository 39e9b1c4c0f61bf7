#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <exception>

// A strict single-pass reader of JSON text in UTF-8, for decoders that read a large reply straight
// from its bytes instead of building a QJsonDocument first.
//
// The caller walks the text as it stands: beginObject() then nextMember() until it returns false,
// beginArray() then nextElement() until it returns false, the scalar readers, and skipValue() for
// what it does not need (still checked). What it accepts is standard JSON (RFC 8259) and nothing
// more, and every value it accepts reads as QJsonDocument reads it: texts are valid UTF-8 (no
// overlong forms, no surrogates, nothing beyond U+10FFFF), "\u" escapes are UTF-16 units (a pair
// makes one character, a lone half stays as it is, as QJsonDocument keeps it), numbers are doubles
// as QJsonValue::toDouble gives them. It is stricter than QJsonDocument where that one is lenient
// (unknown escapes, "1.", "-", a byte order mark, nesting deeper than kMaxDepth, numbers beyond a
// double's range): a caller that must accept exactly what QJsonDocument accepts parses such a text
// with QJsonDocument instead.
//
// Any other input throws Reader::Error with the offset and what was expected; the reader never
// reads outside the view. Not thread-safe; the bytes must outlive the reader.
namespace orvo::json {

class Reader {
public:
    // Objects and arrays nested deeper than this fail (QJsonDocument's own limit is higher).
    static constexpr int kMaxDepth = 256;

    enum class Kind { null, boolean, number, string, array, object };

    class Error : public std::exception {
    public:
        Error(qsizetype offset, const char* expected) : offset_(offset), expected_(expected) {}
        const char* what() const noexcept override { return expected_; }
        qsizetype offset() const { return offset_; }

    private:
        qsizetype offset_;
        const char* expected_;
    };

    explicit Reader(QByteArrayView utf8) : begin_(utf8.data()), at_(utf8.data()), end_(utf8.data() + utf8.size()) {}

    // The kind of the next value (blanks skipped); throws where no value starts.
    Kind peek();

    // '{'; then nextMember() gives each member's name (its bytes between the quotes, escapes
    // still in it; `escaped` says whether it has any, see unescape()) and stands before its value,
    // which the caller must read or skip. False once the closing '}' is read.
    void beginObject();
    bool nextMember(QByteArrayView* name, bool* escaped);
    // '['; then nextElement() stands before each element. False once the closing ']' is read.
    void beginArray();
    bool nextElement();

    // A text's bytes between the quotes (UTF-8 checked); `escaped` says whether it has escapes.
    QByteArrayView readRawString(bool* escaped);
    QString readString();
    double readNumber();
    bool readBool();
    void readNull();
    // The next value whole, as QJsonDocument would hold it (for checks and small values).
    QJsonValue readValue();
    // Any value, checked as if it were read.
    void skipValue();
    // The same, giving the value's text.
    QByteArrayView skipValueText();
    // After the outermost value: nothing but blanks may follow.
    void finish();

    // Where the reader stands, in bytes from the start (after the last thing read).
    qsizetype offset() const { return at_ - begin_; }
    // A place to come back to: a decoder that gives up on a value half read returns to where it
    // started and skips it whole.
    struct Mark {
        const char* at;
        int depth;
        bool first;
    };
    Mark mark() const { return {at_, depth_, first_}; }
    void rewind(const Mark& mark)
    {
        at_ = mark.at;
        depth_ = mark.depth;
        first_ = mark.first;
    }
    // The text of a string as readRawString() gave it (checked), escapes resolved.
    static QString unescape(QByteArrayView raw);

private:
    [[noreturn]] void fail(const char* expected) const;
    void skipBlanks();
    char next();  // the next byte after blanks; throws at the end
    void enter();
    void scanString(bool* escaped);  // at_ just after the opening quote
    void scanNumber(double* value);
    void skipLiteral(const char* word, qsizetype size);

    const char* begin_;
    const char* at_;
    const char* end_;
    int depth_ = 0;
    // Set by beginObject()/beginArray(), cleared by the first nextMember()/nextElement().
    bool first_ = false;
};

}  // namespace orvo::json
