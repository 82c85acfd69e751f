#pragma once
// frmShowText: VH_Tagscope's text window, shown modally.  On its first
// showing it loads by the program value "TextWindowMode": 0 the help text
// "What_is_XML.rtf" of the program folder, 1 the parse log "PARSE_ERR.TXT"
// of the folder of the last XML file, 2 the exported tree ("ExportText"),
// captioned "Untitled.rtf"; any other value loads nothing.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/dialog_closing.h"

class QMenuBar;

namespace vh {
class TextControl;
}

namespace vh::xml {

class frmShowText : public QDialog, public ModalDriver<frmShowText> {
  Q_OBJECT
 public:
  explicit frmShowText(QWidget *parent = nullptr);
  static void showModal(frmShowText &window) { runModal(window); }

  // The load of the first activation; false when the window closes itself
  // (no log to show).
  bool loadByMode();
  bool closeUnasked() const { return closeUnasked_; }

  TextControl *TextControl1 = nullptr;
  QMenuBar *menuBar = nullptr;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;

 private:
  void storePlace();
  bool mayClose();
  bool loaded_ = false;
  bool closeUnasked_ = false;
  bool placeStored_ = false;
  DialogClosing closing_{this, [this] { return mayClose(); }};
};

}  // namespace vh::xml
