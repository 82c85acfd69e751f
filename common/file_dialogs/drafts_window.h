#pragma once
// frmDrafts, "Draft copies of files": the drafts a program keeps in its
// backup folder ("Draft_(yyyy-mm-dd)_nn.rtf", host value "BackupFolder"),
// one shown beside the list; a draft goes to the trash, opens with another
// program or is viewed, and the folder opens in the file manager.  With no
// draft selected the commands say "No items selected!" and touch nothing.

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {

class TextControl;

inline constexpr int kDraftsADay = 100;

// The next draft's path in `folder`: "Draft_(" + the day in `datePattern`
// + ")_nn.rtf" with the first number from 01 to 100 that is free (no file,
// no link, not the path of an open text); "" when the day is full.
QString nextDraftPath(const QString &folder, const QDate &day,
                      const QString &datePattern = QStringLiteral("yyyy-MM-dd"));
// What "&Save draft" says when the day's numbers are all taken.
QString draftDayFullMessage();

// The text tool's form: its drafts are dated month first
// ("Draft_(mm-dd-yyyy)_nn.rtf"), "&File scanner" starts the suite's file
// scanner on the backup folder, and in the list F9 or X with Shift+Ctrl
// open the active text's folder and D with Shift+Ctrl shows the desktop.
struct DraftsForm {
  explicit DraftsForm(bool textToolForm = false) : textTool(textToolForm) {}
  bool textTool = false;
  // The word processor's form: the button "&Small explorer" starts the
  // suite's small file explorer on the backup folder.
  bool smallExplorer = false;
  // Where the program's explorer keys of the list go: when set, X or F9
  // held with Shift+Ctrl, or with Alt, open this folder and D held so shows
  // the desktop.
  QString explorerFolder;
  // "&Backup directory" asks for the drafts' folder itself (owner, the
  // folder now; "" when given up) instead of opening the backup parameters.
  std::function<QString(QWidget *owner, const QString &current)> pickFolder;
  // The drafts' folder while the program keeps none: the folder its
  // backups go to then, so that a draft asked for at exit is written.
  QString folderWhenUnset;
  // "&View file" (and Space in the list) hands the draft's path to this
  // where the program views drafts outside its own text window; unset,
  // the program's text window shows it.
  std::function<void(const QString &path)> viewDraft;
  // False where the program has no text to open a draft as: "&Edit draft"
  // is not offered, and Enter, F12 and a double click in the list do nothing.
  bool editDraft = true;
  // The program's window style (ApplyWindowStyle) on the window as it
  // opens.
  bool windowStyle = false;
};

class frmDrafts : public QDialog, public ModalDriver<frmDrafts> {
 public:
  explicit frmDrafts(QWidget *parent = nullptr);
  frmDrafts(const DraftsForm &form, QWidget *parent);
  static void showModal(QWidget *parent = nullptr);
  static void showModal(const DraftsForm &form, QWidget *parent);
  QString datePattern() const;

  // The drafts of the backup folder ("Draft*.*"); which 1 selects the last.
  void RefreshDraftList(int which);
  // The selected draft's full path; "" when none is selected.
  QString SelectedDraftPath() const;
  void ShowSelectedDraft();
  void DeleteDraft();
  void OpenDraftWith();
  void ViewDraft();
  void InfoOnDraft();
  void Explorer();
  // False, after saying so, when no folder for drafts is set.
  bool HaveFolder();
  void FirstActivation();
  // Opens the selected draft as one of the program's texts and closes.
  void EditDraft();
  // Saves the active text (the one registered for code 0) as the next
  // draft, once an opening.
  void SaveDraft();
  // The backup parameters (or the form's own folder question); the folder
  // chosen becomes the drafts' folder.
  void BackupDirectory();
  void ProposeDraftName();
  // "Close window" / "Exit program": DialogResult 1; in exit mode (opened
  // with DialogResult 1, by the question about an altered text) 55 once a
  // draft was saved, and without one only after "Draft not yet saved. Ok
  // to exit?" is answered Yes.
  void CloseWindow();
  bool exitMode() const { return exitMode_; }
  QAction *mnuExitProgram = nullptr;
  QString DraftPath;
  bool DraftSaved = false;

  QLineEdit *txtBackupDir = nullptr, *txtDraftFile = nullptr;
  QListWidget *File1 = nullptr;
  TextControl *TXTextControl1 = nullptr;
  QMenuBar *menuBar = nullptr;
  QPushButton *cmdView = nullptr, *cmdEditDraft = nullptr, *cmdInfo = nullptr, *cmdSaveDraft = nullptr,
              *cmdYourProg = nullptr, *cmdExplorer = nullptr, *cmdCancel = nullptr;

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool explorerKey(const QKeyEvent &key, bool altToo, const QString &folder);
  DraftsForm form_;
  bool exitMode_ = false;
  bool leaving_ = false;
  // The selected draft, or the message that none is and "".
  QString selectedOrSay() const;
  QString folder() const;
  bool activated_ = false;
  bool closed_ = false;
  // The draft saved in this opening ("" before one).
  QString savedDraft_;
};

}  // namespace vh
