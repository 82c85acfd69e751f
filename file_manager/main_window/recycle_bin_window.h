#pragma once
// frmRecycleBin "Files in Recycle Bin": the items of the user's trash with
// where they lay before, their size and when they were deleted; find by a
// piece of the name, the ticked items as text on the clipboard, the trash
// in the desktop's file manager, and emptying it after two questions.

#include <QDialog>
#include <QList>

#include "common/core/recycle_bin.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh::shelver {

class ShelverSettings;

// The picture key of an item by the lower-cased ending of its name.
QString recycleBinIconKey(const QString &name);
// The first question of "Empty Recycle Bin", by the trash's size.
QString recycleBinSizeText(qint64 bytes);
// One line of "&Checked items to clipboard".
QString recycleBinClipLine(const QStringList &columns);
// Replaces every character above code 126 by a blank.
QString cleanDateText(const QString &text);

class frmRecycleBin : public QDialog, public ModalDriver<frmRecycleBin> {
 public:
  frmRecycleBin(ShelverSettings &settings, QWidget *parent = nullptr);
  static void showModal(ShelverSettings &settings, QWidget *parent = nullptr);

  void FillList();
  void FindNext();
  void CheckedToClipboard();
  void EmptyRecycleBin();
  void CentreOnMain();
  void SortByColumn(int column);
  void SizeColumns();

  QTreeWidget *ListView1 = nullptr;
  QLabel *lblItemsInBin = nullptr;
  QLineEdit *txtFindString = nullptr;
  QPushButton *cmdShowContent = nullptr, *cmdFind = nullptr, *cmdCopy = nullptr, *cmdExplorer = nullptr,
              *cmdEmptyBin = nullptr, *cmdExit = nullptr, *cmdCentreOnScreen = nullptr;
  QList<TrashItem> items;

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  ShelverSettings &settings_;
  bool firstActivation_ = true;
  int sortColumn_ = 1;
  bool descending_ = false;
};

// What "Recycle Bin" opens in the program (the tool-bar button, Ctrl+R).
void ShowRecycleBinWindow(ShelverSettings &settings, QWidget *parent);

}  // namespace vh::shelver
