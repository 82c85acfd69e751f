#pragma once
// The two small dialogs of how file lists show: frmSorting ("S&orting
// options for file display": sort column and order, the date and time
// forms of "Modified") and frmFileAttributes (which kinds of files the
// listing shows, and the attribute "File attributes for di&sk / display"
// gives the selected files).

#include <QDialog>
#include <array>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace vh::shelver {

class ShelverSettings;

// The sort entries map onto the main list's columns: " File name" the
// name, " File size" the size, " File date" the "Modified" column; a list
// sorted by "File type" (a header click) has no entry.
int sortEntryOfColumn(int column);
int sortColumnOfEntry(int entry);

class frmSorting : public QDialog, public ModalDriver<frmSorting> {
  Q_OBJECT
 public:
  explicit frmSorting(ShelverSettings &settings, QWidget *parent = nullptr);
  static void showModal(ShelverSettings &settings, QWidget *parent = nullptr);
  QListWidget *lstSortField, *lstOrder, *lstDateFormat, *lstTimeFormat;
  QPushButton *cmdApply, *cmdCancel;
  void StoreChoices();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  ShelverSettings &settings_;
};

// The four set flags (archived, hidden, system, read-only), kept for the
// program run.
using AttributeFlags = std::array<bool, 4>;

class frmFileAttributes : public QDialog, public ModalDriver<frmFileAttributes> {
  Q_OBJECT
 public:
  frmFileAttributes(ShelverSettings &settings, AttributeFlags &setFlags, QWidget *parent = nullptr);
  // DialogResult 1 after one of the three changes, 0 after Cancel;
  // AttributeMode 0 display, 1 attributes, 2 both.
  static int showModal(ShelverSettings &settings, AttributeFlags &setFlags, int &attributeMode, QWidget *parent = nullptr);
  QCheckBox *Check1, *Check2, *Check3, *Check4, *Check21, *Check22, *Check23, *Check24;
  QPushButton *cmdOKDisplay, *cmdOkAttributes, *cmdOkboth, *cmdCancel;
  int AttributeMode = 0;
  int DialogResult = 0;
  void StoreDisplayFilters();
  void StoreSetFlags();

 private:
  void finish(int mode);
  ShelverSettings &settings_;
  AttributeFlags &setFlags_;
};

}  // namespace vh::shelver
