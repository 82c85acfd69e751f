#pragma once
// frmLocate ("Locate string in database(s)"): what the table window's
// locate command looks for — the string, whether case counts, whether only
// one chosen field is searched.  It searches nothing itself.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::vault {

struct LocateRequest {
  QString text;             // LocateText
  int ignoreCase = 1;       // LocateIgnoreCase
  int inFieldOnly = 0;      // LocateInFieldOnly
  int fieldIndex = 0;       // LocateFieldIndex
  QString fieldName;        // LocateFieldName
  bool go = false;          // LocateGo
  QStringList fieldNames;   // of the active table window
  QString *history = nullptr;
};

class frmLocate : public QDialog, public ModalDriver<frmLocate> {
 public:
  frmLocate(LocateRequest &request, QWidget *parent = nullptr);
  static void showModal(LocateRequest &request, QWidget *parent = nullptr);

  QLineEdit *LocString, *txtFieldForSearch;
  QCheckBox *Check1, *Check2;
  QListWidget *lstSearchFields, *UserHistory;
  QPushButton *cmdLocate, *cmdCopyItem, *cmdClearHist, *cmdCancel;

  void StartLocate();
  void JoinHistory();
  // Esc and the close box, as the window's cancel.
  void reject() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void applyFieldCheck();
  LocateRequest &request_;
  bool loading_ = true;
};

}  // namespace vh::vault
