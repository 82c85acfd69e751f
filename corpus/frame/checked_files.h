#pragma once
// The checks of the main window's file list: all, none, by name pattern,
// the count, the rule for a heading's check, and selection files (.sel)
// that keep them: one line per entry, "x" checked, "-" not.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;

// Lines of the settings file the checks use.
namespace checkline {
inline constexpr int NameMatch = 418, AdditiveMatch = 419, DeselectNoFinds = 420, DefaultExtension = 423;
inline constexpr int FileNameSection = 188, UseFileNameSection = 189;
// The selection file used last, kept for the next run.
inline constexpr int SelectionFile = 431;
}  // namespace checkline

// The entry's name as the pattern sees it: the default extension cut where
// it ends the name (then a final "."), blanks trimmed.
QString nameForMatch(const QString &text, const QString &defaultExtension);
// Whether a name matches a pattern with "*" or "?" (or holds it, without
// wildcards); case-sensitive.  `text` is the name as nameForMatch gives it.
bool matchesNamePattern(const QString &text, const QString &pattern);

// A check given to entry `entry` by the user, applied to all the checks:
// a heading followed by a text stays unchecked and turns over the checks
// of the texts under it, up to the next heading.
void applyHeadingCheck(QList<bool> &checks, const QList<bool> &isHeading, int entry);

// The selection file of the checks.
QByteArray selectionFileBytes(const QList<bool> &checks);
// Applies a selection file: lines that are empty or begin with the comment
// indicator are skipped; the others belong to consecutive entries, "x"
// checks, "-" unchecks, anything else leaves the entry.  Surplus lines are
// ignored; missing ones leave the rest.  Lines end at CR LF, CR or LF; a
// file in UTF-16 or UTF-32 (with its mark) or behind a UTF-8 mark reads as
// its characters.  False, with the checks untouched, for bytes that are no
// text of lines (a zero byte, a wide file whose units make no characters).
bool applySelectionFile(const QByteArray &bytes, const QString &commentIndicator, QList<bool> &checks);

// "Check files by name match".
class frmCheckFileMatch : public QDialog, public ModalDriver<frmCheckFileMatch> {
 public:
  explicit frmCheckFileMatch(CorpusSettings &settings, QWidget *parent = nullptr);
  // True when accepted; the four settings are stored back either way.
  static bool ask(CorpusSettings &settings, QWidget *parent = nullptr);

  QLineEdit *txtNameMatch = nullptr, *txtDefaultExtension = nullptr;
  QCheckBox *chkAdditive = nullptr, *chkDeselect = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdCancel = nullptr;
  bool accepted = false;

 private:
  CorpusSettings &settings_;
  void storeBack();
};

// "Subsection of file &names".
class frmFileSubsection : public QDialog, public ModalDriver<frmFileSubsection> {
 public:
  explicit frmFileSubsection(CorpusSettings &settings, QWidget *parent = nullptr);
  static void showModal(CorpusSettings &settings, QWidget *parent = nullptr);
  QCheckBox *chkUseSection = nullptr;
  QLineEdit *txtSection = nullptr;
  QPushButton *cmdOk = nullptr;
};

// The commands of the checks on the main window's menus, and the heading
// rule on the list's own checks.
void installCheckedFiles(CorpusMainWindow &window);

}  // namespace vh::corpus
