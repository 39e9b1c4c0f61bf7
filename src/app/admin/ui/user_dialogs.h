#pragma once

#include "session/user.h"

#include <functional>

class QWidget;

namespace orvo {

// The dialogs of the users page: approving or rejecting an access request, an account's roles,
// approval areas, password and deletion, and a new account with its one-time password. Each is a
// plain centred dialog over `page`; each checks the viewer's role when it opens and again before
// it sends, stays open while its request runs (Esc and a click outside do nothing then), closes on
// success and, on failure, says why in a toast and keeps every choice made in it. `changed` runs
// after a change the list must show (the page reloads).
namespace user_dialogs {

using Changed = std::function<void()>;

void approve(QWidget* page, const User& person, Changed changed);
void reject(QWidget* page, const User& person, Changed changed);
void manageRoles(QWidget* page, const User& user, Changed changed);
void manageAreas(QWidget* page, const User& user, Changed changed);
void resetPassword(QWidget* page, const User& user);
void remove(QWidget* page, const User& user, Changed changed);
void create(QWidget* page, Changed changed);
// Shown once, after a new account is created: its login name and one-time password with a copy
// button. The password is never written anywhere else (no log, no toast).
void showOneTimePassword(QWidget* page, const QString& login, const QString& password);

}  // namespace user_dialogs
}  // namespace orvo
