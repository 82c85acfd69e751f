#pragma once
// frmEmailList, "Email address list :  <file>  ( <n> entries )": names and
// e-mail addresses to insert, to mail to or to write a short e-mail to.
// The caller empties the host value "PickedListEntry" and sets DialogResult
// to 0; after the window a non-empty pick is either the quoted form
// ("&Copy to text") or, with DialogResult 2, the bare address to send to.
// Every change marks the list altered; leaving through "&Copy to text",
// "S&end email" or "Ca&ncel" asks before an altered list is written, any
// other way writes it unasked, and a write that is cancelled or fails
// keeps the window open with its changes.
//
// frmWriteEmail, "Write email": a short e-mail to the recipient chosen in
// the list, from the default sender, for the Windows clipboard.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "html_editor/frame/email_list.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::pagewright {

class Pagewright;

class frmEmailList : public QDialog, public ModalDriver<frmEmailList> {
 public:
  explicit frmEmailList(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QPushButton *cmdCopy, *cmdSendMail, *cmdWriteEmail, *cmdSetSender, *cmdEdit1, *cmdEdit2, *cmdAdd, *cmdDuplicate,
      *cmdDelete, *cmdSave, *cmdCancel;
  QGroupBox *Frame1;
  QLineEdit *txtEdit;
  QPushButton *cmdAccept, *cmdReject;

  bool altered() const { return altered_; }
  QList<EmailEntry> entries() const;
  int entryCount() const;

  void ReadList();
  void ShowCaption();
  void CopyToText();
  void SendEmail();
  void WriteEmail();
  void SetSender();
  void EditEntry(int mode);
  void AcceptEdit();
  void RejectEdit();
  void AddItem();
  void Duplicate();
  void DeleteItems();
  void SaveToDisk();
  // "&Copy to text", "S&end email" and "Ca&ncel": an altered list is asked
  // about first.
  void CloseEmailList();
  // Writes the list through the save dialog; false (nothing written, the
  // list still altered) for a refused entry, a cancelled dialog or a
  // failed write.
  bool WriteEmailListFile();

 protected:
  void done(int r) override;
  void keyPressEvent(class QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QTreeWidgetItem *selectedItem() const;
  QTreeWidgetItem *addRow(const EmailEntry &entry);
  void markAltered();
  void handBack(const QString &pick, int result);
  Pagewright &g_;
  bool altered_ = false;
  bool askOnClose_ = false;
  int editMode_ = 0;
  int keys_ = 0;
};

// The text the e-mail window opens with (CR LF line ends).
QString emailDraftText(const QString &date, const QString &recipient, const QString &sender);

class frmWriteEmail : public QDialog, public ModalDriver<frmWriteEmail> {
 public:
  frmWriteEmail(const QString &recipient, const QString &sender, QWidget *parent = nullptr);
  static void showModal(const QString &recipient, const QString &sender, QWidget *parent = nullptr);

  QPlainTextEdit *Text1;
  QPushButton *cmdCopy, *cmdExit;

  void CopyToClipboard();
  void ExitEditing();

 protected:
  void done(int r) override;

 private:
  bool leaving_ = false;
};

}  // namespace vh::pagewright
