#pragma once
// frmQuickNameSize, the quick font window: a font name, a size and a style
// picked from three lists.  The first entry of each ("-----", "0",
// "--------") chooses nothing, so the caller keeps what it had.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {

struct QuickFontChoice {
  bool accepted = false;
  QString fontName;   // empty: none chosen
  int size = 0;       // 0: none chosen
  int styleCode = 0;  // position of the style entry, 0 for "--------"
};

class frmQuickNameSize : public QDialog, public ModalDriver<frmQuickNameSize> {
 public:
  // The current font's name and size preselect their entries.
  frmQuickNameSize(const QString &fontName, const QString &fontSize, QWidget *parent = nullptr);
  static QuickFontChoice ask(const QString &fontName, const QString &fontSize, QWidget *parent = nullptr);

  QListWidget *lstFontNames, *lstFontSizes, *lstStyles;
  QPushButton *cmdAccept, *cmdCancel;
  void cmdAccept_Click();
  QuickFontChoice choice;
};

}  // namespace vh
