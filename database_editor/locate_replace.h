#pragma once
// Finding a string in a table's values and replacing it: the parameters
// of the find-and-replace dialog, kept for the run of the program, the
// dialog itself, and the replacement within one value.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::vault {

struct ReplaceParameters {
  QString fieldForSearch;
  QString searchString;
  QString replaceString;
  bool allFields = false;
  bool caseSensitive = false;
  bool confirm = false;
  bool alwaysInsert = false;
  int DialogResult = 0;
};
ReplaceParameters &replaceParameters();

// The value with the replacements made, from the left; ask() is called
// before each one when confirming and answers Yes, No or Cancel.  With
// always insert the value becomes the replace string once.  An empty
// search string replaces nothing.
QString replaceInValue(const QString &value, const ReplaceParameters &p, const std::function<int()> &ask, int *count,
                       bool *cancelled);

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
