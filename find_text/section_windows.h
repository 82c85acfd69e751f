#pragma once
// The two windows of section replacement: frmReplaceSections, where the
// user types the section to find and the section that takes its place, and
// frmAskForConfirmation, which the search shows for each occurrence while
// it asks.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace vh {
class TextControl;
}

namespace vh::seeker {

class SeekerSettings;

class frmReplaceSections : public QDialog, public ModalDriver<frmReplaceSections> {
  Q_OBJECT
 public:
  frmReplaceSections(SeekerSettings &settings, const QString &sectionToFind, const QString &sectionToReplace,
                     QWidget *parent = nullptr);

  // Shows the window modally; the sections as they stood when it closed
  // (also after "&Cancel") come back in the two strings.  True when the
  // user proceeded.
  static bool ask(SeekerSettings &settings, QString &sectionToFind, QString &sectionToReplace,
                  QWidget *parent = nullptr);

  void cmdProceed_Click();
  void cmdCloseReplaceSections_Click();
  int modalAnswer = 0;

  QPushButton *cmdCloseReplaceSections = nullptr, *cmdProceed = nullptr;
  QCheckBox *chkAndConfirm = nullptr;
  QGroupBox *frameReplaceSection = nullptr;
  QPlainTextEdit *txtSectionToFind = nullptr, *txtSectionToReplace = nullptr;

 protected:
  void done(int result) override;

 private:
  SeekerSettings &settings_;
  bool loading_ = true;
};

// Answers: sectionanswer of section_replacement.h.
class frmAskForConfirmation : public QDialog, public ModalDriver<frmAskForConfirmation> {
  Q_OBJECT
 public:
  frmAskForConfirmation(SeekerSettings &settings, const QString &sectionToFind, const QString &sectionToReplace,
                        const QString &file, const QString &text, qint64 position, qint64 length,
                        QWidget *parent = nullptr);
  // `stopSearch`, when given, tells whether the dialog was left with
  // Escape: the file's replacements so far are kept and the search ends.
  static int ask(SeekerSettings &settings, const QString &sectionToFind, const QString &sectionToReplace,
                 const QString &file, const QString &text, qint64 position, qint64 length, QWidget *parent = nullptr,
                 bool *stopSearch = nullptr);

  // Closing by the window frame moves on to the next file.
  int answer = 1;
  bool escaped = false;
  void answerWith(int code);

  QPushButton *cmdYes = nullptr, *cmdNoThisTime = nullptr, *cmdNo = nullptr, *cmdCancel = nullptr;
  QLabel *lblCurrentFile = nullptr;
  QPlainTextEdit *txtSearch = nullptr, *txtReplace = nullptr;
  QSplitter *imgSplitH = nullptr;
  TextControl *TextPeep = nullptr;

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  SeekerSettings &settings_;
};

}  // namespace vh::seeker
