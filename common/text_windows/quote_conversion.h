#pragma once
// frmConvertQuotes: the choice of one of four quote conversions of the
// active text (plain to smart, smart to plain, double to single, single to
// double) and of smart quotes while typing; and the conversion itself over
// a text control's range, one character at a time so that each keeps its
// format.

#include <QDialog>
#include <functional>

#include "common/core/text_helpers.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace vh {

class TextControl;

// Replaces the quotes of the range (places in the box, as its selection
// counts them); the selection stays.  The number replaced.
int replaceQuotes(TextControl *box, int from, int to, QuoteConversion kind);

// The plain-to-smart conversion from a caret on, as the editors' smart
// quotes windows run it: the plain double quotes first, then the
// apostrophes, each opening at the text's start or after a blank, "(",
// "[", the other plain quote, a tab, LF, FF or CR; then, where asked, the
// typographic doubles made single.  Text before the caret is never
// touched.
struct SmartQuoteConversion {
  QString text;         // the whole text after the conversion
  int count = 0;        // plain quotes made typographic
  int singleCount = 0;  // typographic doubles made single (with that option)
  bool allDoubles = true, allSingles = true;  // no plain quote left from the caret on
};
SmartQuoteConversion convertPlainToSmartQuotes(const QString &text, int caret, bool removeFirst,
                                               bool doubleToSingle);
// The report after a conversion: the count (that of the doubles made single
// when no plain quote was replaced) and whether plain quotes are left.
QString quoteConversionReport(const SmartQuoteConversion &run, bool doubleToSingle);
// The conversion from the control's caret on, applied to the control.
SmartQuoteConversion convertPlainToSmartQuotesInText(TextControl &text, bool removeFirst, bool doubleToSingle);

struct QuoteDialogOptions {
  // The program's smart-quotes-while-typing setting.
  std::function<bool()> smartTyping;
  std::function<void(bool on)> setSmartTyping;
  // The program's window style.
  std::function<void(QWidget *window)> decorate;
};

class frmConvertQuotes : public QDialog, public ModalDriver<frmConvertQuotes> {
  Q_OBJECT
 public:
  explicit frmConvertQuotes(const QuoteDialogOptions &options, QWidget *parent = nullptr);
  // 1 to 4: plain to smart, smart to plain, double to single, single to
  // double; 0 when closed without "&Proceed".
  static int ask(const QuoteDialogOptions &options, QWidget *parent = nullptr);
  // The same, leaving the option ticked when the window closed (1 to 4).
  static int ask(const QuoteDialogOptions &options, QWidget *parent, int *chosenOption);

  QRadioButton *optPlainToSmart = nullptr, *optSmartToPlain = nullptr, *optDoubleToSingle = nullptr,
               *optSingleToDouble = nullptr;
  QCheckBox *chkSmartWhenTyping = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdClose = nullptr;
  int Choice = 0;
  // The option ticked when the window closed, however it closed (1 to 4).
  int ChosenOption = 0;

  // The conversion the kind of choice 1 to 4 stands for.
  static QuoteConversion conversionOf(int choice);

 protected:
  void done(int result) override;

 private:
  int tickedOption() const;
};

}  // namespace vh
