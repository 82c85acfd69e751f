#pragma once
// frmSections, "Sections in text": the sections the active text's control
// keeps, one row each (number, share, the beginning of its text, start),
// made at the window's first showing; a row goes to its section, shows it
// in the text viewer or puts it on the clipboard as rich text.  Beside the
// texts (Alt+Shift+F5).

#include <QDialog>
#include <QPointer>

class QLabel;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace vh::scribe {

namespace sectionsline {
inline constexpr int FontName = 644, FontSize = 645, Top = 646, Left = 647, Width = 648, Height = 649;
}

class DocumentWindowBase;

class frmSections : public QDialog {
 public:
  explicit frmSections(QWidget *parent = nullptr);
  // The one window, made afresh: an open one closes first, so its list is
  // that of the text as it stands now.
  static frmSections *showWindow(QWidget *parent = nullptr);
  static frmSections *instance();

  QGroupBox *fraSections;
  QListWidget *lstSections;
  QLabel *lblSections;
  QPushButton *cmdGoto, *cmdView, *cmdClip, *cmdFont, *cmdExit;

  void Fill();
  void mnuGotoSection_Click();
  void mnuView_Click();
  void mnuClip_Click();
  void mnuFonts_Click();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The chosen section selected in the text; false when there is none.
  bool selectChosen();
  void keepPlace();
  QPointer<DocumentWindowBase> read_;
  bool fillPending_ = true;
};

}  // namespace vh::scribe
