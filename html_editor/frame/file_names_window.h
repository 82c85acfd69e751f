#pragma once
// frmFilenames: a list of ready names for a page to save, offered from the
// file picker's name box (Ctrl+F).  The chosen name may lead with "_" and
// end with today's date before ".htm".

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QListWidget;

namespace vh::pagewright {

class Pagewright;

// The names of the list, in their order.
QStringList fileNameListEntries();
// The name handed back for a list entry: "_" first with `leadingUnderscore`,
// "_" + the date as yyyy-mm-dd behind the name with `addDate`, then ".htm".
QString suggestedFileName(const QString &entry, bool leadingUnderscore, bool addDate, const QDate &today);

class frmFilenames : public QDialog, public ModalDriver<frmFilenames> {
 public:
  frmFilenames(Pagewright &g, QWidget *parent = nullptr);
  // Shows the window; the name chosen (also in SuggestedFileName), "" when
  // it was left with Escape.
  static QString choose(Pagewright &g, QWidget *parent = nullptr);

  QListWidget *lstNames;
  QCheckBox *chkLeadingUnderscore, *chkAddDate;

  void ChooseName();

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Pagewright &g_;
};

}  // namespace vh::pagewright
