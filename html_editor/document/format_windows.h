#pragma once
// The HTML editor's small formatting windows (an HTML list for the source,
// attributes, paragraph spacing and alignment for the text pad), its
// Unicode list and its temporary storage.

#include <QDialog>
#include <QList>
#include <QString>
#include <array>

#include "common/platform/system/modal_driver.h"
#include "html_editor/document/insert_lists.h"

class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vh {
class TextControl;
}

namespace vh::pagewright {

class Pagewright;

// The choices the windows keep for their next opening, for the run.
struct FormatMemory {
  int indentOption = 1;
  int attributeIndex = 0;
  int spacingIndex = 0, spacingWhere = 0;  // 0 both, 1 top, 2 bottom
  int unicodeIndex = 0;
};
FormatMemory &formatMemory();

// "Type of indent": an HTML list or a block quote over the source's selection.
class frmIndent : public QDialog, public ModalDriver<frmIndent> {
 public:
  frmIndent(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  std::array<QRadioButton *, 9> Option{};
  QLineEdit *txtNoOfItems;
  QPushButton *cmdAccept, *cmdCancel, *cmdHelp;
  void Accept();

 private:
  Pagewright &g_;
};

// "Font / paragraph attributes": in the text pad it applies the attribute
// itself; elsewhere the caller inserts the tag.
class frmWrdAttr : public QDialog, public ModalDriver<frmWrdAttr> {
 public:
  frmWrdAttr(Pagewright &g, QWidget *parent = nullptr);
  // The index accepted, or -1.
  static int choose(Pagewright &g, QWidget *parent = nullptr);
  QListWidget *lstAttr;
  QPushButton *cmdAccept, *cmdCancel;
  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Pagewright &g_;
  int chosen_ = -1;
};

struct SpacingChoice {
  double value = 0;
  int where = 0;  // 0 both, 1 top, 2 bottom
};

// "Paragraph spacing": a value and where it applies, for the caller.
class frmParaSpacing : public QDialog, public ModalDriver<frmParaSpacing> {
 public:
  explicit frmParaSpacing(QWidget *parent = nullptr);
  static std::optional<SpacingChoice> choose(QWidget *parent = nullptr);
  QListWidget *lstSpacingTop;
  QRadioButton *optTop, *optBottom, *optBoth;
  QPushButton *cmdAccept, *cmdCancel;
  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  std::optional<SpacingChoice> choice_;
};

// "Align text": the alignment of the active document's text pad.
class frmAlignTxtPad : public QDialog, public ModalDriver<frmAlignTxtPad> {
 public:
  frmAlignTxtPad(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  QListWidget *lstClient;
  QPushButton *cmdAccept, *cmdCancel;
  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Pagewright &g_;
};

// The named characters of "Unicode.lst" beside the program.
class frmUnicode : public QDialog, public ModalDriver<frmUnicode> {
 public:
  frmUnicode(Pagewright &g, QWidget *parent = nullptr);
  // The code picked, "" when none was.
  static QString pick(Pagewright &g, QWidget *parent = nullptr);
  QMenuBar *menuBar;
  QTreeWidget *ListView1;
  void Insert();
  void ReadUnicodeList(const QString &path);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QString picked_;
};

// "Temporary storage": a scratch text beside the documents.
class frmTextBox : public QDialog {
 public:
  frmTextBox(Pagewright &g, QWidget *parent = nullptr);
  // The one window, shown (not modal) and brought to the front.
  static frmTextBox *showBeside(Pagewright &g);
  static frmTextBox *current();
  TextControl *MyText;
  QPushButton *cmdExit, *cmdLoad, *cmdSave;
  void Load();
  // False when nothing was written (said), the caption then unchanged.
  bool Save();
  // The file name kept for the next "&Save" proposal.
  static QString &fileName();
  // Esc closes through the closing question, as every other way out does.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  Pagewright &g_;
  // A file loaded that would not be written back as it was read (NUL
  // bytes, bytes its encoding does not give back): never saved over.
  QString unexact_;
};

}  // namespace vh::pagewright
