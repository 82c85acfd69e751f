#pragma once
// frmFindReplaceStrings, "Find/Replace strings": two parallel lists of
// prepared find and replace strings kept in a list file of their own, to be
// copied into the find window's boxes.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::scribe {

// The list file: comment lines (";") skipped wherever they stand, the rest
// taken in pairs (find, replace); empty lines are entries.
struct FindReplaceLists {
  QStringList find, replace;
};
FindReplaceLists parseFindReplaceLists(const QByteArray &bytes);
// Each pair after a ";" line, then the trailer with the file's path.  The
// shorter list is padded with empty entries first.
QByteArray findReplaceListBytes(FindReplaceLists lists, const QString &path);
// Why an entry cannot go into a list ("" when it can): a first ";" would
// make it a comment when read back.
QString findReplaceEntryProblem(const QString &entry);

class frmFindReplaceStrings : public QDialog, public ModalDriver<frmFindReplaceStrings> {
 public:
  // The find window's Find and Replace boxes when it is the opener (the
  // copy-back buttons then work), else none.
  frmFindReplaceStrings(QLineEdit *findBox, QLineEdit *replaceBox, QWidget *parent = nullptr);
  static void showModal(QLineEdit *findBox = nullptr, QLineEdit *replaceBox = nullptr, QWidget *parent = nullptr);

  QListWidget *lstFindStrings, *lstReplaceStrings;
  QLineEdit *txtFindString, *txtReplaceString, *txtFileName;
  QPushButton *cmdCopyToFind, *cmdCopyToReplace;
  bool altered = false;

  void AddToFindList();
  void AddToReplaceList();
  void DeleteFindItem();
  void DeleteReplaceItem();
  void CopyBackToFind();
  void CopyBackToReplace();
  void Open();
  void Save();
  void AutoSave();
  bool ReadStringLists();
  bool WriteStringLists();
  FindReplaceLists lists() const;

 protected:
  // Every way of closing (Esc included, and a window never shown) asks
  // and keeps the place once; a "stop" keeps the window open.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool mayClose();
  bool closing_ = false;
  void showFileName();
  QLineEdit *findBox_, *replaceBox_;
};

}  // namespace vh::scribe
