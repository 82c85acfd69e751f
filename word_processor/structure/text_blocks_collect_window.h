#pragma once
// frmTextSections, "Copy / move text blocks": the blocks of the active
// text between a begin and an end marker text (both typed here and kept in
// the settings), collected from the caret on into a rich-text pane of the
// window's own, numbered, which can be edited and saved; on request each
// block is cut out of the text at the same time (moving it).  Shift+F7.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

namespace textblocksline {
inline constexpr int CutOut = 171, Begin = 172, End = 173, TransferMarkers = 174;
inline constexpr int Left = 730, Top = 731, Width = 732, Height = 733;
}

class frmTextSections : public QDialog, public ModalDriver<frmTextSections> {
 public:
  frmTextSections(TextControl &document, QWidget *parent = nullptr);
  // 1 when blocks were cut out of the text.
  static int showModal(TextControl &document, QWidget *parent = nullptr);

  QLineEdit *SectionBeginning, *SectionEnd;
  QPushButton *cmdEndnoteCharLeft, *cmdEndnoteCharRight;
  QCheckBox *chkTransferMarkers, *chkWhichOp;
  QListWidget *List1;
  TextControl *txtSections;
  QAction *mnuRefresh, *mnuTopOfText, *mnuSave, *mnuExit;
  int DialogResult = 0;
  bool Altered = false;
  QString FileName;  // of the collected text, once saved

  // "&Refresh": the blocks from the text's caret on; false (with a
  // message) for markers that cannot mark blocks.
  bool Refresh();
  void TopOfText();
  // "&Save": true when the collected text was written whole.
  bool SaveCollectedText();
  void GotoSelectedBlock();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Closing asks about an altered collected text.
  void done(int result) override;

 private:
  void pickMarkerCharacter(QLineEdit *box);
  void keepSettings();
  TextControl &document_;
};

}  // namespace vh::scribe
