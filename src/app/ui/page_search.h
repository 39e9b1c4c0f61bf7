#pragma once

class QLineEdit;
class QWidget;

namespace orvo {

// The search field of a page or panel, which Ctrl+F goes to (the shell's keyboard layer). A page
// marks its own; the layer finds the one showing in the top panel, or else on the page.
void markPageSearch(QLineEdit* field);

// Whether `widget` is a page's marked search field.
bool isPageSearch(const QWidget* widget);

// The marked search field showing and enabled under `scope`; null when it has none.
QLineEdit* pageSearchIn(const QWidget* scope);

}  // namespace orvo
