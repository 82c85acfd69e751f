#pragma once
// frmSettings: the dozen options of the HTML editor that the settings file
// keeps (the window itself stores nothing), and the conversion of plain
// quotes into typographic ones in the active document's text pad.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;

namespace vh::pagewright {

class Pagewright;

// The plain-to-smart conversion from a caret on: the text after it, what
// was replaced and whether plain quotes are left.  Text before the caret
// is never touched.
struct SmartQuoteConversion {
  QString text;
  int count = 0;        // plain quotes made typographic
  int singleCount = 0;  // typographic doubles made single (with that option)
  bool allDoubles = true, allSingles = true;
};
SmartQuoteConversion convertPlainToSmartQuotes(const QString &text, int caret, bool removeFirst,
                                               bool doubleToSingle);
// The report shown after a conversion.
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
