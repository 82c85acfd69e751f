#pragma once
// frmStyleSheets, "Available style sheet features": the current style
// sheet (its heading, default and custom fonts, paragraph spacing, line
// spacing, alignment and tab setting), each part changed through the
// program's formatting windows; another sheet chosen from disk or from
// the sheets beside it, the sheet saved under a name, "Keep this as
// default" (line 828), "Load style sheet on startup" (line 821), and
// "&Accept", which writes the sheet and formats an empty text with it.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "word_processor/core/headings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh::scribe {

class frmStyleSheets : public QDialog, public ModalDriver<frmStyleSheets> {
 public:
  explicit frmStyleSheets(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QMenuBar *OfficeMenu1 = nullptr;
  QLabel *lblHeading[4] = {}, *lblDefaultFont = nullptr, *lblCustomFont = nullptr;
  QLabel *lblParaSpacingBefore = nullptr, *lblParaSpacingAfter = nullptr, *lblLineSpacing = nullptr,
         *lblAlignment = nullptr, *lblTabSetting = nullptr, *lblFolder = nullptr;
  QLineEdit *txtStyleSheet = nullptr;
  QListWidget *File1 = nullptr;
  QCheckBox *chkLoadStyleOnStartup = nullptr, *chkYesDefaultStyleSheet = nullptr;
  QPushButton *cmdHeadings = nullptr, *cmdParagraph = nullptr, *cmdSpacing = nullptr, *cmdAlign = nullptr,
              *cmdTabs = nullptr, *cmdHelpText = nullptr, *cmdAccept = nullptr, *cmdCancel = nullptr,
              *cmdGetStyleSheet = nullptr, *cmdSaveStyleSheet = nullptr;

  void mnuHeadings_Click();
  void mnuParagraph_Click();
  void mnuSpacing_Click();
  void mnuAlign_Click();
  void mnuTabs_Click();
  void mnuHelpText_Click();
  void mnuAccept_Click();
  void cmdGetStyleSheet_Click();
  void cmdSaveStyleSheet_Click();
  void File1_DblClick();
  const QString &currentStyleSheetPath() const { return currentPath_; }

 protected:
  void done(int result) override;

 private:
  void showSheet();
  void showFonts();
  void listFolder();
  // A line-spacing (30) or alignment (32) text from the align-and-indent
  // window; empty when it handed none back.
  QString chooseFromIndentWindow(int code);
  // The sheet written whole to the current path; a failure is said.
  bool writeStyleSheet();
  // The sheet read (not applied); false when it could not be read.
  bool readSheet(const QString &path);
  // "Save style sheet": the prompt, then the sheet written there.
  bool saveUnderName();
  QString currentPath_;
  // The shown sheet's file holds nothing the window would not write back.
  ValueFileCheck currentCheck_;
};

}  // namespace vh::scribe
