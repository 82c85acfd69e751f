#pragma once
// frmAsciiToUnicode: a list of replacements, one a line (a character of a
// symbol font, a tab, its replacement in the replacement's own font), run
// over the active text: a character is replaced only where it is set in
// the font of the find strings.

#include <QDialog>
#include <QList>
#include <QTextDocumentFragment>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;
class QTextDocument;

namespace vh {
class TextControl;
}

namespace vh::scribe {

struct SymbolReplacement {
  QString find;                       // one character
  QTextDocumentFragment replacement;  // formatted, in the list's font
};
// The pairs of a list, from its first line up to the first line that is
// no pair (empty, a later line without a tab after its character, or no
// replacement).
QList<SymbolReplacement> readSymbolReplacements(const QTextDocument *list);
// Replaces, pair by pair from the start of `doc`, each character set in
// `findFont` (no regard to case of the name); `stop` is asked before each
// find.  The number of replacements made.
int runSymbolReplacements(QTextDocument *doc, const QList<SymbolReplacement> &pairs, const QString &findFont,
                          const std::function<bool()> &stop, const std::function<void(int)> &progress = {});

class frmAsciiToUnicode : public QDialog, public ModalDriver<frmAsciiToUnicode> {
 public:
  // `target` the active text's control.
  explicit frmAsciiToUnicode(TextControl *target, QWidget *parent = nullptr);
  static void showModal(TextControl *target, QWidget *parent = nullptr);

  TextControl *ReplacementList;
  QLabel *lblFindFont, *lblReplaceFont, *lblFinds, *lblLeftMargin;
  QPushButton *cmdClose, *cmdStop;
  int StopFlag = 0, Busy = 0, ReplacementsMade = 0;
  bool FirstActivation = true;

  void Form_Activate();
  void LoadReplacementList();
  void SaveReplacementList();
  void cmdGetFile_Click();
  void cmdSaveFile_Click();
  void cmdGetFont_Click();
  void cmdReplaceFont_Click();
  void mnuInfo_Click();
  void cmdStop_Click();
  void cmdProceed_Click();

 protected:
  void closeEvent(QCloseEvent *event) override;
  // Esc: a halt while replacing, else the window closes as by its close box.
  void reject() override;
  void done(int result) override;
  // Each activation clears a stop request left from before.
  void changeEvent(QEvent *event) override;

 private:
  // "Still working" said while a run goes on: true then.
  bool refuseWhileBusy();
  void showListCaption();
  // The window's place and, after replacements, the text's changed mark.
  void keepOnClosing();
  TextControl *target_;
};

}  // namespace vh::scribe
