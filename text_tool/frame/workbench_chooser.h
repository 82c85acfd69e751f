#pragma once
// The text tool's form of the suite's file chooser: its pattern list, its
// captions, the files it hands to other programs, the plain name list
// ("Toggle &file display mode") and the sort keys of the list.

#include <QList>
#include <QString>
#include <QStringList>

namespace vh::workbench {

// The pattern box's entries, in their order.
QStringList chooserPatterns();
// Whether a chosen file goes to the program of its type instead of into a
// document window; `ownExtension` is the user's own (three letters, no dot).
bool isFileForOtherProgram(const QString &path, const QString &ownExtension);
// The caption after a listing: the caller's title and the total size; the
// plain name list closes it with " )".
QString chooserListingTitle(const QString &title, double totalBytes, bool simpleList);
// How the list shows a file's date: day or month first, 24-hour clock or
// AM/PM, the year always with four digits.
QString chooserDateFormat(bool dayFirst, bool twentyFourHour);
// The accept button's caption.
QString chooserAcceptCaption(int mode, int saveMode);

// F3 in the name box: ".rtf" and ".txt" (in any case) take each other's
// place, a name without "." gets ".txt"; the pattern the name calls for
// ("*.txt", "*.rtf"), empty when the name stays as it is.
struct ChooserName {
  QString name;
  QString pattern;
};
ChooserName toggleNameExtension(const QString &name);
// Ctrl+F3 in the name box: words capitalised and blanks to underscores,
// then the extension toggled.
ChooserName capitalisedToggledName(const QString &name);
// F3 in the list or the tree: the pattern after `current` in the list of
// patterns (after the last the first; a pattern not in the list goes to
// the first).
QString nextChooserPattern(const QString &current, const QStringList &patterns);

// The files the QuickView pane loads: plain texts by the text tool's
// endings ("TXT", "LST", "ASC" …) and rich text; any other shows "Not a
// text file:".
bool quickViewShows(const QString &path);
// The popup menu of the list and the tree, in its 19 places.
QStringList chooserPopupCaptions();

// Installs the form, the display-mode and sort commands (the program's
// host does so at start-up); the uninstall restores the suite's form.
void installChooserForm();
void uninstallChooserForm();

}  // namespace vh::workbench
