#pragma once
// frmTagList: the user's list of tag pairs with a comment each.  "&Copy to
// text" hands the chosen pair to the main window through TagListChoice and
// TagListCaretOffset; the window edits, adds, duplicates, deletes, loads
// and saves the list.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "xml_viewer/viewer/tag_list.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::xml {

class frmTagList : public QDialog, public ModalDriver<frmTagList> {
 public:
  // listFile: the list to show; it becomes the chosen file after a load or
  // a save (TagListFile).
  explicit frmTagList(const QString &listFile, QWidget *parent = nullptr);
  static void showModal(frmTagList &window);

  QString TagListFile;
  QString TagListChoice;
  int TagListCaretOffset = 0;
  int TagListAltered = 0;
  int TagListEditMode = 0;
  int TagListSaveCancelled = 0;

  QTreeWidget *ListView1;
  QPushButton *cmdEdit1, *cmdEdit2, *cmdAdd, *cmdDuplicate, *cmdDelete, *cmdCopy, *cmdSendMail, *cmdLoad, *cmdSave,
      *cmdCancel;
  QGroupBox *Frame1;
  QLineEdit *txtNote;
  QPushButton *cmdAccept, *cmdReject;

  void LoadTagList();
  void ShowTagListCaption();
  bool SaveTagList();
  void ShowEditFrame(int mode);
  void Accept();
  void Reject();
  void AddItem();
  void Duplicate();
  void DeleteItem();
  void CopyToText();
  void Load();
  QList<TagEntry> entries() const;

 protected:
  void done(int result) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QTreeWidgetItem *selectedRow() const;
  void addRow(const QString &text, const QString &comment);
  // The closing question; false when the window is to stay open.
  bool mayClose();
  bool closingAsked_ = false;
};

}  // namespace vh::xml
