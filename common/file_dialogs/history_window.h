#pragma once
// frmHistory, "Web pages (internet addresses and file names)": the entries
// of a history file (address, last access, comment), sorted by address, to
// annotate, delete or retrieve.  The caller reads HistoryChoice afterwards:
// the retrieved address, empty after "&Cancel", unchanged when "&Retrieve"
// found no entry.  The file is written whole after each change; a file
// that could not be read leaves the list empty and is never written.

#include <QDialog>
#include <QList>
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

class frmHistory : public QDialog, public ModalDriver<frmHistory> {
 public:
  frmHistory(const QString &historyFile, const QString &previousChoice, QWidget *parent = nullptr);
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
  bool writeList();
  void placeNote();
  void sizeColumns();
  WebHistoryEntry *selectedEntry();
  void showEntry(QTreeWidgetItem *item);
  QString file_;
  QList<WebHistoryEntry> entries_;
};

}  // namespace vh
