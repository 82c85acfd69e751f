#pragma once
// frmNameSize, "Set font name, size and attribute": a font name, a size
// and one attribute picked from three short lists, for a caller that
// writes them as it needs (tags around a selection, a replacement's
// font).  The lists' positions are kept by the caller for the next
// opening.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {

struct NameSizeMemory {
  int nameIndex = 0, sizeIndex = 0, attributeIndex = 0;
};

struct NameSizeChoice {
  QString fontName;       // empty: the first entry ("-----"), no change
  int fontSize = 0;       // the size entry's number
  QString attributeText;  // the attribute entry as listed
  int attributeIndex = 0;
};

class frmNameSize : public QDialog, public ModalDriver<frmNameSize> {
 public:
  // quickHelp: what "&Quick Help" shows.
  frmNameSize(NameSizeMemory &memory, std::function<void()> quickHelp, QWidget *parent = nullptr);
  // The choice applied; nothing after "&Cancel" or Esc.
  static std::optional<NameSizeChoice> choose(NameSizeMemory &memory, std::function<void()> quickHelp,
                                              QWidget *parent = nullptr);

  QListWidget *lstName, *lstSize, *lstAttr;
  QPushButton *cmdApply, *cmdCancel, *cmdHelp;

  void Apply();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  NameSizeMemory &memory_;
  std::optional<NameSizeChoice> choice_;
};

}  // namespace vh
