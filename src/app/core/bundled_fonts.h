#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

namespace orvo {

// The fonts the application ships (Inter, the rounded display face Quicksand, Noto Sans for Arabic
// (its UI cut, whose lines are as tall as Latin ones), Devanagari, Tamil and Malayalam, under
// :/fonts/) and the CJK face, which is taken from the system (fonts-noto-cjk) because of its size.
//
// The Latin faces are registered once per run (load()); the face of another script only when the
// run meets that script: its language is chosen, or a text in it arrives (a reply or a message of
// the backend, a key typed, a text pasted or dropped, a menu that names the languages). The faces
// are read in place from the program's resources, never copied, and not at all where the system's
// fonts hold the same face.
class BundledFonts {
public:
    // The scripts whose faces are registered on demand.
    enum class Script { Arabic, Devanagari, Tamil, Malayalam };

    // Registers the Latin faces once per run and makes every bundled family a fallback of the body
    // and display families, so every language renders. Returns the families registered so far.
    static QStringList load();
    // Registers the faces of `script` (once; load() first when it has not run). Returns whether
    // they are registered now.
    static bool loadScript(Script script);
    static bool isLoaded(Script script);
    // Whether the faces of every script are registered (nothing is left to look for in texts).
    static bool everyScriptLoaded();
    // The faces of a language's script (Arabic for "ar", Devanagari for "hi", …; none for the rest).
    static void loadForLanguage(const QString& code);
    // The faces of every script that `text` (or the UTF-8 bytes `utf8`, where a JSON escape such
    // as "\u0b95" counts as the letter it stands for) holds. Costs one pass over the text, and
    // nothing once every script's faces are registered.
    static void loadForText(QStringView text);
    static void loadForUtf8(QByteArrayView utf8);
    // The scripts `text` holds letters of, and the same for UTF-8 bytes (for tests and callers
    // that decide on their own).
    static QList<Script> scriptsIn(QStringView text);
    static QList<Script> scriptsInUtf8(QByteArrayView utf8);
    // The family that draws `script`.
    static QString familyOf(Script script);
    // The resource files registered so far. A face whose very file the system's fonts hold already
    // (where the faces are bundled from) is not registered again: its family counts as loaded.
    static QStringList registeredFiles();
    // Test seam: removes the faces of the scripts registered so far, as if the run had met none.
    static void unloadScriptsForTesting();
    // Test seam: the folders where the system's copies of the bundled faces are looked for; returns
    // the folders looked in until now.
    static QStringList setSystemFoldersForTesting(const QStringList& folders);
    // Where the CJK face is looked for when the system's font configuration does not offer it.
    static QStringList cjkSystemPaths();
};

}  // namespace orvo
