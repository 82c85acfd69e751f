#pragma once
// The closing box: what to do with an altered text before its window
// closes.  The caller presets host value "CloseFileDecision" to -1 and
// "CloseFilePath" to its window caption, shows the box modally and acts on
// the decision afterwards.

#include <QDateTime>
#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QAction;

namespace vh {

// Decisions the box leaves in "CloseFileDecision".
namespace closedecision {
inline constexpr int Cancel = -1, NoSave = 0, Save = 1, DraftSaved = 55, DirectSave = 100;
}  // namespace closedecision

// What the box shows of a file.
struct ClosingFileFacts {
  QString fileName;
  QString folder;
  QString sizeText;  // "###,###,###"; "0" for a text never saved
  QString dateText;  // last change, or "(not yet saved!)"
  QString dateLine;  // date text and the moment the box opened
  QString nowTime;   // "hh:mm:ss"
  QString nowDate;   // "dd/mm/yyyy"
};
ClosingFileFacts closingFileFacts(const QString &path, const QDateTime &now);
// The text "Clip info" puts on the clipboard.
QString closingClipText(const ClosingFileFacts &facts);
// The decision as the caller takes it: a direct save of a text never saved
// ("Untitled" in its caption) is an ordinary save.
int effectiveCloseDecision(int decision, const QString &closeFilePath);

inline constexpr int kClosingBoxHeightTwips = 4200;
inline constexpr int kClosingBoxMinWidthTwips = 9630;

class frmMyMsgBox : public QDialog, public ModalDriver<frmMyMsgBox> {
 public:
  explicit frmMyMsgBox(QWidget *parent = nullptr);
  // Shows the box modally; the outcome is in the host values.
  static void showModal(QWidget *parent = nullptr);

  QPushButton *cmdYes, *cmdNo, *cmdCancel, *cmdDrafts, *cmdAutosave;
  QPushButton *cmdInfo, *cmdClip, *cmdExplorer, *cmdSmallExplorer;
  QPushButton *cmdSaveFile;  // the direct save beside the small buttons, in the clipboard viewer's form
  QCheckBox *chkDecisionConfirmNoSave;
  QLineEdit *txtFileName, *txtFilePath;
  QLabel *lblFileSize, *lblFileDate;
  QAction *mnuFileInfo, *mnuClip, *mnuExplorer, *mnuSmallExplorer, *mnuSave;

 protected:
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void decide(int decision);
  void noSave();
  void saveDraft();
  void clipInfo();

  ClosingFileFacts facts_;
  bool notesForm_ = false;
};

}  // namespace vh
