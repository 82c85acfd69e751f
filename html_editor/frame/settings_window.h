#pragma once
// frmSettings: the dozen options of the HTML editor that the settings file
// keeps (the window itself stores nothing), and the conversion of plain
// quotes into typographic ones in the active document's text pad.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/quote_conversion.h"

class QCheckBox;
class QPushButton;

namespace vh::pagewright {

class Pagewright;

// The report shown after a conversion (the conversion itself is the
// editors' common one, convertPlainToSmartQuotes).
QString smartQuoteReport(const SmartQuoteConversion &run, bool doubleToSingle);

class frmSettings : public QDialog, public ModalDriver<frmSettings> {
 public:
  explicit frmSettings(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);

  QCheckBox *chkSmartQuotes, *chkSmallBullet, *chkDoubleCheckExit, *chkMarkupColouring;
  QCheckBox *chkDoubleToSingle, *chkRemoveFirst;
  QPushButton *cmdShowInfo, *cmdErrorMessages, *cmdControlFont, *cmdMenuFont, *cmdDockstripFont;
  QPushButton *cmdConvert, *cmdOk;
  int DoubleToSingle = 0, RemoveFirst = 0;

  void AskShowInfoOnSave();
  void AskErrorMessages();
  void ChooseControlFont();
  void ChooseMenuFont();
  void ChooseDockstripFont();
  void ConvertPlainToSmartQuotes();

 protected:
  void done(int result) override;

 private:
  Pagewright &g_;
};

}  // namespace vh::pagewright
