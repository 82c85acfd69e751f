#pragma once
// frmShowFieldContents: the label and the link of one link field, or an
// address taken from a text's selection, and the ways to follow the link:
// the user's browser, the program for the file's type, a program chosen
// from the open-with list.  The link can be percent-coded and written back
// into its field.  Programs start with an argument list: a link is never a
// command line, and a link that names a program is never started.
//
// Host values: "FieldEditText" (the label; "(URL from text selection)" for
// an address from a selection), "FieldEditData" (the link while
// "LinkHandedIn" is 1), else "FieldContentsText" (the clicked field's
// link); "FieldCurrentId" and "FieldTextTarget" (the field's own text) for
// the write-back.  Kept: "BrowserProgram", "UseBrowserProgram" (0 off,
// 1 on, 2 greyed), the window's place "FieldContents".
// With host value "FieldContentsToggle" 1 (the word processor) it has
// "&Toggle type", which switches between web-address and file handling,
// and an empty label shows the handling ("( URL )", "( File name )").
// With host value "FieldContentsBrowserOnly" 1 (the corpus program) a link
// goes only to the user's browser while "UseBrowserProgram" is 1, links to
// texts, lists, rich texts and Word files not at all, each activation
// says once for each path when that browser cannot be found, and the window
// writes nothing back.  The word processor's form shows "Browser on disk?"
// "YES"/"NO" and says a missing browser on its first activation and after
// "Get &browser"; its "Link to &Hex" codes a link as the window shows a
// field's link (a web address's accents as UTF-8 codes, a path as it is).

#include <QDialog>
#include <optional>

#include "common/core/link_helpers.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QWidget;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QToolBar;

namespace vh {

class frmShowFieldContents : public QDialog, public ModalDriver<frmShowFieldContents> {
 public:
  explicit frmShowFieldContents(QWidget *parent = nullptr);
  // The window on the host values above.
  static void showForHost(QWidget *parent = nullptr);
  // A link shown without a field (the host values set for it).
  static void showModal(const QString &contents, bool followed, QWidget *parent = nullptr);

  void mnuGotoLink_Click();
  void mnuAscToHex_Click();
  void mnuGetFile_Click();
  void mnuGetBrowser_Click();
  void mnuProgram_Click();
  void mnuWrite_Click();
  // "&Toggle type": the link handled as a web address or as a file.
  void mnuToggleType_Click();

  QMenuBar *menuBar = nullptr;
  QToolBar *tbToolbar = nullptr;  // the commands again, by their tooltips
  QLineEdit *txtHyperLabel = nullptr, *txtHyperLink = nullptr;
  QLineEdit *txtContents = nullptr;  // the link box, by the name its first callers used
  QPushButton *cmdGotoLink = nullptr, *cmdLoadFile = nullptr, *cmdToggleActiveButton = nullptr;
  QCheckBox *chkWhichBrowser = nullptr;
  QLabel *lblWhichBrowser = nullptr;
  QLabel *lblFileExists = nullptr;  // "Browser on disk?": "YES" or "NO" (the word processor's form)

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool event(QEvent *event) override;

 private:
  void chooseButton();
  // The browser path shown names a file: else "NO" and the missing-file box.
  bool checkBrowser();
  // The button of the handling chosen; an empty label names that handling.
  void showHandling(bool file);
  // The browser path last checked on activation: the message box gives the
  // activation back, so a check on every activation would ask for ever.
  std::optional<QString> browserChecked_;
};

class TextControl;

// The link the window shows for a field's link: a web address with the
// characters above code 125 as the percent codes of their UTF-8 bytes, a
// path as it is.
QString shownLink(const QString &fieldLink);
// What "&Write back changes" puts into the field from the link box: the
// box's percent codes read back, then a web address coded as above and a
// path as the plain file name.
QString writtenBackLink(const QString &boxText);

// How a program asks for the address in a selection.  The defaults are the
// text tool's; `informationIcon` gives "No text selected." the information
// icon, and `refuseSwitchLike` refuses an address that begins with "-"
// with a message, as a browser might take it for one of its switches.
struct UrlSelectionForm {
  bool informationIcon = false;
  bool refuseSwitchLike = false;
};
// The web address in the text's selection (urlInSelection; otherwise the
// whole selection when the user says it is one), a final ">" dropped, in
// the field-contents window.
void ShowUrlInSelection(TextControl &text, QWidget *parent, const UrlSelectionForm &form = {});

}  // namespace vh
