#pragma once
// frmUnicodeConvert, "Convert symbols to Unicode": the conversion-table
// file of the find window's convert command, the font taken from its name,
// and whether symbols are converted within obliques, square brackets or
// both.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vh::scribe {

// The font of a conversion-table path "<folder>/<font>_(conversion_table).rtf":
// the text before the first "_(" after the last folder separator, trimmed;
// without "_(" the whole file name.
QString FontFromFileName(const QString &path);

// 0 obliques and brackets, 1 obliques only, 2 brackets only; kept while the
// program runs.
int &conversionRange();

class frmUnicodeConvert : public QDialog, public ModalDriver<frmUnicodeConvert> {
 public:
  explicit frmUnicodeConvert(QWidget *parent = nullptr);
  // DialogResult: 1 Proceed, -1 Cancel (also the close box).
  static int showModal(QWidget *parent = nullptr);

  QLineEdit *txtUnicodeControlFile, *txtUnicodeFontForConversion;
  QLabel *lblYesNo;
  QRadioButton *Option1[3];
  int DialogResult = -1;

  void ShowControlFileState();
  void cmdBrowse_Click();
  void cmdOk_Click();
  void cmdCancel_Click();

 protected:
  void done(int result) override;
};

}  // namespace vh::scribe
