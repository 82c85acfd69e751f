#pragma once
// frmNumbering, "Replace embedded markers by text clip": numbers the
// markers of the active text from its caret on (marker_numbering.h), or
// brings its delimited stretches to the marker alone.  The settings are
// host values, so they outlive the window; the program binds those it
// keeps between runs ("Numbering.Marker", "Numbering.Type",
// "Numbering.Left", "Numbering.Right", "Numbering.NoDelimiters",
// "Numbering.Anchor", "Numbering.Pointer", "Numbering.Linked") to its
// settings lines.  The text clip and the clip font last for the run.

#include <QDialog>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/marker_numbering.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh {

class TextControl;

class frmNumbering : public QDialog, public ModalDriver<frmNumbering> {
 public:
  struct Services {
    // The text the runs work on, asked anew for each run.
    std::function<TextControl *()> activeText;
    // After a run that replaced something.
    std::function<void()> markAltered;
    // The program's quick font window; nullopt when it was not confirmed.
    std::function<std::optional<ClipFont>()> chooseFont;
  };
  frmNumbering(Services services, QWidget *parent = nullptr);
  static void showModal(Services services, QWidget *parent = nullptr);

  QLineEdit *txtMarker, *txtTextClip, *txtStartValue, *txtDelimLeft, *txtDelimRight, *txtPointer, *txtAnchor;
  QLineEdit *txtFontName, *txtFontSize, *txtFontAttr;
  QRadioButton *optSingleMarker, *optDelimitedMarkers;
  QCheckBox *chkRemoveDelimiters, *chkLinkedMarkers, *chkConfirm;
  QPushButton *cmdStart, *cmdReplace, *cmdFontSizeAttr, *cmdHelp, *cmdExit;

  // -1 cleared; 27 when the user asked to stop.
  int StopFlag = -1;
  int Running = 0;

  void cmdStart_Click();
  void cmdReplace_Click();
  void cmdFontSizeAttr_Click();
  void cmdExit_Click();
  MarkerNumberingOptions options() const;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void beginRun();
  void endRun();
  bool keepGoing();
  int confirmReplacement();
  void showFont();
  Services services_;
};

}  // namespace vh
