#pragma once
// Finding a string in a table's values and replacing it: the parameters
// of the find-and-replace dialog, kept for the run of the program, the
// dialog itself, and the replacement within one value.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/database_windows/value_replace.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::vault {

using vh::ReplaceParameters;
using vh::replaceInValue;
ReplaceParameters &replaceParameters();

class frmGlobalReplace : public QDialog, public ModalDriver<frmGlobalReplace> {
 public:
  frmGlobalReplace(const QStringList &fieldNames, QWidget *parent = nullptr);
  static void showModal(const QStringList &fieldNames, QWidget *parent = nullptr);

  QListWidget *lstSearchFields;
  QLineEdit *txtFieldForSearch, *txtSearchString, *txtReplace;
  QCheckBox *chkSearchAllFields, *chkCaseSensitive, *chkConfirmReplace, *chkAlwaysReplace;
  QPushButton *cmdStartSearch, *cmdCancelSearch;

  void StartSearch();
};

}  // namespace vh::vault
