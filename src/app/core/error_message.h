#pragma once

#include <QString>
#include <exception>

namespace orvo {

// One short translated sentence for any failure, chosen by the phrases its text form contains
// (host lookup, refused connection, time-out, handshake, 401, 403, 404, 429, 5xx). Status numbers
// match only as whole numbers ("4041" is not a 404). A short plain message without a known phrase
// (a backend's own sentence, at most 160 characters, nothing technical) is answered as it is.
// This is what every screen shows for a failure; an exception's raw text never reaches a person.
// Never fails.
QString errorMessage(const QString& text);
QString errorMessage(const std::exception& error);
QString errorMessage(const std::exception_ptr& error);

// Whether the backend refused the request to this account (403): a page shows that as a refusal
// ("You don't have permission for this."), never as a failure of the connection.
bool isRefusal(const std::exception_ptr& error);

// For the sign-in and password pages, which show the backend's own answer: the text of a failure
// the backend answered (its sentence, or the "Unauthorized" of a refused sign-in) as it is; any
// other failure (time-out, network, decoding, a local error) as errorMessage() words it.
QString ownErrorMessage(const std::exception_ptr& error);

}  // namespace orvo
