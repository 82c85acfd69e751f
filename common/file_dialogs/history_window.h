#pragma once
// frmHistory, "Web pages (internet addresses and file names)": the entries
// of a history file (address, last access, comment), sorted by address, to
// annotate, delete or retrieve.  The caller reads HistoryChoice afterwards:
// the retrieved address, empty after "&Cancel", unchanged when "&Retrieve"
// found no entry.  The file is written whole after each change; a file
// that could not be read leaves the list empty and is never written.

#include <QDialog>
#include <QFont>
#include <QList>
#include <optional>
#include <QString>

#include "common/file_dialogs/web_history.h"
#include "common/platform/system/modal_driver.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

// A program's own form of the window; the defaults are the suite's.
struct HistoryWindowForm {
  // The caption (empty: "Web pages (internet addresses and file names)").
  QString caption;
  // Centred on the screen's work area instead of on the main window.
  bool centreOnWorkArea = false;
  // The list's font (not bold), when the program sets one.
  std::optional<QFont> listFont;
  // The "saving" notice stands while the file is written.
  bool savingNotice = false;
  // A file that is there but cannot be read (or is too large) is named in
  // a message; it stays as it is either way.
  bool sayUnreadable = false;
};

class frmHistory : public QDialog, public ModalDriver<frmHistory> {
 public:
  frmHistory(const QString &historyFile, const QString &previousChoice, QWidget *parent = nullptr);
  frmHistory(const QString &historyFile, const QString &previousChoice, const HistoryWindowForm &form,
             QWidget *parent = nullptr);
  // Shows this window modally again (a program that keeps it loaded with
  // its list between showings).
  void showAgain();
  // Writes the list as shown to the file (nothing for an empty list); a
  // file that cannot be written is reported; false then.
  bool writeList();
  // Shows the window modally and gives back HistoryChoice.
  static QString choose(const QString &historyFile, const QString &previousChoice, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QFrame *Frame1;
  QLabel *lblNoteAddress;
  QLineEdit *txtNote;
  QPushButton *cmdAccept, *cmdReject, *cmdNote, *cmdRetrieve, *cmdDelete, *cmdCancel;
  QString HistoryChoice;

  void LoadHistoryList();
  void MakeNote();
  void AcceptNote();
  void Retrieve();
  void DeleteSelected();
  void CancelChoice();
  // The entries as they would be written (deleted ones marked "---").
  const QList<WebHistoryEntry> &entries() const { return entries_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void placeNote();
  void sizeColumns();
  WebHistoryEntry *selectedEntry();
  void showEntry(QTreeWidgetItem *item);
  QString file_;
  HistoryWindowForm form_;
  QList<WebHistoryEntry> entries_;
};

}  // namespace vh
