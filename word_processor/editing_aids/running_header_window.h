#pragma once
// frmRunningHeader, "Specify running header/footer": the running header and
// footer of the active text, their font, attribute and alignment, a
// separator line and a blank first page, applied for all pages or the first
// page only; "#" in a text stands for the page number and "$" for the page
// total, a part of the header between "<I>" and "</I>" is set in italics.
// A reusable list of header and footer lines is kept in
// "VH_HeaderList.txt" in the program folder, read at every opening and
// written back at every closing, but never over a list that could not be
// read.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/list_file.h"
#include "common/platform/system/modal_driver.h"
#include "word_processor/core/printing.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

struct HeaderListRead {
  ListFileStatus status = ListFileStatus::Missing;
  QStringList entries;
  QString error;
};
// Comment lines (";") and empty lines are left out.
HeaderListRead readHeaderList(const QString &path);
// Whole or not at all; an entry that would read back as another (a line
// break, a leading ";", empty) is refused with the reason.
bool writeHeaderList(const QString &path, const QStringList &entries, QString *error);

// What SetRunningHeaderFooter puts into a text.
struct RunningHeaderChoice {
  bool footer = false;         // FooterSelected 1
  bool firstPageOnly = false;  // FirstPageOnly 1
  QString text;
  int alignment = 0;  // 0 left, 1 right, 2 centre
  QString fontName;
  int fontSize = 10;
  bool bold = false, italic = false, separator = false, blankFirstPage = false;
  int distance = 0;  // twips from the page edge; 0 keeps the control's
};
// The header or footer as rich text: the italic part, the page-number
// field for the last "#" and the page-total field for the last "$".
QByteArray runningHeaderRtf(const RunningHeaderChoice &choice);
// What a header text will not show as typed ("" when all of it does):
// more than one "#" or "$" (only the last of each becomes its field), an
// italic tag without its partner or after it (the tags stay as text).  A
// footer takes no italic tags at all.
QString runningHeaderTextNote(const QString &text, bool footer);
// Puts it into the text in place of the one of its kind (an empty text
// removes it).  The header or footer of all pages on a text of one page
// appends a page break, so the text has a second page; the text is kept
// otherwise.  False when the control refused it.
bool SetRunningHeaderFooter(TextControl &text, const RunningHeaderChoice &choice);
// The header or footer kind's text as the control holds it ("" when none).
QString runningHeaderText(const TextControl &text, bool footer, bool firstPageOnly);

class frmRunningHeader : public QDialog, public ModalDriver<frmRunningHeader> {
 public:
  frmRunningHeader(TextControl &target, QWidget *parent = nullptr);
  static void showModal(TextControl &target, QWidget *parent = nullptr);

  QLineEdit *txtHeaderText = nullptr, *txtFooterText = nullptr;
  QCheckBox *chkSeparator = nullptr, *chkBlankFirstPage = nullptr;
  QLabel *lblFontName = nullptr, *lblFontSize = nullptr, *lblFontAttribute = nullptr, *lblAlignment = nullptr,
         *lblAlignFooter = nullptr;
  QListWidget *lstHeaderList = nullptr;
  QPushButton *cmdHeader = nullptr, *cmdFooter = nullptr, *cmdFirstHeader = nullptr, *cmdFirstFooter = nullptr,
              *cmdRemove = nullptr, *cmdFont = nullptr, *cmdAlign = nullptr, *cmdPageSetup = nullptr,
              *cmdExit = nullptr, *cmdAlignFooter = nullptr, *cmdPutInList1 = nullptr, *cmdPutInList2 = nullptr,
              *CopyToHeaderLine = nullptr, *CopyToFooterLine = nullptr, *cmdDeleteItem = nullptr,
              *cmdCopyList = nullptr;

  void Apply(bool footer, bool firstPageOnly);
  void Remove();
  void ChooseAlignment(bool footer);
  void ChooseFont();
  void ShowHeaderSettings();
  void CollectHeaderSettings();
  void ReadHeaderList();
  void WriteHeaderList();
  void PutInList(bool footer);
  void CopyToLine(bool footer);
  void DeleteItem();
  void CopyList();
  void MarkItalic();
  QString listPath;
  // Whether the list file was read (or was not there): only then is it
  // written back.
  bool listRead = false;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  TextControl &target_;
  bool closed_ = false;
};

}  // namespace vh::scribe
