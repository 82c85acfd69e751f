#pragma once
// frmExclude, "File types to exclude from search": a fixed number of slots
// for endings of file names (the find-text program 32, the backup 16) and
// the switch that puts them in use.  Entries added are upper case; a full
// list says so rather than drop the name.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {

enum class ExclusionAdd { Added, Full, Empty };

// The dialog's check box where it is a setting of its own rather than the
// switch of the list (the backup's image-folder box): its caption, and
// where each change is kept the moment it is made, so a cancelled dialog
// keeps it too.
struct ExclusionSwitch {
  QString caption;
  const char *objectName = "chkExclude";
  std::function<void(bool)> keep;
};
// The form in which the backup keeps its list: only the entries in use are
// rows, a name added goes at the end, Enter in the name box puts it in
// place of the chosen entry and Enter in the list takes the entry into the
// name box to be altered; the two lines of help are its own.
struct ExclusionListForm {
  bool entriesInUseOnly = false;
  QString hint, note;
  bool userFont = false;  // the user's control font on the window
};
// Writes the name, trimmed and in upper case, into the first slot whose
// trimmed text is empty.
ExclusionAdd addExclusion(QStringList &rows, const QString &name);

class frmExclude : public QDialog, public ModalDriver<frmExclude> {
 public:
  frmExclude(const QStringList &entries, int slotCount, bool inUse, QWidget *parent = nullptr,
             const ExclusionListForm &form = {});

  struct Result {
    bool accepted = false;   // "&Ok": the entries are the list's
    QStringList entries;     // slotCount entries, free ones empty
    bool inUse = false;      // the switch, also after "&Cancel"
  };
  // caption: the window's own title where another program's list is kept.
  static Result edit(const QStringList &entries, int slotCount, bool inUse, QWidget *parent = nullptr,
                     const QString &caption = QString(), const ExclusionSwitch &box = {},
                     const ExclusionListForm &form = {});

  void cmdCopy_Click();
  void cmdDelete_Click();
  QStringList entries() const;

  QListWidget *lstClient;
  QLineEdit *txtName;
  QPushButton *cmdCopy, *cmdDelete, *cmdOk, *cmdCancel;
  QCheckBox *chkExclude;
  QLabel *lblHint, *lblNote;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Enter in the name box and in the list in the backup's form.
  void ReplaceChosenEntry();
  void TakeChosenEntry();
  int slots_;
  bool inUseOnly_ = false;
  bool accepted_ = false;
};

}  // namespace vh
