#pragma once
// Two small dialogs of the text conversions: frmCleanLineEnds ("Remove
// excess line-ends"), the options of the line-end removal and of the
// formatting after it, and frmCaseAlteration, which alters the case of
// words in a copy of the selection and copies the result back.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextDocument;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// "E&xecute now": the opener removes the line ends with the stored options.
inline constexpr int kExecuteLineEndsNow = 99;

class frmCleanLineEnds : public QDialog, public ModalDriver<frmCleanLineEnds> {
 public:
  // `target` the active text's control.
  explicit frmCleanLineEnds(TextControl *target, QWidget *parent = nullptr);
  // The window's answer: kExecuteLineEndsNow or 0.
  static int ask(TextControl *target, QWidget *parent = nullptr);

  QCheckBox *chkTwoLineFeeds, *chkLineFeedTab, *chkAltD, *chkAllLineends, *chkAddTab, *chkJustify, *chkLineSpacing;
  QPushButton *cmdExecuteNow, *cmdLineSpacing, *cmdParaSpacing, *cmdAccept, *cmdClose;
  QLabel *lblLineSpacing, *lblParaBefore, *lblParaAfter;
  int Result = 0;

  void cmdLineSpacing_Click();
  void cmdParaSpacing_Click();
  void cmdAccept_Click();
  void cmdExecuteNow_Click();

 private:
  // Justify, remove-all, alter-spacing and the three spacing labels into
  // their settings.
  void storeFormatting();
  TextControl *target_;
};

// CaseMode: 0 initials to upper case, 1 initials to lower case, 2 the
// whole text to lower case.
enum CaseModeValue { CaseInitialsUpper = 0, CaseInitialsLower = 1, CaseTextLower = 2 };
enum class CaseAnswer { Yes, No, Cancel };
struct CaseOptions {
  int mode = CaseInitialsUpper;
  bool onlyItalics = false;
  bool skipShortWords = false;  // articles, prepositions and conjunctions stay in lower case
};
// Alters the case of the words of `doc`, each letter keeping its format;
// `ask` (may be empty) is asked with the question for each word that
// would change, the word selected through `select`.  The number of words
// changed.
int AlterCase(QTextDocument &doc, const CaseOptions &options,
              const std::function<CaseAnswer(const QString &question)> &ask,
              const std::function<void(int start, int end)> &select = {});

class frmCaseAlteration : public QDialog, public ModalDriver<frmCaseAlteration> {
 public:
  explicit frmCaseAlteration(TextControl *target, QWidget *parent = nullptr);
  static void showModal(TextControl *target, QWidget *parent = nullptr);

  QGroupBox *Frame1, *Frame2;
  TextControl *TXTextControl1;
  QRadioButton *optInitialsToUppercase, *optInitialsToLowercase, *optTextToLowercase;
  QCheckBox *chkOnlyApplyToItalics, *chkUserConfirm;
  QPushButton *cmdProceed, *cmdCopyBack, *cmdExit;
  bool ConfirmEach = true, OnlyItalics = true;

  void SetModeCaption(int mode);
  int ReadModeOption() const;
  void cmdProceed_Click();
  void cmdCopyBack_Click();

 protected:
  void done(int r) override;
  void showEvent(QShowEvent *event) override;

 private:
  TextControl *target_;
};

}  // namespace vh::scribe
