#pragma once
// frmAutoReplace: the list of strings to find and strings to insert that
// the editors replace in the active text in one run, with or without a
// question at each find; the list is kept in a list file (the shared
// reader and writer of auto_replace_list).

#include <QDialog>
#include <QString>
#include <functional>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"
#include "common/text_windows/auto_replace_list.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh {

class TextControl;

// What the window works on: the caller's settings, which the window leaves
// changed when it closes, and the text it replaces in.
struct AutoReplaceState {
  QString path;
  bool confirm = false;
  bool caseSensitive = false;
  // Place and size in twips; a width of 0: never stored.
  TwipsRect place;
  TextControl *target = nullptr;
  // Asks for a list file (title, start path, save?); "" when cancelled.
  // None: the suite's list-file chooser.
  std::function<QString(const QString &, const QString &, bool)> chooseFile;
  // The patterns the list-file questions offer; empty: the text tool's.
  QString listPattern;
  // The caption of the menu item that reads a list ("&Load" where empty).
  QString openCaption;
  // The word processor's form: the arrows move down (first) and up, a
  // confirmed run asks nothing before it starts but shows each form and
  // its replacement, a Cancel ends the run as a stop does and closes the
  // window, and the run's heading "Replacing" stands in for the edit boxes.
  bool wordProcessorForm = false;
  // Strings replaced by the runs while the window was open.
  qsizetype replaced = 0;
};

// Asked before each step of a run (steps done, steps in all, strings
// replaced so far); false stops the run.
using ReplacementProgress = std::function<bool(qsizetype, qsizetype, qsizetype)>;

// The replacing run without questions over `box` from its caret on: each
// pair in turn over the text the pairs before it left.  The number of
// strings replaced; *stopped when `goOn` stopped the run.
qsizetype ReplaceInDocument(TextControl &box, const QList<ReplacementPair> &pairs, Qt::CaseSensitivity cs,
                            const ReplacementProgress &goOn = {}, bool *stopped = nullptr);

class frmAutoReplace : public QDialog, public ModalDriver<frmAutoReplace> {
 public:
  static constexpr int kMinimumWidth = 9400, kMinimumHeight = 4800;  // twips

  frmAutoReplace(AutoReplaceState &state, QWidget *parent = nullptr);
  static void showModal(AutoReplaceState &state, QWidget *parent = nullptr);

  QTreeWidget *LV_Normalise;
  QLineEdit *Text1, *Text2;
  QCheckBox *chkConfirmAutoReplace, *chkCaseSensitive;
  QPushButton *cmdPutInList, *cmdEdit, *cmdDelete, *cmdLoad, *cmdSave, *cmdSelectAll, *cmdOk, *cmdExit, *Image1,
      *Image2;
  QLabel *lblNormalCounter, *lblReplacing;
  bool altered = false;
  int editedRow = -1;
  bool running = false;
  bool stopRequested = false;

  void PutInList();
  void EditEntry();
  void DeleteEntry();
  void LoadList();
  void SaveList();
  void SelectAll();
  // The replacing run over the target for the selected rows.
  void Proceed();
  void ExitWindow();
  void MoveEntry(int by);
  // True to go on; asks "List was changed. Save before " + `what` when the
  // list was changed, and a Yes stops (so that the user can save).
  bool ContinueWithOp(const QString &what);
  void ShowListInCaption();
  AutoReplaceState &state() { return state_; }

 protected:
  void done(int result) override;
  void reject() override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // False when the list file could not be read (the list stays as it was).
  bool readList();
  void fitColumns();
  QString pattern() const;
  // One row's finds from `from` on, asked one by one when confirming; false
  // when the user cancelled.
  // `raw` is the document's raw text, `from` a document position; both as
  // the row leaves them.
  bool replaceRow(QString &raw, const ReplacementPair &pair, int from, qsizetype &count);
  AutoReplaceState &state_;
  bool exiting_ = false;  // closing through "E&xit"
  qsizetype rowsDone_ = 0, rowsTotal_ = 0;  // what the counter shows of a run
};

}  // namespace vh
